/*
 * Fills one registry in two steps, start-up classes first, then section classes.
 */
#include "shell/shell_classes.hpp"

#include "platform/class_registry.hpp"

namespace shell {

void register_classes(platform::ClassRegistry& registry) {
    register_start_up_classes(registry);
    register_section_classes(registry);
}

}  // namespace shell
