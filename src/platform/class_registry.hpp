#pragma once
// Clip classes by name, and the package root classes that package files name.
//
// A package file is JSON: {"class": "<root class>", "data": <that class's data>,
// "note": "<optional text>"}. Its root class parses and checks the data into a
// description (on the loader's worker thread: parse must touch nothing shared), then
// creates the package root from it on the main thread.
//
// Every class is registered at start-up, before the first package is loaded: from then on
// the loader's worker reads the registry while the main thread goes on, so it is frozen, and
// a registration after the first load breaks an invariant. A class name is registered once:
// a second registration of it is refused (std::logic_error), never taken in its place.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/clip.hpp"

namespace platform {

struct Context;

// A parsed, checked package description. Each root class derives its own.
struct PackageData {
    virtual ~PackageData() = default;
};

// Thrown by a root class's parse when the data breaks its rules; the message says which.
class PackageFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PackageClass {
    // Reads the package's data; `package_path` is the path it was loaded from, which the
    // data may name (and then must name exactly).
    std::function<std::shared_ptr<const PackageData>(const nlohmann::json& data, std::string_view package_path)> parse;
    // Creates the package root, not yet started.
    std::function<std::shared_ptr<Clip>(Context& context, std::shared_ptr<const PackageData> data)> create;
};

class ClassRegistry {
public:
    using ClipFactory = std::function<std::shared_ptr<Clip>(Context& context)>;

    ClassRegistry() = default;
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;

    // Throws std::logic_error for a name already registered.
    void add_clip(std::string name, ClipFactory make);
    bool has_clip(std::string_view name) const;
    // A clip of the named class, not yet started; null for an unknown class.
    std::shared_ptr<Clip> make_clip(std::string_view name, Context& context) const;
    // A clip of the named class, started (its frame 1 script has run); null if unknown.
    std::shared_ptr<Clip> create_clip(std::string_view name, Context& context) const;

    // Throws std::logic_error for a name already registered.
    void add_package(std::string name, PackageClass root_class);
    const PackageClass* package_class(std::string_view name) const;

    // Told by the package library as it starts the first load; registering is over.
    void freeze() const noexcept { frozen_.store(true, std::memory_order_release); }
    bool frozen() const noexcept { return frozen_.load(std::memory_order_acquire); }

private:
    std::map<std::string, ClipFactory, std::less<>> clips_;
    std::map<std::string, PackageClass, std::less<>> packages_;
    mutable std::atomic<bool> frozen_{false};
};

}  // namespace platform
