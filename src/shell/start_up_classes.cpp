#include "shell/shell_classes.hpp"

#include "platform/class_registry.hpp"

namespace shell {

void register_start_up_classes(platform::ClassRegistry& registry) { (void)registry; }

}  // namespace shell
