#include "platform/class_registry.hpp"

namespace platform {

void ClassRegistry::add_clip(std::string name, ClipFactory make) { clips_[std::move(name)] = std::move(make); }

bool ClassRegistry::has_clip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

std::shared_ptr<Clip> ClassRegistry::make_clip(std::string_view name, Context& context) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second(context);
}

std::shared_ptr<Clip> ClassRegistry::create_clip(std::string_view name, Context& context) const {
    auto clip = make_clip(name, context);
    if (clip) clip->start();
    return clip;
}

void ClassRegistry::add_package(std::string name, PackageClass root_class) {
    packages_[std::move(name)] = std::move(root_class);
}

const PackageClass* ClassRegistry::package_class(std::string_view name) const {
    auto it = packages_.find(name);
    return it == packages_.end() ? nullptr : &it->second;
}

}  // namespace platform
