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

platform::Box sharp_sign_box(int note) {
    auto head = note_head_box(note);
    return {head.x - 46, head.y - 16, 40, head.h + 32};
}

}  // namespace notes::look
