#include "platform/class_registry.hpp"
#include "shell/assignment_slots.hpp"
#include "shell/lesson_slots.hpp"
#include "shell/section_root.hpp"
#include "shell/shell_classes.hpp"

namespace shell {

void register_section_classes(platform::ClassRegistry& registry) {
    register_section_root(registry, lessons_section_root());
    register_section_root(registry, notes_section_root());
    using course::Language;
    register_section_root(registry, language_notes_section_root("CLIPNOTASING", "CLIPNOTAS1ING_248", Language::english));
    register_section_root(registry,
                          language_notes_section_root("CLIPNOTASITAL", "CLIPNOTAS1ITAL_272", Language::italian));
    register_section_root(registry,
                          language_notes_section_root("CLIPNOTASFRAN", "CLIPNOTAS1FRAN_296", Language::french));
    register_section_root(registry,
                          language_notes_section_root("CLIPNOTASPORT", "CLIPNOTAS1PORT_320", Language::portuguese));
    register_lesson_slots(registry);
    register_assignment_slots(registry);
}

}  // namespace shell
