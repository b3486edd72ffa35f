/*
 * Turns a slot number into content slot parameters through its rhythm style, whose index goes into
 * the package path, the page cell and the label alike, and registers a class for each number.
 */
#include "shell/assignment_slots.hpp"

#include <string>

#include "course/style_table.hpp"
#include "platform/class_registry.hpp"
#include "shell/lessons_page_cells.hpp"
#include "shell/section_frames.hpp"

namespace shell {

namespace {
// The one slot whose close from shown again differs from its close from shown.
constexpr int slot_closing_quietly_when_shown_again = 30;
}  // namespace

std::optional<SlotParameters> assignment_slot(int n) {
    const auto style = course::style_of_slot(n);
    if (!style) return std::nullopt;
    const std::string index = std::to_string(style->index);
    SlotParameters slot;
    slot.class_name = "CLIPTAR" + std::to_string(n) + "_" + std::to_string(n + 104);
    slot.package_path = "tareas/tar" + std::string(style->style->key) + index;
    slot.first_close_frame = close_frame_of_slot(n);
    // The close rule alone gives slot 30 frame 16, as 29 mod 5 is 4; its first close keeps that.
    slot.second_close_frame =
        n == slot_closing_quietly_when_shown_again ? section_frame::quiet_return : close_frame_of_slot(n);
    slot.open_box = lessons_page::assignment_cell(style->style->style, style->index);
    slot.open_label = "T" + index;
    slot.open_text_size = lessons_page::label_size;
    return slot;
}

void register_assignment_slots(platform::ClassRegistry& registry) {
    // The result is dereferenced unchecked, so every number in this range must have a style.
    for (int n = course::first_style_slot; n <= course::last_style_slot; ++n) register_content_slot(registry, *assignment_slot(n));
}

}  // namespace shell
