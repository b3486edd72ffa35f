#include "notes/drill_look.hpp"

#include "course/music_face.hpp"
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

int treble_clef_size() { return course::music_face::treble_clef_size(staff_space); }

platform::Box treble_clef_box() {
    // A box wide enough for the clef that its label is never shrunk, its middle 81 px from
    // the staff's left end.
    constexpr double width = 151, centre_from_left = 81;
    const double baseline = course::music_face::treble_clef_baseline(staff_line_y(1), staff_space);
    const int size = treble_clef_size();
    return {staff_left + centre_from_left - width / 2, baseline - course::music_face::ascent(size), width,
            static_cast<double>(size)};
}

int sharp_sign_size() { return course::music_face::sharp_size(staff_space); }

platform::Box sharp_sign_box(int note) {
    // The sign's ink ends a quarter of a space left of the head; its box, wide enough that
    // its label is never shrunk, is centred on the ink.
    constexpr double width = 50;
    const auto head = note_head_box(note);
    const int size = sharp_sign_size();
    const double ink_width = course::music_face::sharp_width * size;
    const double centre_x = head.x - staff_space / 4 - ink_width / 2;
    const double baseline = course::music_face::sharp_baseline(head.y + head.h / 2, staff_space);
    return {centre_x - width / 2, baseline - course::music_face::ascent(size), width, static_cast<double>(size)};
}

}  // namespace notes::look
