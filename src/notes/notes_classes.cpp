/*
 * Runs the drill registrations, then the chart ones, on the one registry passed in.
 */
#include "notes/notes_classes.hpp"

#include "platform/class_registry.hpp"

namespace notes {

void register_classes(platform::ClassRegistry& registry) {
    register_drill_classes(registry);
    register_chart_classes(registry);
}

}  // namespace notes
