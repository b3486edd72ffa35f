#pragma once
// What a note drill looks like: the palette, the treble staff with the note on it, and
// the keyboard of twelve keys, E4 to D#5. All boxes are in the drill's own coordinates
// (0,0)-(1280,660) unless a comment says otherwise.
//
// The keyboard has its black keys in a row of their own above the white ones, so that
// no key covers another: the note button of the note shown is laid exactly over its
// key and looks the same, and a click anywhere else on the keyboard reaches whatever
// the keyboard is part of (the error control in the drills that count errors).

#include <cstdint>
#include <memory>

#include "platform/display_object.hpp"

namespace notes::look {


// The drill inside its drill launcher, below the page's top bar.
inline constexpr platform::Box drill_box{0, 60, 1280, 660};
// The drill's close button lies in the page's top bar, where every close button of the
// section page sits, so the drill never hides what closes it.
inline constexpr platform::Box close_box{1060, -50, 200, 40};

inline constexpr platform::Box keyboard_area{205, 300, 870, 310};

// A key's box inside the keyboard area.
platform::Box key_box(int note);
// The same key in the drill's coordinates: where the note's button goes.
platform::Box key_box_in_drill(int note);
std::uint32_t key_face(int note);

// The keyboard drawn as pictures (backdrop and twelve keys), to be placed at keyboard_area
// or added inside a control that covers it.
void draw_keys(platform::DisplayObject& into);
std::shared_ptr<platform::DisplayObject> keyboard_picture();

// The staff: five lines, the note head of a note and its sharp sign.
// One staff step (line to space) is staff_step_height; the bottom line is E4.
inline constexpr double staff_left = 240, staff_width = 800, staff_bottom = 230, staff_step_height = 16;
double staff_line_y(int line);  // 0: the bottom line (E4)
platform::Box note_head_box(int note);
platform::Box sharp_sign_box(int note);

}  // namespace notes::look
