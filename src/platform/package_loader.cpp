#include "platform/package_loader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/context.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace platform {

namespace {

// Package files are small descriptions; anything larger is refused unread.
constexpr std::size_t max_file_bytes = 4u << 20;
constexpr int max_depth = 64;

// Reads a regular file without ever blocking on a device or a pipe.
Result<std::string> read_file(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Error{"no such file", ErrorKind::not_found};
        if (errno == ELOOP) return Error{"a loop of symbolic links"};
        return Error{std::string("cannot be read (") + std::strerror(errno) + ")"};
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Error{std::string("cannot be read (") + std::strerror(errno) + ")"};
    if (S_ISDIR(st.st_mode)) return Error{"is a directory"};
    if (!S_ISREG(st.st_mode)) return Error{"is not a regular file"};
    if (static_cast<std::uintmax_t>(st.st_size) > max_file_bytes)
        return Error{"too large (" + std::to_string(st.st_size) + " bytes, at most " + std::to_string(max_file_bytes) + ")"};
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Error{std::string("cannot be read (") + std::strerror(errno) + ")"};
        if (n == 0) break;  // shrank meanwhile
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

// nlohmann's messages begin with "[json.exception.parse_error.101] "; the rest says it.
std::string plain_json_error(const char* what) {
    std::string text = what;
    if (const auto end = text.find("] "); text.rfind("[json.exception", 0) == 0 && end != std::string::npos)
        text.erase(0, end + 2);
    return text;
}

// A reason may quote the file's own text (a key, a class name): control characters are
// written escaped, so each report stays one line.
std::string one_line(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) out += {'\\', 'x', hex[c >> 4], hex[c & 0xF]};
        else out += ch;
    }
    return out;
}

// What is wrong with a file's JSON beyond its syntax, found as it is parsed.
struct StructureFault {
    std::string why;
};

// Watches a file's JSON as it is parsed, once: that it is nested no deeper than max_depth
// (the readers that follow recurse), and that no object gives a key twice (the parser would
// keep the last without a word). It keeps only the keys of the objects that are open, and
// throws StructureFault at the first fault.
class StructureWatch {
public:
    using Event = nlohmann::json::parse_event_t;

    bool seen(Event event, const nlohmann::json& parsed) {
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (open_.size() == static_cast<std::size_t>(max_depth))
                throw StructureFault{"nested deeper than " + std::to_string(max_depth) + " levels"};
            open_.push_back({event == Event::object_start, {}, 0, {}});
            break;
        case Event::key: {
            Level& level = open_.back();
            level.key = parsed.get_ref<const std::string&>();
            if (!level.keys.insert(level.key).second) throw StructureFault{given_twice()};
            break;
        }
        case Event::object_end:
        case Event::array_end:
            open_.pop_back();
            [[fallthrough]];
        case Event::value:
            if (!open_.empty() && !open_.back().object) ++open_.back().index;
            break;
        }
        return true;
    }

private:
    struct Level {
        bool object = false;
        std::string key;         // the object's key being read
        std::size_t index = 0;   // the array's entry being read
        std::set<std::string> keys;
    };

    // The key being read, named as the package's reader names keys: from the data's top, in
    // its own words.
    std::string given_twice() const {
        const bool in_data = open_.size() > 1 && open_[0].object && open_[0].key == "data";
        if (in_data) return "data: " + key_path(1) + ": is given twice";
        return "not a package: \"" + key_path(0) + "\" is given twice";
    }
    // The path of the key being read, from the level `from` down.
    std::string key_path(std::size_t from) const {
        std::string path;
        for (std::size_t i = from; i < open_.size(); ++i) {
            if (open_[i].object) path += (path.empty() ? "" : ".") + open_[i].key;
            else path += "[" + std::to_string(open_[i].index) + "]";
        }
        return path;
    }

    std::vector<Level> open_;
};

}  // namespace

namespace {

Result<CheckedPackage> check_package_text(std::string_view text, std::string_view package_path,
                                          const ClassRegistry& classes) {
    StructureWatch structure;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text, [&structure](int, StructureWatch::Event event, nlohmann::json& parsed) {
            return structure.seen(event, parsed);
        });
    } catch (const StructureFault& fault) {
        return Error{fault.why};
    } catch (const nlohmann::json::exception& e) {
        return Error{"not JSON: " + plain_json_error(e.what())};
    }
    if (!doc.is_object()) return Error{"not a package: the top level is not an object"};
    for (const auto& [key, value] : doc.items())
        if (key != "class" && key != "data" && key != "note") return Error{"not a package: unknown key \"" + key + "\""};
    const auto class_name = doc.find("class");
    if (class_name == doc.end() || !class_name->is_string())
        return Error{"not a package: \"class\" must name the root class"};
    if (const auto note = doc.find("note"); note != doc.end() && !note->is_string())
        return Error{"not a package: \"note\" must be a text"};
    const auto data = doc.find("data");
    if (data == doc.end()) return Error{"not a package: no \"data\""};
    const auto& name = class_name->get_ref<const std::string&>();
    const PackageClass* root_class = classes.package_class(name);
    if (!root_class || !root_class->parse || !root_class->create) return Error{"unknown root class \"" + name + "\""};
    std::shared_ptr<const PackageData> description;
    try {
        description = root_class->parse(*data, package_path);
    } catch (const nlohmann::json::exception& e) {
        return Error{"data: " + plain_json_error(e.what())};
    } catch (const std::exception& e) {  // a PackageFormatError, or anything else the class raised
        return Error{std::string("data: ") + e.what()};
    }
    if (!description) return Error{"data: the root class made no description"};
    return CheckedPackage{root_class, std::move(description)};
}

// Whatever a load throws (out of memory, a class's own fault) becomes its error: a load on
// the worker thread never takes the program down.
template <class Load>
Result<CheckedPackage> without_throwing(Load&& load) {
    try {
        return load();
    } catch (const std::exception& e) {
        return Error{std::string("cannot be loaded (") + e.what() + ")"};
    } catch (...) {
        return Error{"cannot be loaded"};
    }
}

}  // namespace

Result<CheckedPackage> parse_package_text(std::string_view text, std::string_view package_path,
                                          const ClassRegistry& classes) {
    return without_throwing([&] { return check_package_text(text, package_path, classes); });
}

struct PackageLibrary::Job {
    std::weak_ptr<PackageLoader> loader;
    std::uint64_t serial = 0;
    std::string path;
    std::filesystem::path file;
    bool started = false;
    bool done = false;
    Result<CheckedPackage> outcome = Error{"not read yet"};
};

PackageLibrary::PackageLibrary(std::filesystem::path packages_dir, const ClassRegistry& classes,
                               std::ostream& diagnostics)
    : dir_(std::move(packages_dir)), classes_(classes), diagnostics_(diagnostics) {
    worker_ = std::thread([this] { work(); });
}

PackageLibrary::PackageLibrary(std::filesystem::path packages_dir, const ClassRegistry& classes)
    : PackageLibrary(std::move(packages_dir), classes, std::cerr) {}

PackageLibrary::~PackageLibrary() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_worker_.notify_all();
    worker_.join();
}

Result<std::filesystem::path> PackageLibrary::resolve(std::string_view path) const {
    auto file = file_of(path);
    if (!file) return file;
    if (auto outside = leads_out(*file)) return Error{*outside};
    return file;
}

Result<std::filesystem::path> PackageLibrary::file_of(std::string_view path) const {
    if (path.empty()) return Error{"an empty path"};
    if (path.find('\0') != std::string_view::npos) return Error{"a path with a NUL character"};
    const std::filesystem::path relative{std::string(path)};
    if (relative.is_absolute() || path.front() == '/') return Error{"an absolute path"};
    for (const auto& part : relative)
        if (part == "..") return Error{"a path that climbs out of the packages folder"};
    std::filesystem::path file = dir_ / relative;
    file += ".json";
    return file;
}

std::optional<std::string> PackageLibrary::leads_out(const std::filesystem::path& file) const {
    // A link inside the folder may still lead out of it. (A loop of links, or a file that
    // is not there, is for the read to say.)
    std::error_code ec;
    const auto real_dir = std::filesystem::weakly_canonical(dir_, ec);
    const auto real_file = ec ? std::filesystem::path{} : std::filesystem::weakly_canonical(file, ec);
    if (ec) return std::nullopt;
    const auto rel = real_file.lexically_relative(real_dir);
    if (rel.empty() || *rel.begin() == "..")
        return "a link that leads out of the packages folder (to " + real_file.string() + ")";
    return std::nullopt;
}

void PackageLibrary::request(const std::shared_ptr<PackageLoader>& loader, std::uint64_t serial, std::string path) {
    classes_.freeze();  // the worker reads the registry from now on
    auto job = std::make_shared<Job>();
    job->loader = loader;
    job->serial = serial;
    job->path = std::move(path);
    // A path refused as it is written has no file to name; one whose file leads out is
    // refused by that file's name.
    if (auto file = file_of(job->path)) {
        job->file = std::move(*file);
        if (auto outside = leads_out(job->file)) {
            job->outcome = Error{*outside};
            job->started = job->done = true;
        }
    } else {
        job->outcome = file.failure();
        job->started = job->done = true;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_worker_.notify_one();
}

void PackageLibrary::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_worker_.wait(lock, [&] {
                if (stopping_) return true;
                for (const auto& j : jobs_)
                    if (!j->started) return true;
                return false;
            });
            if (stopping_) return;
            for (const auto& j : jobs_)
                if (!j->started) {
                    job = j;
                    break;
                }
            job->started = true;
        }
        // Only the job's own fields and the (fixed) registry are touched here.
        auto outcome = read_package(job->file, job->path);
        {
            std::lock_guard lock(mutex_);
            job->outcome = std::move(outcome);
            job->done = true;
        }
        job_done_.notify_all();
    }
}

Result<CheckedPackage> PackageLibrary::read_package(const std::filesystem::path& file,
                                                    std::string_view package_path) const {
    return without_throwing([&]() -> Result<CheckedPackage> {
        auto text = read_file(file);
        if (!text) return text.failure();
        return check_package_text(*text, package_path, classes_);
    });
}

bool PackageLibrary::finish(Job& job) {
    auto loader = job.loader.lock();
    // A request that was unloaded or replaced meanwhile is dropped without a word.
    if (!loader || loader->serial_ != job.serial || !loader->loading_) return false;
    if (!job.outcome) {
        diagnostics_ << "cannot load package \"" << one_line(job.path) << "\"";
        if (!job.file.empty()) diagnostics_ << " from " << one_line(job.file.string());
        diagnostics_ << ": " << one_line(job.outcome.error()) << '\n' << std::flush;
        loader->failed(job.serial);
        return false;
    }
    loader->install(job.serial, *job.outcome->root_class, std::move(job.outcome->data));
    if (loader->root()) return true;
    diagnostics_ << "cannot load package \"" << one_line(job.path) << "\" from " << one_line(job.file.string())
                 << ": its root class made no root\n"
                 << std::flush;
    return false;
}

std::size_t PackageLibrary::install_finished() {
    if (holding_) return 0;
    std::size_t installed = 0;
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty() || !jobs_.front()->done) break;
            if (auto loader = jobs_.front()->loader.lock(); loader && loader->context_.stage.in_event()) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (finish(*job)) ++installed;
    }
    return installed;
}

std::size_t PackageLibrary::settle() {
    {
        std::unique_lock lock(mutex_);
        job_done_.wait(lock, [&] {
            for (const auto& j : jobs_)
                if (!j->done) return false;
            return true;
        });
    }
    return install_finished();
}

bool PackageLibrary::release_next() { return release(0); }

bool PackageLibrary::release(std::size_t index) {
    std::shared_ptr<Job> job;
    {
        std::unique_lock lock(mutex_);
        if (index >= jobs_.size()) return false;
        // Only this thread takes jobs out of the queue, so the index stays put while waiting.
        job_done_.wait(lock, [&] { return jobs_[index]->done; });
        if (auto loader = jobs_[index]->loader.lock(); loader && loader->context_.stage.in_event()) return false;
        job = jobs_[index];
        jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    finish(*job);
    return true;
}

std::size_t PackageLibrary::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

PackageLoader::PackageLoader(Context& context) : Clip("PackageLoader", 1), context_(context) {
    set_name("loader");
    script(1, [this] { stop(); });
}

void PackageLoader::load(std::string path) {
    // Replacing a package: the one shown goes with its sounds.
    if (root_) unload_and_stop();
    ++serial_;
    path_ = std::move(path);
    loading_ = true;
    if (!context_.packages) {
        std::cerr << "cannot load package \"" << path_ << "\": no package library\n" << std::flush;
        loading_ = false;
        return;
    }
    auto self = std::static_pointer_cast<PackageLoader>(weak_from_this().lock());
    if (!self) {  // only a loader held by a shared_ptr can wait for its package
        std::cerr << "cannot load package \"" << path_ << "\": the loader is not shared\n" << std::flush;
        loading_ = false;
        return;
    }
    context_.packages->request(self, serial_, path_);
}

void PackageLoader::unload_and_stop() {
    if (root_) {
        root_->stop_all_nested();
        context_.mixer.stop_owned_by(root_->serial());
    }
    unload();
}

void PackageLoader::unload() {
    ++serial_;  // a load in progress never installs
    loading_ = false;
    drop_root();
}

void PackageLoader::drop_root() {
    if (!root_) return;
    auto old = std::move(root_);
    remove_child(old.get());
}

void PackageLoader::install(std::uint64_t serial, const PackageClass& root_class,
                            std::shared_ptr<const PackageData> data) {
    if (serial != serial_ || !loading_) return;
    loading_ = false;
    std::shared_ptr<Clip> root;
    try {
        root = root_class.create(context_, std::move(data));
    } catch (...) {
        root.reset();
    }
    if (!root) return;
    root->set_name("root");
    root_ = root;
    add_child(root);
    root->start();
    // Installed between events: no event's end runs the checks the root's start left.
    if (Stage* on = stage()) on->settle_placement();
}

void PackageLoader::failed(std::uint64_t serial) noexcept {
    if (serial == serial_) loading_ = false;
}

}  // namespace platform
