#pragma once
// The music face the notation sets its signs in (FreeSerif), and where engraving puts
// those signs on a staff. A sign is a label in a box as tall as its type size; the window
// centres the sign's line in the box, which puts its baseline `ascent` below the box's top
// (to within a pixel: a sign taller than the face's line grows that line on both sides).
//
// Engraving's treble clef curls round the G line: its ink reaches 4.4 staff spaces above
// that line and 2.6 below, 7 spaces in all. A sharp stands centred on its note's line or
// space, 2.8 spaces tall.

#include <cmath>

namespace course::music_face {

inline constexpr const char* treble_clef = "\U0001D11E";
inline constexpr const char* sharp = "\u266F";

// The baseline's depth below the top of a label box of the size: the face's ascender, 0.8 em,
// rounded up to whole pixels as the window's font renderer rounds it.
inline double ascent(int size) { return std::ceil(0.8 * size); }

// The face's treble clef: its ink from 0.905 em above its baseline to 0.297 em below.
inline constexpr double clef_above_baseline = 0.905, clef_below_baseline = 0.297;
inline constexpr double clef_above_g = 4.4, clef_below_g = 2.6;  // in staff spaces

// The size at which the face's clef spans its 7 spaces of `space` px.
inline int treble_clef_size(double space) {
    return static_cast<int>(std::lround((clef_above_g + clef_below_g) * space / (clef_above_baseline + clef_below_baseline)));
}
// Where its baseline goes for a G line at `g_line`.
inline double treble_clef_baseline(double g_line, double space) {
    return g_line - clef_above_g * space + clef_above_baseline * treble_clef_size(space);
}

// The face's sharp: its ink from 0.655 em above its baseline to 0.30 em below, 0.33 em wide.
inline constexpr double sharp_above_baseline = 0.655, sharp_below_baseline = 0.30, sharp_width = 0.33;
inline constexpr double sharp_height = 2.8;  // in staff spaces

inline int sharp_size(double space) {
    return static_cast<int>(std::lround(sharp_height * space / (sharp_above_baseline + sharp_below_baseline)));
}
// Its baseline for a note centred at `centre`.
inline double sharp_baseline(double centre, double space) {
    return centre + (sharp_above_baseline - sharp_below_baseline) / 2 * sharp_size(space);
}

}  // namespace course::music_face
