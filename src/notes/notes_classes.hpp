#pragma once
namespace platform {
class ClassRegistry;
}

namespace notes {

// Registers this folder's clip classes and package root classes by name.
void register_classes(platform::ClassRegistry& registry);

// Note drills and drill launchers
void register_drill_classes(platform::ClassRegistry& registry);
// Note-name charts and chart slots
void register_chart_classes(platform::ClassRegistry& registry);

}  // namespace notes
