#pragma once
namespace platform {
class ClassRegistry;
}

namespace assignments {

// Registers this folder's clip classes and package root classes by name.
void register_classes(platform::ClassRegistry& registry);

}  // namespace assignments
