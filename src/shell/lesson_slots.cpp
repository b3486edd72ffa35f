/*
 * Turns a slot number into one lesson's content slot parameters by way of the style table, then
 * registers the whole run of slots through that same function.
 */
#include "shell/lesson_slots.hpp"

#include <string>

#include "course/style_table.hpp"
#include "platform/class_registry.hpp"
#include "shell/lessons_page_cells.hpp"

namespace shell {

std::optional<SlotParameters> lesson_slot(int n) {
    const auto style = course::style_of_slot(n);
    if (!style) return std::nullopt;
    const std::string index = std::to_string(style->index);
    SlotParameters slot;
    // The two numbers in the name stay 21 apart: slot 1 gives CLIPLECC1_22, slot 70 gives
    // CLIPLECC70_91.
    slot.class_name = "CLIPLECC" + std::to_string(n) + "_" + std::to_string(n + 21);
    slot.package_path = "lecciones/" + std::string(style->style->key) + index;
    slot.first_close_frame = close_frame_of_slot(n);
    slot.second_close_frame = close_frame_of_slot(n);
    slot.open_box = lessons_page::lesson_cell(style->style->style, style->index);
    slot.open_label = "L" + index;
    slot.open_text_size = lessons_page::label_size;
    return slot;
}

void register_lesson_slots(platform::ClassRegistry& registry) {
    // Dereferencing unchecked relies on the style table having a style for each number in this
    // range.
    for (int n = course::first_style_slot; n <= course::last_style_slot; ++n) register_content_slot(registry, *lesson_slot(n));
}

}  // namespace shell
