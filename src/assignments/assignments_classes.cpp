#include "assignments/assignments_classes.hpp"

#include "platform/class_registry.hpp"

namespace assignments {

void register_classes(platform::ClassRegistry& registry) { (void)registry; }

}  // namespace assignments
