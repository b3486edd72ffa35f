#include "notes/notes_classes.hpp"

#include "platform/class_registry.hpp"

namespace notes {

void register_drill_classes(platform::ClassRegistry& registry) { (void)registry; }

}  // namespace notes
