/*
 * Gathers the registration of the section roots and content slots into one call on the class
 * registry.
 */
#include "course/language_table.hpp"
#include "platform/class_registry.hpp"
#include "shell/assignment_slots.hpp"
#include "shell/chart_slots.hpp"
#include "shell/lesson_slots.hpp"
#include "shell/reading_slots.hpp"
#include "shell/section_root.hpp"
#include "shell/shell_classes.hpp"

namespace shell {

// A language added to the table gets its root registered by the loop, with no line of its own
// here.
void register_section_classes(platform::ClassRegistry& registry) {
    register_section_root(registry, lessons_section_root());
    register_section_root(registry, notes_section_root());
    // The Spanish screen shows the Spanish menu; each other language's screen its own root.
    for (const course::LanguageRow& row : course::languages)
        if (row.language != course::Language::spanish)
            register_section_root(registry, language_notes_section_root(row.language));
    // placed_by_class finds a clip by its registered name, so an unregistered slot class leaves
    // its place empty.
    register_lesson_slots(registry);
    register_assignment_slots(registry);
    register_reading_slots(registry);
    register_chart_slots(registry);
}

}  // namespace shell
