#include "platform/package_loader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/context.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace platform {

namespace {

// Package files are small descriptions; anything larger is refused unread.
constexpr std::size_t kMaxFileBytes = 4u << 20;
constexpr int kMaxDepth = 64;

struct ReadResult {
    std::string text;
    std::string error;
};

// Reads a regular file without ever blocking on a device or a pipe.
ReadResult read_file(const std::filesystem::path& file) {
    ReadResult out;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.error = errno == ENOENT ? "no such file" : std::string("cannot be read (") + std::strerror(errno) + ")";
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = std::string("cannot be read (") + std::strerror(errno) + ")";
    } else if (S_ISDIR(st.st_mode)) {
        out.error = "is a directory";
    } else if (!S_ISREG(st.st_mode)) {
        out.error = "is not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        out.error = "too large (" + std::to_string(st.st_size) + " bytes, at most " + std::to_string(kMaxFileBytes) + ")";
    } else {
        out.text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < out.text.size()) {
            const ssize_t n = ::read(fd, out.text.data() + got, out.text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = std::string("cannot be read (") + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;  // shrank meanwhile
            got += static_cast<std::size_t>(n);
        }
        out.text.resize(got);
    }
    ::close(fd);
    return out;
}

// The deepest nesting of arrays and objects, counted outside strings.
int nesting_depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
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

}  // namespace

ParsedPackage parse_package_text(std::string_view text, std::string_view package_path, const ClassRegistry& classes) {
    ParsedPackage out;
    std::string& error = out.error;
    try {
        if (nesting_depth(text) > kMaxDepth) {
            error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        } else {
            nlohmann::json doc;
            try {
                doc = nlohmann::json::parse(text);
            } catch (const nlohmann::json::exception& e) {
                error = "not JSON: " + plain_json_error(e.what());
            }
            if (error.empty()) {
                if (!doc.is_object()) {
                    error = "not a package: the top level is not an object";
                } else {
                    for (const auto& [key, value] : doc.items())
                        if (key != "class" && key != "data" && key != "note") {
                            error = "not a package: unknown key \"" + key + "\"";
                            break;
                        }
                    if (!error.empty()) {
                    } else if (!doc.contains("class") || !doc["class"].is_string()) {
                        error = "not a package: \"class\" must name the root class";
                    } else if (doc.contains("note") && !doc["note"].is_string()) {
                        error = "not a package: \"note\" must be a text";
                    } else if (!doc.contains("data")) {
                        error = "not a package: no \"data\"";
                    } else {
                        const auto name = doc["class"].get<std::string>();
                        const PackageClass* root_class = classes.package_class(name);
                        if (!root_class || !root_class->parse || !root_class->create) {
                            error = "unknown root class \"" + name + "\"";
                        } else {
                            try {
                                out.data = root_class->parse(doc["data"], package_path);
                                if (!out.data) error = "data: the root class made no description";
                            } catch (const PackageFormatError& e) {
                                error = std::string("data: ") + e.what();
                            } catch (const nlohmann::json::exception& e) {
                                error = "data: " + plain_json_error(e.what());
                            } catch (const std::exception& e) {
                                error = std::string("data: ") + e.what();
                            }
                            if (error.empty()) out.root_class = root_class;
                        }
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        error = std::string("cannot be loaded (") + e.what() + ")";
    } catch (...) {
        error = "cannot be loaded";
    }
    if (!error.empty()) {
        out.root_class = nullptr;
        out.data.reset();
    }
    return out;
}

struct PackageLibrary::Job {
    std::weak_ptr<PackageLoader> loader;
    std::uint64_t serial = 0;
    std::string path;
    std::filesystem::path file;
    bool started = false;
    bool done = false;
    // The outcome: a root class and its description, or an error.
    const PackageClass* root_class = nullptr;
    std::shared_ptr<const PackageData> data;
    std::string error;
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

PackageLibrary::Resolved PackageLibrary::resolve(std::string_view path) const {
    Resolved out;
    if (path.empty()) {
        out.error = "an empty path";
        return out;
    }
    if (path.find('\0') != std::string_view::npos) {
        out.error = "a path with a NUL character";
        return out;
    }
    const std::filesystem::path relative{std::string(path)};
    if (relative.is_absolute() || path.front() == '/') {
        out.error = "an absolute path";
        return out;
    }
    for (const auto& part : relative)
        if (part == "..") {
            out.error = "a path that climbs out of the packages folder";
            return out;
        }
    std::filesystem::path file = dir_ / relative;
    file += ".json";
    // A link inside the folder may still lead out of it.
    std::error_code ec;
    const auto real_dir = std::filesystem::weakly_canonical(dir_, ec);
    const auto real_file = ec ? std::filesystem::path{} : std::filesystem::weakly_canonical(file, ec);
    if (!ec) {
        const auto rel = real_file.lexically_relative(real_dir);
        if (rel.empty() || *rel.begin() == "..") {
            out.error = "a path that leads out of the packages folder";
            return out;
        }
    }
    out.file = std::move(file);
    return out;
}

void PackageLibrary::request(const std::shared_ptr<PackageLoader>& loader, std::uint64_t serial, std::string path) {
    auto job = std::make_shared<Job>();
    job->loader = loader;
    job->serial = serial;
    job->path = std::move(path);
    auto resolved = resolve(job->path);
    if (resolved.file.empty()) {
        job->error = std::move(resolved.error);
        job->started = job->done = true;
    } else {
        job->file = std::move(resolved.file);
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
        const PackageClass* root_class = nullptr;
        std::shared_ptr<const PackageData> data;
        std::string error;
        try {
            auto read = read_file(job->file);
            if (!read.error.empty()) {
                error = std::move(read.error);
            } else {
                auto parsed = parse_package_text(read.text, job->path, classes_);
                root_class = parsed.root_class;
                data = std::move(parsed.data);
                error = std::move(parsed.error);
            }
        } catch (const std::exception& e) {
            error = std::string("cannot be loaded (") + e.what() + ")";
        } catch (...) {
            error = "cannot be loaded";
        }
        {
            std::lock_guard lock(mutex_);
            if (error.empty()) {
                job->root_class = root_class;
                job->data = std::move(data);
            } else {
                job->data.reset();
                job->error = std::move(error);
            }
            job->done = true;
        }
        job_done_.notify_all();
    }
}

bool PackageLibrary::finish(Job& job) {
    auto loader = job.loader.lock();
    // A request that was unloaded or replaced meanwhile is dropped without a word.
    if (!loader || loader->serial_ != job.serial || !loader->loading_) return false;
    if (!job.error.empty()) {
        diagnostics_ << "cannot load package \"" << one_line(job.path) << "\"";
        if (!job.file.empty()) diagnostics_ << " from " << one_line(job.file.string());
        diagnostics_ << ": " << one_line(job.error) << '\n' << std::flush;
        loader->failed(job.serial);
        return false;
    }
    loader->install(job.serial, *job.root_class, std::move(job.data));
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

bool PackageLibrary::release_next() {
    std::shared_ptr<Job> job;
    {
        std::unique_lock lock(mutex_);
        if (jobs_.empty()) return false;
        job_done_.wait(lock, [&] { return jobs_.front()->done; });
        if (auto loader = jobs_.front()->loader.lock(); loader && loader->context_.stage.in_event()) return false;
        job = std::move(jobs_.front());
        jobs_.pop_front();
    }
    finish(*job);
    return true;
}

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
        context_.mixer.stop_owned_by(root_.get());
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
    settle_placement();
}

void PackageLoader::failed(std::uint64_t serial) noexcept {
    if (serial == serial_) loading_ = false;
}

}  // namespace platform
