#pragma once
// Where a reading piece's music stands on the page: four lines of four 4/4 bars (the 64
// beats of a piece), each with its clef, the first with the time signature, the last with
// the final double bar; every written note with its head, stem (eighth pairs beamed),
// ledger lines, the column of the page that is its hit area and the place of its name;
// a rest on every beat that carries no note.
//
// Columns: each line shares its width among its beats. A beat with one note (or none) is
// a quarter column; a beat split into eighths (an eighth pair, or an eighth after a rest)
// gives each half three quarters of a quarter column, and never less than the smallest
// hit area, so that every target is at least 44 px wide and no two targets overlap.
//
// Coordinates are the page's own (the staff area's): line k is the band from y = 140 k.
// The glyphs (clefs, time signature, rests) are set in the music face (FreeSerif), whose
// labels the window draws with their baseline at a fixed height in a box as tall as the
// type size; the boxes below are placed from those metrics.

#include <cstddef>
#include <string>
#include <vector>

#include "course/palette.hpp"
#include "platform/display_object.hpp"
#include "reading/reading_piece.hpp"

namespace reading {

namespace staff {
constexpr int lines = beats_per_piece / beats_per_line;  // 4
constexpr int beats_per_bar = 4;
constexpr double band_height = 140;
constexpr double line_spacing = 11;  // between two staff lines
constexpr double bottom_line = 90;   // in a band
constexpr double left = 16, right = 1264;
constexpr double columns_left = 108, columns_right = 1252;
constexpr double smallest_target = 44;  // a hit area's least width and height
constexpr double target_height = 48;
constexpr double head_width = 18, head_height = 13;
constexpr double stem_width = 2, stem_length = 38;  // three spaces and a half
constexpr double beam_thickness = 5;
constexpr double name_top = 118, name_height = 22;  // the row of note names, under the staff
constexpr int name_size = course::type::help;
// The height of the page that the four lines take; below them, the line that says the
// piece has ended.
constexpr double height = band_height * lines;
}  // namespace staff

// One drawn mark of the page: a line, a bar line, a stem, a beam, a flag, a ledger line
// (filled boxes), or a glyph of the music face (its symbol, size and box).
struct StaffMark {
    enum class Kind { staff_line, bar_line, ledger_line, stem, beam, flag, rest, clef, time_signature };
    Kind kind = Kind::staff_line;
    std::string name;
    platform::Box box;
    std::string symbol;  // for glyphs; empty for filled boxes
    int size = 0;        // the glyph's type size
};

// Where one written note stands.
struct NotePlace {
    int line = 0;           // 0 .. 3
    int beat = 0;           // the whole beat it falls in
    bool eighth = false;    // written as an eighth (half of a split beat)
    int step = 0;           // on the staff: 0 the bottom line, each line and space one step
    platform::Box column;   // its column of the band, the whole band's height
    platform::Box head;     // the note head
    platform::Box hit_area; // the target's box: the column's width, around the head
    platform::Box name;     // where its name shows once hit, under the staff
    bool stem_up = true;
};

struct StaffLayout {
    std::vector<NotePlace> notes;  // in target order
    std::vector<StaffMark> marks;

    // The cursor standing at a note: a thin bar through its head, over its line's staff.
    platform::Box cursor_at(std::size_t order) const;
};

// The height of staff step `step` (0: the bottom line) in line `line`'s band.
double step_y(int line, int step);

StaffLayout lay_out_staff(const ReadingPiece& piece);

}  // namespace reading
