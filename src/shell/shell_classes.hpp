#pragma once
namespace platform {
class ClassRegistry;
}

namespace shell {

// Registers this folder's clip classes and package root classes by name.
void register_classes(platform::ClassRegistry& registry);

// Start-up: launcher, main root, Spanish menu and its panels
void register_start_up_classes(platform::ClassRegistry& registry);
// Section roots, adverts, content slots and slot tables
void register_section_classes(platform::ClassRegistry& registry);

}  // namespace shell

#include <memory>

namespace platform {
class Clip;
struct Context;
}  // namespace platform

namespace shell {

// The launcher root, which the platform starts as the stage's first child `launcher`.
// Not started yet: the caller adds it to the stage, then starts it.
std::shared_ptr<platform::Clip> make_launcher(platform::Context& context);

}  // namespace shell
