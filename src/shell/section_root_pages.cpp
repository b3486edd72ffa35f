// What each section root holds: its section button and the children of its page, bottom to
// top. Cover buttons lie side by side on the Spanish screen, where both covers show at once.

#include <string>

#include "course/language_table.hpp"
#include "course/style_table.hpp"
#include "shell/assignment_slots.hpp"
#include "shell/chart_slots.hpp"
#include "shell/lesson_slots.hpp"
#include "shell/lessons_page_cells.hpp"
#include "shell/reading_slots.hpp"
#include "shell/section_root.hpp"

namespace shell {

namespace {

constexpr platform::Box lessons_button_box{200, 300, 400, 90};
constexpr platform::Box notes_button_box{680, 300, 400, 90};
constexpr platform::Box language_notes_button_box{440, 300, 400, 90};
// The page's title, in the middle of its top bar, and a legend at its right end (where the
// close button of what is on view stands when something is).
constexpr platform::Box title_box{440, 10, 400, 40};
constexpr platform::Box legend_box{900, 10, 360, 40};

}  // namespace

SectionRootParameters lessons_section_root() {
    SectionRootParameters root;
    root.class_name = "CLIPLECC0ESP_21";
    root.section_button = "btn_funk";
    root.section_button_box = lessons_button_box;
    root.section_button_label = "Lecciones y tareas";
    root.page_captions.push_back({title_box, root.section_button_label});
    root.page_captions.push_back({legend_box, "L: lección · T: tarea"});
    // Each style's row of buttons under its name: L<k> opens lesson k, T<k> assignment k.
    for (const course::StyleRow& style : course::styles)
        root.page_captions.push_back({{20, lessons_page::row_y(style.style) - 32, lessons_page::row_width(style.count), 28},
                                      std::string(style.name(course::Language::spanish)),
                                      true});
    for (int n = course::first_style_slot; n <= course::last_style_slot; ++n)
        root.page_classes.push_back(lesson_slot(n)->class_name);
    for (int n = course::first_style_slot; n <= course::last_style_slot; ++n)
        root.page_classes.push_back(assignment_slot(n)->class_name);
    return root;
}

SectionRootParameters notes_section_root() {
    SectionRootParameters root;
    root.class_name = "CLIPNOTASESP_4";
    root.section_button = "btn_notas";
    root.section_button_box = notes_button_box;
    root.section_button_label = std::string(course::words_of(course::Language::spanish).notes);
    root.page_captions.push_back({title_box, root.section_button_label});
    // Headings above the page's groups: the drills, then the reading pieces of each clef
    // (the chart's button names itself).
    root.page_captions.push_back({{20, 68, 1240, 28}, "Ejercicios de notas", true});
    root.page_captions.push_back({{20, 255, 1240, 28}, "Lectura en clave de sol", true});
    root.page_captions.push_back({{20, 432, 1240, 28}, "Lectura en clave de fa", true});
    // The fourteen drill launchers: those of the sin drills 1..7, then of the con drills 1..7.
    for (int drill = 1; drill <= 7; ++drill)
        root.page_classes.push_back("CLIPNOTASEJER" + std::to_string(drill) + "ESP_" + std::to_string(drill + 6));
    for (int drill = 1; drill <= 7; ++drill)
        root.page_classes.push_back("CLIPNOTASEJER" + std::to_string(drill) + "ESPcopy_" +
                                    std::to_string(drill + 13));
    root.page_classes.push_back(chart_slot(course::Language::spanish).class_name);
    for (int n = 1; n <= treble_reading_slots; ++n)
        root.page_classes.push_back(reading_slot(ReadingFamily::treble, n)->class_name);
    for (int n = 1; n <= bass_reading_slots; ++n)
        root.page_classes.push_back(reading_slot(ReadingFamily::bass, n)->class_name);
    return root;
}

SectionRootParameters language_notes_section_root(course::Language language) {
    const course::LanguageRow& row = course::language_row(language);
    const course::ScreenWords& words = row.words;
    SectionRootParameters root;
    root.class_name = std::string(row.screen.root_class);
    root.section_button = "btn_notas";
    root.section_button_box = language_notes_button_box;
    root.section_button_label = std::string(words.notes);
    root.back_label = std::string(words.back);
    root.page_captions.push_back({title_box, root.section_button_label});
    root.page_classes.push_back(std::string(row.screen.chart_slot_class));
    return root;
}

}  // namespace shell
