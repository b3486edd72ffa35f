#pragma once
// The course's one palette (0xRRGGBBAA; alpha 0 draws nothing), its type sizes and the sizes
// of what a learner clicks, for every screen: the shell's, the content's and the window's
// own overlays.

#include <cstdint>

namespace course::palette {

constexpr std::uint32_t none = 0x00000000;        // a label on no fill of its own
constexpr std::uint32_t background = 0x1E2233FF;  // screens and pages
constexpr std::uint32_t panel = 0x2B3048FF;       // bars, fields, areas
constexpr std::uint32_t rule = 0x4A5275FF;        // faint lines on a panel (the roll's bar lines)
constexpr std::uint32_t button = 0x3C6FD8FF;
constexpr std::uint32_t task = 0x1F7A70FF;        // an assignment's button, beside its lesson's (a button)
constexpr std::uint32_t accent = 0xF2B134FF;      // what is on now: close, pressed, the measure playing
constexpr std::uint32_t success = 0x6CC070FF;     // a hit, a right key
constexpr std::uint32_t error = 0xC4442FFF;       // a miss, a wrong key: dark enough for white text
constexpr std::uint32_t text = 0xFFFFFFFF;        // labels, staff lines; on a light fill labels take the
                                                  // background's colour as their ink (course::ink_on)
constexpr std::uint32_t white_key = 0xF4F4F4FF;
constexpr std::uint32_t black_key = 0x202020FF;
constexpr std::uint32_t right_hand = 0xF2B134FF;  // a right hand's notes: the accent
constexpr std::uint32_t left_hand = 0x3FC1C9FF;   // a left hand's notes
constexpr std::uint32_t shade = 0x000000B0;       // over the course while the platform shows a dialog
constexpr std::uint32_t help = 0xA9B1CCFF;        // help lines: what to do, quieter than the labels

}  // namespace course::palette

namespace course::type {

// Label sizes in canvas pixels. A label without a size of its own takes the largest size
// up to `largest` that its box allows, starting from at least `fitted_least`; below `easy`
// it is hard to read at the canvas size and goes on two lines where the box is tall
// enough; `smallest` is the floor.
constexpr int largest = 28;
constexpr int fitted_least = 12;
constexpr int easy = 14;
constexpr int smallest = 9;

// The sizes that labels are set in by what they are: one size for each kind of control.
constexpr int message = 56;      // a message over a whole content (a drill's win)
constexpr int figure = 40;       // a target pad's number
constexpr int headline = 36;     // a line over the whole screen (a full-screen advert)
constexpr int symbol = 30;       // a mark drawn as a letter (the cross of a miss)
constexpr int result = 28;       // a run's result, at its end
constexpr int chord = 26;        // a lesson's chord symbol
constexpr int title = 24;        // a dialog's title
constexpr int label = 22;        // a content's controls (start, stop, pause...) and keys; the line under a reading page
constexpr int heading = 20;      // headings over a page's groups; a dialog's button
constexpr int help = 18;         // help lines, note names under a staff, a dialog's text
constexpr int small_label = 16;  // labels of narrow keys (the black keys)
constexpr int key_name = 15;     // a key's name on its face (the lesson keyboard's Cs)
constexpr int bar_button = 18;   // the buttons of the top bars: the language bar, the start button, back, close
constexpr int item_button = 18;  // a page's items: lessons, assignments, drills, reading pieces, charts

}  // namespace course::type

namespace course::reach {

// What a learner clicks is at least this many canvas pixels wide and high, and stands at
// least `least_gap` from the control beside it (a keyboard's keys, one surface, aside).
constexpr double least_target = 44;
constexpr double least_gap = 8;
// The height of the buttons of the top bars and of a page's items.
constexpr double button_height = 48;

}  // namespace course::reach
