#include "lessons/lessons_classes.hpp"

#include "platform/class_registry.hpp"

namespace lessons {

void register_classes(platform::ClassRegistry& registry) { (void)registry; }

}  // namespace lessons
