#include "reading/staff_layout.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "course/music_face.hpp"

namespace reading {

namespace {

using platform::Box;
using Kind = StaffMark::Kind;

constexpr int middle_step = 4;  // the staff's middle line

// The music face's glyphs as the page sets them: symbol, type size and ascent (the
// baseline's height in a label box as tall as the type size).
struct Glyph {
    const char* symbol;
    int size;
    double ascent;
    double width;  // a box wide enough for the glyph, so its label is never shrunk
};
constexpr Glyph treble_clef{course::music_face::treble_clef, 64, 52, 52};  // as engraving sets it round the G line
constexpr Glyph bass_clef{"\U0001D122", 58, 47, 48};    // baseline on the bottom line, dots around the F line
constexpr Glyph time_digit{"4", 34, 28, 28};            // each digit two spaces tall
constexpr Glyph quarter_rest{"\U0001D13D", 56, 45, 30};  // three spaces tall
constexpr Glyph eighth_rest{"\U0001D13E", 56, 45, 30};
// Both rests stand centred on the middle line: the middle of their ink lies 20 px above
// the baseline at this size.
constexpr double rest_centre_above_baseline = 20;

// The pieces of a flag from the end of a stem going up (mirrored for a stem going down):
// right of the stem, down from its end.
constexpr Box flag_pieces[] = {{0, 0, 3, 8}, {2, 3, 3, 8}, {5, 7, 3, 8}, {7, 12, 2, 8}, {8, 17, 2, 7}, {7, 23, 2, 5}};

constexpr double half_rest_width = 13, half_rest_height = 5.5;
constexpr double line_thickness = 2;
constexpr double ledger_overhang = 4;
constexpr double time_signature_x = 74;
constexpr double final_thin_x = staff::right - 9, final_thick_width = 5;

double band_top(int line) { return staff::band_height * line; }

Box glyph_box(const Glyph& g, double centre_x, double baseline) {
    return {centre_x - g.width / 2, baseline - g.ascent, g.width, static_cast<double>(g.size)};
}

// What one beat holds: the targets written on it and on the eighth after it (npos: none).
struct Beat {
    std::size_t on = std::string::npos;
    std::size_t off = std::string::npos;
    bool split() const noexcept { return off != std::string::npos; }
    bool empty() const noexcept { return on == std::string::npos && off == std::string::npos; }
    double x = 0, w = 0;  // its columns together
};

std::vector<Beat> beats_of(const ReadingPiece& piece) {
    std::vector<Beat> beats(beats_per_piece);
    for (std::size_t k = 0; k < piece.number_of_targets(); ++k) {
        const int eighths = (piece.arming_frames[k] - first_beat_frame) / frames_per_eighth;
        Beat& beat = beats[static_cast<std::size_t>(eighths / 2)];
        (eighths % 2 ? beat.off : beat.on) = k;
    }
    return beats;
}

// Shares each line's width among its beats: a quarter column per whole beat, three
// quarters of one per half of a split beat, never less than the smallest target.
void place_columns(std::vector<Beat>& beats) {
    constexpr double width = staff::columns_right - staff::columns_left;
    for (int line = 0; line < staff::lines; ++line) {
        const auto first = beats.begin() + line * beats_per_line;
        const auto last = first + beats_per_line;
        const double split = static_cast<double>(std::count_if(first, last, [](const Beat& b) { return b.split(); }));
        double quarter = width / (beats_per_line + split / 2);
        double eighth = quarter * 0.75;
        if (eighth < staff::smallest_target) {
            eighth = staff::smallest_target;
            quarter = split < beats_per_line ? (width - 2 * eighth * split) / (beats_per_line - split) : 0;
        }
        double x = staff::columns_left;
        for (auto b = first; b != last; ++b) {
            b->x = x;
            b->w = b->split() ? 2 * eighth : quarter;
            x += b->w;
        }
    }
}

void add(std::vector<StaffMark>& marks, Kind kind, std::string name, Box box) {
    marks.push_back({kind, std::move(name), box, {}, 0});
}

void add_glyph(std::vector<StaffMark>& marks, Kind kind, std::string name, const Glyph& g, double centre_x,
               double baseline) {
    marks.push_back({kind, std::move(name), glyph_box(g, centre_x, baseline), g.symbol, g.size});
}

void lay_out_lines_clefs_and_bars(const ReadingPiece& piece, const std::vector<Beat>& beats,
                               std::vector<StaffMark>& marks) {
    const double staff_h = 4 * staff::line_spacing;
    for (int line = 0; line < staff::lines; ++line) {
        const std::string n = std::to_string(line + 1);
        for (int l = 0; l < 5; ++l)
            add(marks, Kind::staff_line, "linea_" + n + "_" + std::to_string(l + 1),
                {staff::left, step_y(line, 2 * l) - line_thickness / 2, staff::right - staff::left, line_thickness});
        if (piece.clef == Clef::treble)
            add_glyph(marks, Kind::clef, "clave_" + n, treble_clef, staff::left + 28,
                      course::music_face::treble_clef_baseline(step_y(line, 2), staff::line_spacing));
        else
            add_glyph(marks, Kind::clef, "clave_" + n, bass_clef, staff::left + 26, step_y(line, 0));

        const double y = step_y(line, 8);  // the top line
        for (int bar = 1; bar < beats_per_line / staff::beats_per_bar; ++bar) {
            const Beat& first_of_bar = beats[static_cast<std::size_t>(line * beats_per_line + bar * staff::beats_per_bar)];
            add(marks, Kind::bar_line, "barra_" + n + "_" + std::to_string(bar),
                {first_of_bar.x - line_thickness / 2, y, line_thickness, staff_h});
        }
        if (line + 1 < staff::lines) {
            add(marks, Kind::bar_line, "barra_" + n + "_4", {staff::right - line_thickness, y, line_thickness, staff_h});
        } else {
            add(marks, Kind::bar_line, "barra_final_fina", {final_thin_x, y, line_thickness, staff_h});
            add(marks, Kind::bar_line, "barra_final", {staff::right - final_thick_width, y, final_thick_width, staff_h});
        }
    }
    const double digit_x = time_signature_x + time_digit.width / 2;
    add_glyph(marks, Kind::time_signature, "compas_arriba", time_digit, digit_x, step_y(0, middle_step));
    add_glyph(marks, Kind::time_signature, "compas_abajo", time_digit, digit_x, step_y(0, 0));
}

// Rests on the beats without notes, bar by bar: a whole rest for an empty bar, a half rest
// for an empty first or second half of it, a quarter rest for any other empty beat, and an
// eighth rest before an eighth written after its beat.
void lay_out_rests(const std::vector<Beat>& beats, std::vector<StaffMark>& marks) {
    int count = 0;
    auto name = [&count] { return "silencio_" + std::to_string(++count); };
    for (int bar = 0; bar < beats_per_piece / staff::beats_per_bar; ++bar) {
        const int line = bar * staff::beats_per_bar / beats_per_line;
        const std::size_t b0 = static_cast<std::size_t>(bar * staff::beats_per_bar);
        const double middle = step_y(line, middle_step);
        const double rest_baseline = middle + rest_centre_above_baseline;
        auto empty = [&](std::size_t i) { return beats[b0 + i].empty(); };
        if (empty(0) && empty(1) && empty(2) && empty(3)) {
            const double cx = (beats[b0].x + beats[b0 + 3].x + beats[b0 + 3].w) / 2;
            add(marks, Kind::rest, name(),
                {cx - half_rest_width / 2, step_y(line, 6), half_rest_width, half_rest_height});
            continue;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const Beat& beat = beats[b0 + i];
            if (i % 2 == 0 && empty(i) && empty(i + 1)) {
                const double cx = (beat.x + beats[b0 + i + 1].x + beats[b0 + i + 1].w) / 2;
                add(marks, Kind::rest, name(),
                    {cx - half_rest_width / 2, middle - half_rest_height, half_rest_width, half_rest_height});
                ++i;
            } else if (beat.empty()) {
                add_glyph(marks, Kind::rest, name(), quarter_rest, beat.x + beat.w / 2, rest_baseline);
            } else if (beat.on == std::string::npos) {
                add_glyph(marks, Kind::rest, name(), eighth_rest, beat.x + beat.w / 4, rest_baseline);
            }
        }
    }
}

void lay_out_ledger_lines(const NotePlace& note, std::size_t order, std::vector<StaffMark>& marks) {
    const std::string name = "adicional_" + std::to_string(order + 1) + "_";
    const double w = staff::head_width + 2 * ledger_overhang;
    const double x = note.head.x - ledger_overhang;
    for (int ledger = -2; ledger >= note.step; ledger -= 2)
        add(marks, Kind::ledger_line, name + std::to_string(ledger),
            {x, step_y(note.line, ledger) - line_thickness / 2, w, line_thickness});
    for (int ledger = 10; ledger <= note.step; ledger += 2)
        add(marks, Kind::ledger_line, name + std::to_string(ledger),
            {x, step_y(note.line, ledger) - line_thickness / 2, w, line_thickness});
}

double head_centre_y(const NotePlace& note) { return note.head.y + note.head.h / 2; }

// A stem from the head's centre to `end` (above it for a stem up, below for a stem down),
// on the head's right side going up and its left side going down.
Box stem_box(const NotePlace& note, double end) {
    const double centre = head_centre_y(note);
    const double x = note.stem_up ? note.head.x + note.head.w - staff::stem_width : note.head.x;
    return note.stem_up ? Box{x, end, staff::stem_width, centre - end} : Box{x, centre, staff::stem_width, end - centre};
}

// Where a stem ends: three spaces and a half from the head, kept inside the note's band.
double stem_end(const NotePlace& note, double from_y) {
    const double top = band_top(note.line) + 2, bottom = band_top(note.line) + staff::band_height - 2;
    return note.stem_up ? std::max(top, from_y - staff::stem_length) : std::min(bottom, from_y + staff::stem_length);
}

void lay_out_stems(std::vector<NotePlace>& notes, const std::vector<Beat>& beats, std::vector<StaffMark>& marks) {
    for (const Beat& beat : beats) {
        if (beat.on != std::string::npos && beat.split()) {
            // An eighth pair: one direction, set by the note farther from the middle line
            // (down when the two lie as far on either side of it), and a flat beam over both stems.
            NotePlace& a = notes[beat.on];
            NotePlace& b = notes[beat.off];
            const int da = std::abs(a.step - middle_step), db = std::abs(b.step - middle_step);
            const int ruling = da > db ? a.step : db > da ? b.step : (a.step + b.step) / 2;
            a.stem_up = b.stem_up = ruling < middle_step;
            const double end = a.stem_up ? stem_end(a, std::min(head_centre_y(a), head_centre_y(b)))
                                         : stem_end(a, std::max(head_centre_y(a), head_centre_y(b)));
            const Box sa = stem_box(a, end), sb = stem_box(b, end);
            add(marks, Kind::stem, "plica_" + std::to_string(beat.on + 1), sa);
            add(marks, Kind::stem, "plica_" + std::to_string(beat.off + 1), sb);
            const double beam_y = a.stem_up ? end : end - staff::beam_thickness;
            add(marks, Kind::beam, "union_" + std::to_string(beat.on + 1),
                {sa.x, beam_y, sb.x + staff::stem_width - sa.x, staff::beam_thickness});
            continue;
        }
        for (std::size_t k : {beat.on, beat.off}) {
            if (k == std::string::npos) continue;
            NotePlace& note = notes[k];
            note.stem_up = note.step < middle_step;
            const double end = stem_end(note, head_centre_y(note));
            const Box stem = stem_box(note, end);
            add(marks, Kind::stem, "plica_" + std::to_string(k + 1), stem);
            if (!note.eighth) continue;
            // A lone eighth's flag: a stroke that leaves the stem's end to the right, bending
            // back towards the head, drawn as a few short pieces.
            for (std::size_t i = 0; i < std::size(flag_pieces); ++i) {
                const Box& piece = flag_pieces[i];
                const double fx = stem.x + staff::stem_width + piece.x;
                const double fy = note.stem_up ? end + piece.y : end - piece.y - piece.h;
                add(marks, Kind::flag, "corchete_" + std::to_string(k + 1) + "_" + std::to_string(i + 1),
                    {fx, fy, piece.w, piece.h});
            }
        }
    }
}

}  // namespace

double step_y(int line, int step) {
    return band_top(line) + staff::bottom_line - step * staff::line_spacing / 2;
}

platform::Box StaffLayout::cursor_at(std::size_t order) const {
    const NotePlace& note = notes[order];
    return {note.head.x + note.head.w / 2 - 2, band_top(note.line) + 10, 4, 106};
}

StaffLayout lay_out_staff(const ReadingPiece& piece) {
    std::vector<Beat> beats = beats_of(piece);
    place_columns(beats);

    StaffLayout layout;
    layout.notes.resize(piece.number_of_targets());
    for (std::size_t b = 0; b < beats.size(); ++b) {
        const Beat& beat = beats[b];
        for (std::size_t k : {beat.on, beat.off}) {
            if (k == std::string::npos) continue;
            NotePlace& note = layout.notes[k];
            note.beat = static_cast<int>(b);
            note.line = note.beat / beats_per_line;
            note.eighth = beat.split();
            note.step = piece.notes[k].staff_step(piece.clef);
            const double half = beat.w / 2;
            const double x = beat.split() ? beat.x + (k == beat.off ? half : 0) : beat.x;
            const double w = beat.split() ? half : beat.w;
            note.column = {x, band_top(note.line), w, staff::band_height};
            const double cy = step_y(note.line, note.step);
            note.head = {x + w / 2 - staff::head_width / 2, cy - staff::head_height / 2, staff::head_width,
                         staff::head_height};
            note.hit_area = {x, cy - staff::target_height / 2, w, staff::target_height};
            note.name = {x, band_top(note.line) + staff::name_top, w, staff::name_height};
        }
    }

    lay_out_lines_clefs_and_bars(piece, beats, layout.marks);
    lay_out_rests(beats, layout.marks);
    for (std::size_t k = 0; k < layout.notes.size(); ++k) lay_out_ledger_lines(layout.notes[k], k, layout.marks);
    lay_out_stems(layout.notes, beats, layout.marks);
    return layout;
}

}  // namespace reading
