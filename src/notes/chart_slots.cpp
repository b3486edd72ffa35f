/*
 * Registers one content slot for each row of chart_slot_rows, building its parameters afresh so
 * that nothing carries over from the row before.
 */
#include "notes/chart_slots.hpp"

#include <string>

#include "course/screen_words.hpp"
#include "shell/content_slot.hpp"

namespace notes {

void register_chart_slots(platform::ClassRegistry& registry) {
    for (const ChartSlotRow& row : chart_slot_rows) {
        shell::SlotParameters parameters;
        parameters.class_name = std::string(row.class_name);
        parameters.package_path = std::string(row.package_path);
        parameters.first_close_frame = chart_slot_close_frame;
        parameters.second_close_frame = chart_slot_close_frame;
        parameters.open_button = "btn_notas_jalar";
        parameters.open_box = row.open_box;
        parameters.open_label = std::string(row.label);
        // The close label follows the chart's language, while the open label comes from the row. A
        // code missing from the language table leaves close_label at its default.
        if (const auto language = course::language_of_code(row.language))
            parameters.close_label = std::string(course::words_of(*language).close);
        shell::register_content_slot(registry, std::move(parameters));
    }
}

}  // namespace notes
