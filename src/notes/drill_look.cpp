#include "notes/drill_look.hpp"

#include "notes/note_names.hpp"

namespace notes::look {

course::KeyboardLayout keyboard_in_drill() { return course::KeyboardLayout(lowest_key, highest_key, keyboard_area); }

course::KeyboardLayout keyboard_in_area() {
    return course::KeyboardLayout(lowest_key, highest_key, {0, 0, keyboard_area.w, keyboard_area.h});
}

double staff_line_y(int line) { return staff_bottom - 2 * staff_step_height * line; }

platform::Box note_head_box(int note) {
    const int step = note_name_table.at(static_cast<std::size_t>(note)).staff_step;
    const double centre = staff_bottom - staff_step_height * step;
    return {staff_left + staff_width / 2 - 20, centre - staff_step_height + 1, 40, 2 * staff_step_height - 2};
}

platform::Box treble_clef_box() {
    // The music face's clef at this size: its baseline 151 px below the top of a label box as
    // tall as the size, and a box 151 px wide, so its label is never shrunk.
    constexpr double ascent = 151, width = 151, centre_from_left = 81;
    return {staff_left + centre_from_left - width / 2, staff_line_y(1) - ascent, width, treble_clef_size};
}

platform::Box sharp_sign_box(int note) {
    auto head = note_head_box(note);
    return {head.x - 46, head.y - 16, 40, head.h + 32};
}

}  // namespace notes::look
