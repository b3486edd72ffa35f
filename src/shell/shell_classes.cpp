#include "shell/shell_classes.hpp"

#include "platform/class_registry.hpp"

namespace shell {

void register_classes(platform::ClassRegistry& registry) {
    register_start_up_classes(registry);
    register_section_classes(registry);
}

}  // namespace shell

#include "platform/clip.hpp"

namespace shell {

std::shared_ptr<platform::Clip> make_launcher(platform::Context& context) {
    (void)context;
    return nullptr;
}

}  // namespace shell
