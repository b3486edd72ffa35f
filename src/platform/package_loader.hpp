#pragma once
// Packages by path: `<packages dir>/<path>.json`, read and parsed on a worker thread and
// installed on the main thread, between events, as the loader's child `root`.
//
// The library owns the worker. A front-end calls `install_finished()` between events
// (after each tick, click and service event); the headless driver's `settle` calls
// `settle()`, which waits for every read in progress and installs what it gives.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/class_registry.hpp"
#include "platform/clip.hpp"
#include "platform/result.hpp"

namespace platform {

struct Context;
class PackageLoader;

// A package file's content once checked: its root class and that class's description,
// neither null.
struct CheckedPackage {
    const PackageClass* root_class = nullptr;
    std::shared_ptr<const PackageData> data;
};
// What a package file's text gives, or the reason it cannot be used. `package_path` is the
// path it was loaded by, for the root class to check the package against. The worker's whole
// judgement of a file's content, callable on its own; touches nothing but the (fixed)
// registry.
Result<CheckedPackage> parse_package_text(std::string_view text, std::string_view package_path,
                                          const ClassRegistry& classes);

class PackageLibrary {
public:
    // `diagnostics` receives one line per package that cannot be used (standard error by
    // default). The registry must hold every package root class before the first load.
    PackageLibrary(std::filesystem::path packages_dir, const ClassRegistry& classes, std::ostream& diagnostics);
    explicit PackageLibrary(std::filesystem::path packages_dir, const ClassRegistry& classes);
    ~PackageLibrary();
    PackageLibrary(const PackageLibrary&) = delete;
    PackageLibrary& operator=(const PackageLibrary&) = delete;

    const std::filesystem::path& packages_dir() const noexcept { return dir_; }

    // The file of a package path, or the reason when the path is empty, absolute, or climbs
    // out of the packages dir.
    Result<std::filesystem::path> resolve(std::string_view path) const;

    // Installs every finished load (main thread, between events). Returns how many were
    // installed. Does nothing while loads are held.
    std::size_t install_finished();
    // Waits until no read is in progress, then installs what finished (unless held).
    std::size_t settle();

    // For tests: while holding, finished loads wait here until released one at a time.
    void hold(bool holding) noexcept { holding_ = holding; }
    bool holding() const noexcept { return holding_; }
    // Releases the oldest request still waiting (waiting for its read first) and installs
    // it if its loader still wants it. False when no request was waiting.
    bool release_next();
    // Releases the index-th request still waiting (0 the oldest), as release_next does;
    // lets a test release loads in any order. False when no such request was waiting.
    bool release(std::size_t index);
    // Requests made and not yet installed or dropped.
    std::size_t pending() const;

private:
    friend class PackageLoader;
    struct Job;

    void request(const std::shared_ptr<PackageLoader>& loader, std::uint64_t serial, std::string path);
    void work();
    // The file of a package path as it is written, or why the path itself is refused.
    Result<std::filesystem::path> file_of(std::string_view path) const;
    // Why the file lies outside the packages dir once its links are followed, or none.
    std::optional<std::string> leads_out(const std::filesystem::path& file) const;
    // The worker's read of one file: its checked content, or why it cannot be used.
    Result<CheckedPackage> read_package(const std::filesystem::path& file, std::string_view package_path) const;
    // Installs or drops one finished job, reporting a failure on the diagnostics stream.
    bool finish(Job& job);

    std::filesystem::path dir_;
    const ClassRegistry& classes_;
    std::ostream& diagnostics_;
    bool holding_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_worker_;
    std::condition_variable job_done_;
    std::deque<std::shared_ptr<Job>> jobs_;  // in request order; the worker reads them in turn
    bool stopping_ = false;
    std::thread worker_;
};

// A display object that loads one package and shows its root as its child `root`.
// Whoever owns one names it `loader` (its default name).
class PackageLoader : public Clip {
public:
    explicit PackageLoader(Context& context);

    // Starts loading `<packages dir>/<path>.json`; the package root arrives later. A load
    // made while another is in progress replaces it; a package already shown is unloaded
    // and stopped first.
    void load(std::string path);
    // Stops the package's clips and sounds, then releases it (or the load in progress).
    void unload_and_stop();
    // Releases the package (or the load in progress) without stopping anything.
    void unload();

    Clip* root() const noexcept { return root_.get(); }
    bool loading() const noexcept { return loading_; }
    const std::string& path() const noexcept { return path_; }

private:
    friend class PackageLibrary;
    void install(std::uint64_t serial, const PackageClass& root_class, std::shared_ptr<const PackageData> data);
    void failed(std::uint64_t serial) noexcept;
    void drop_root();

    Context& context_;
    std::string path_;
    std::uint64_t serial_ = 0;
    bool loading_ = false;
    std::shared_ptr<Clip> root_;
};

}  // namespace platform
