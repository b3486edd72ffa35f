/*
 * Keeps two maps by class name, one for clips and one for package roots. Both kinds of
 * registration go through one shared insert that refuses duplicates; lookups change nothing and
 * answer an unknown name with null or false.
 */
#include "platform/class_registry.hpp"

#include "platform/assertion.hpp"

namespace platform {

namespace {

template <class Map, class Value> void add_once(Map& classes, std::string name, Value value, const char* kind) {
    const auto [at, added] = classes.try_emplace(std::move(name), std::move(value));
    // On a duplicate, try_emplace keeps the first entry and returns its position, so the message
    // reads the name from there.
    if (!added) throw std::logic_error(std::string(kind) + " class \"" + at->first + "\" is registered twice");
}

}  // namespace

void ClassRegistry::add_clip(std::string name, ClipFactory make) {
    PIANO_ASSERT(!frozen(), "clip classes are registered before the first package load");
    add_once(clips_, std::move(name), std::move(make), "clip");
}

bool ClassRegistry::has_clip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

std::shared_ptr<Clip> ClassRegistry::make_clip(std::string_view name, Context& context) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second(context);
}

std::shared_ptr<Clip> ClassRegistry::create_clip(std::string_view name, Context& context) const {
    auto clip = make_clip(name, context);
    // Runs the frame 1 script before the caller gets the clip, unlike make_clip.
    if (clip) clip->start();
    return clip;
}

void ClassRegistry::add_package(std::string name, PackageClass root_class) {
    PIANO_ASSERT(!frozen(), "package root classes are registered before the first package load");
    add_once(packages_, std::move(name), std::move(root_class), "package root");
}

const PackageClass* ClassRegistry::package_class(std::string_view name) const {
    auto it = packages_.find(name);
    // Points into the map itself; std::map entries stay put as others are added, and none is
    // erased.
    return it == packages_.end() ? nullptr : &it->second;
}

}  // namespace platform
