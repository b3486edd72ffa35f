#include "platform/class_registry.hpp"
#include "shell/assignment_slots.hpp"
#include "shell/lesson_slots.hpp"
#include "shell/section_root.hpp"
#include "shell/shell_classes.hpp"

namespace shell {

void register_section_classes(platform::ClassRegistry& registry) {
    register_section_root(registry, lessons_section_root());
    register_section_root(registry, notes_section_root());
    register_section_root(registry, language_notes_section_root("CLIPNOTASING", "CLIPNOTAS1ING_248", "Notas en inglés"));
    register_section_root(registry,
                          language_notes_section_root("CLIPNOTASITAL", "CLIPNOTAS1ITAL_272", "Notas en italiano"));
    register_section_root(registry,
                          language_notes_section_root("CLIPNOTASFRAN", "CLIPNOTAS1FRAN_296", "Notas en francés"));
    register_section_root(registry,
                          language_notes_section_root("CLIPNOTASPORT", "CLIPNOTAS1PORT_320", "Notas en portugués"));
    register_lesson_slots(registry);
    register_assignment_slots(registry);
}

}  // namespace shell
