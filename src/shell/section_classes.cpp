#include "shell/shell_classes.hpp"

#include "platform/class_registry.hpp"

namespace shell {

void register_section_classes(platform::ClassRegistry& registry) { (void)registry; }

}  // namespace shell
