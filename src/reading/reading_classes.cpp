#include "reading/reading_classes.hpp"

#include "platform/class_registry.hpp"

namespace reading {

void register_classes(platform::ClassRegistry& registry) { (void)registry; }

}  // namespace reading
