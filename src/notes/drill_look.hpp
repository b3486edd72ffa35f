#pragma once
// What a note drill looks like: the palette, the treble staff with the note on it, and the
// keyboard, E4 to E5, drawn as a real one. All boxes are in the drill's own coordinates
// (0,0)-(1280,660) unless a comment says otherwise.
//
// The keyboard is the lessons' drawing (course::draw_keyboard). Over it every key takes a
// press in its own shape (notes/key_surface.hpp): the note button of the note shown lies over
// its key, and a press anywhere else on the keyboard reaches whatever the keyboard is part of
// (the error control in the drills that count errors).

#include "course/keyboard_drawing.hpp"
#include "course/palette.hpp"
#include "platform/display_object.hpp"

namespace notes::look {

// The drill inside its drill launcher, below the page's top bar.
inline constexpr platform::Box drill_box{0, 60, 1280, 660};
// The drill's close button lies in the page's top bar, where every close button of the
// section page sits, so the drill never hides what closes it.
inline constexpr platform::Box close_box{1060, -56, 200, course::reach::button_height};

// The drills' twelve notes, E4 to D#5, and the E above, so that the keyboard ends on a white
// key as a keyboard does.
inline constexpr int lowest_key = 64;
inline constexpr int highest_key = 76;
inline constexpr platform::Box keyboard_area{240, 336, 800, 290};
// The keyboard laid over keyboard_area, for what lies on the drill itself.
course::KeyboardLayout keyboard_in_drill();
// The same keyboard from (0, 0), for what lies inside a control placed at keyboard_area.
course::KeyboardLayout keyboard_in_area();

// A pressed key lights for half a second: green for the note shown, red for any other.
inline constexpr int key_light_frames = 12;
// «Tecla equivocada», in the keyboard area's coordinates: beside the note's name, above the
// keyboard. It stays 30 frames (a second and a quarter) after each wrong key.
inline constexpr platform::Box error_notice_box{550, -90, 250, 44};
inline constexpr int error_notice_frames = 30;

// The staff: five lines, the treble clef, the note head of a note (an oval, as a whole
// note is written) and its sharp sign.
// One staff step (line to space) is staff_step_height; the bottom line is E4.
inline constexpr double staff_left = 240, staff_width = 800, staff_bottom = 230, staff_step_height = 16;
inline constexpr double staff_space = 2 * staff_step_height;
double staff_line_y(int line);  // 0: the bottom line (E4)
platform::Box note_head_box(int note);
// The treble clef and the sharp in the music face, where engraving sets them on these lines
// (course/music_face.hpp): the clef round the G line, the sharp left of its note's head.
int treble_clef_size();
platform::Box treble_clef_box();
int sharp_sign_size();
platform::Box sharp_sign_box(int note);

}  // namespace notes::look
