// The page of a reading piece as notation: stems by the middle line, eighth pairs beamed in
// a split beat, ledger lines, rests on the beats without notes, bar lines between the bars,
// clefs and time signature, and columns wide enough to click at the most eighths a line holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reading/staff_layout.hpp"

namespace {

using reading::Clef;
using reading::NotePlace;
using reading::StaffLayout;
using reading::StaffMark;
using Kind = StaffMark::Kind;

// A piece from (arming frame, written note) pairs, in target order.
reading::ReadingPiece piece_of(Clef clef, const std::vector<std::pair<int, const char*>>& targets) {
    reading::ReadingPiece piece;
    piece.clef = clef;
    for (const auto& [frame, text] : targets) {
        reading::WrittenNote note;
        EXPECT_TRUE(reading::parse_written_note(text, note)) << text;
        piece.arming_frames.push_back(frame);
        piece.notes.push_back(note);
    }
    return piece;
}

int on_beat(int beat) { return reading::beat_frame(beat); }
int after_beat(int beat) { return reading::eighth_frame(beat); }

const StaffMark* mark(const StaffLayout& layout, const std::string& name) {
    for (const auto& m : layout.marks)
        if (m.name == name) return &m;
    return nullptr;
}

std::vector<const StaffMark*> marks_of(const StaffLayout& layout, Kind kind) {
    std::vector<const StaffMark*> out;
    for (const auto& m : layout.marks)
        if (m.kind == kind) out.push_back(&m);
    return out;
}

double centre_y(const platform::Box& b) { return b.y + b.h / 2; }

// A single note's stem goes up below the middle line and down from it; an eighth pair's
// is set by the note farther from it, and down when both are as far on either side.
TEST(StaffLayout, StemsGoUpOrDownByTheMiddleLine) {
    struct Case {
        const char* first;
        const char* second;  // null: a quarter alone on its beat
        bool up;
    };
    const Case cases[] = {
        {"A4", nullptr, true},  {"B4", nullptr, false}, {"C4", nullptr, true},  {"A5", nullptr, false},
        {"E4", "E4", true},     {"C5", "B4", false},    {"G4", "D5", false},    {"C4", "A4", true},
        {"F4", "A5", false},    {"D5", "D5", false},    {"B4", "A4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + (c.second ? std::string(" ") + c.second : ""));
        std::vector<std::pair<int, const char*>> targets = {{on_beat(0), c.first}};
        if (c.second) targets.push_back({after_beat(0), c.second});
        const StaffLayout layout = reading::lay_out_staff(piece_of(Clef::treble, targets));
        for (std::size_t k = 0; k < layout.notes.size(); ++k) {
            const NotePlace& note = layout.notes[k];
            EXPECT_EQ(note.stem_up, c.up);
            const StaffMark* stem = mark(layout, "plica_" + std::to_string(k + 1));
            ASSERT_NE(stem, nullptr);
            if (c.up) {
                EXPECT_DOUBLE_EQ(stem->box.x + stem->box.w, note.head.x + note.head.w) << "on the head's right";
                EXPECT_DOUBLE_EQ(stem->box.y + stem->box.h, centre_y(note.head));
            } else {
                EXPECT_DOUBLE_EQ(stem->box.x, note.head.x) << "on the head's left";
                EXPECT_DOUBLE_EQ(stem->box.y, centre_y(note.head));
            }
            EXPECT_GE(stem->box.h, reading::staff::stem_length);
        }
    }
}

// The two eighths of a beat split its column in two halves side by side, each a target of
// its own, and one beam joins their stems at the end away from the heads.
TEST(StaffLayout, AnEighthPairSplitsItsBeatAndSharesABeam) {
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high ? "stems down" : "stems up");
        const auto piece = piece_of(Clef::treble, {{on_beat(0), high ? "D5" : "F4"},
                                                   {after_beat(0), high ? "B4" : "G4"},
                                                   {on_beat(1), "G4"}});
        const StaffLayout layout = reading::lay_out_staff(piece);
        const NotePlace& a = layout.notes[0];
        const NotePlace& b = layout.notes[1];
        const NotePlace& quarter = layout.notes[2];
        EXPECT_TRUE(a.eighth && b.eighth);
        EXPECT_FALSE(quarter.eighth);
        EXPECT_EQ(a.beat, b.beat);
        EXPECT_DOUBLE_EQ(a.column.x + a.column.w, b.column.x);
        EXPECT_DOUBLE_EQ(b.column.x + b.column.w, quarter.column.x);
        EXPECT_GE(a.column.w, reading::staff::smallest_target);
        EXPECT_LT(a.column.w, quarter.column.w);
        EXPECT_GT(a.column.w + b.column.w, quarter.column.w);

        const StaffMark* beam = mark(layout, "union_1");
        const StaffMark* sa = mark(layout, "plica_1");
        const StaffMark* sb = mark(layout, "plica_2");
        ASSERT_TRUE(beam && sa && sb);
        EXPECT_EQ(beam->kind, Kind::beam);
        EXPECT_DOUBLE_EQ(beam->box.x, sa->box.x);
        EXPECT_DOUBLE_EQ(beam->box.x + beam->box.w, sb->box.x + sb->box.w);
        for (const StaffMark* stem : {sa, sb}) {
            if (high) {
                EXPECT_DOUBLE_EQ(stem->box.y + stem->box.h, beam->box.y + beam->box.h);
            } else {
                EXPECT_DOUBLE_EQ(stem->box.y, beam->box.y);
            }
        }
        EXPECT_EQ(mark(layout, "union_3"), nullptr) << "a quarter has no beam";
        EXPECT_TRUE(marks_of(layout, Kind::flag).empty()) << "beamed eighths carry no flags";
    }
}

// Ledger lines: one for each line a note stands on or beyond, outside the staff.
TEST(StaffLayout, NotesBeyondTheStaffGetTheirLedgerLines) {
    struct Case {
        Clef clef;
        const char* note;
        std::set<int> ledgers;  // staff steps
    };
    const Case cases[] = {
        {Clef::treble, "A3", {-2, -4}}, {Clef::treble, "B3", {-2}}, {Clef::treble, "C4", {-2}},
        {Clef::treble, "D4", {}},       {Clef::treble, "B4", {}},   {Clef::treble, "G5", {}},
        {Clef::treble, "A5", {10}},     {Clef::treble, "B5", {10}}, {Clef::treble, "C6", {10, 12}},
        {Clef::bass, "E2", {-2}},       {Clef::bass, "F2", {}},     {Clef::bass, "C4", {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const StaffLayout layout = reading::lay_out_staff(piece_of(c.clef, {{on_beat(0), c.note}}));
        std::set<int> found;
        for (const StaffMark* m : marks_of(layout, Kind::ledger_line)) {
            const int step = std::stoi(m->name.substr(std::string("adicional_1_").size()));
            found.insert(step);
            EXPECT_DOUBLE_EQ(centre_y(m->box), reading::step_y(0, step));
            const auto& head = layout.notes[0].head;
            EXPECT_LT(m->box.x, head.x);
            EXPECT_GT(m->box.x + m->box.w, head.x + head.w);
        }
        EXPECT_EQ(found, c.ledgers);
    }
}

// Every beat without a note rests: a whole rest for an empty bar, a half rest for the empty
// first or second half of a bar, quarter rests elsewhere, an eighth rest before an eighth
// written after its beat, which carries a flag.
TEST(StaffLayout, BeatsWithoutNotesRest) {
    const auto piece = piece_of(Clef::treble, {
                                                  {on_beat(0), "G4"},     // bar 1: beats 1 and 2 rest
                                                  {on_beat(3), "A4"},
                                                  {on_beat(4), "G4"},     // bar 2: its second half rests
                                                  {on_beat(5), "A4"},
                                                  {after_beat(12), "B4"}, // bar 4: an eighth after a rest
                                                  {on_beat(13), "A4"},    // then its second half rests
                                              });
    const StaffLayout layout = reading::lay_out_staff(piece);
    const std::string quarter = "\U0001D13D", eighth = "\U0001D13E";
    std::map<std::string, int> count;
    std::vector<int> whole_bars;
    for (const StaffMark* m : marks_of(layout, Kind::rest)) {
        const int line = static_cast<int>(m->box.y / reading::staff::band_height);
        if (m->symbol == quarter) ++count["quarter"];
        else if (m->symbol == eighth) ++count["eighth"];
        else if (m->box.y == reading::step_y(line, 6)) ++count["whole"];  // hangs from the fourth line
        else if (m->box.y + m->box.h == reading::step_y(line, 4)) ++count["half"];  // sits on the middle line
        else ADD_FAILURE() << m->name;
    }
    EXPECT_EQ(count["quarter"], 2);
    EXPECT_EQ(count["half"], 2);
    EXPECT_EQ(count["eighth"], 1);
    EXPECT_EQ(count["whole"], 1 + 12);  // bar 3, and bars 5 to 16
    // The lone eighth, and only it, carries a flag, on its stem's side away from the head.
    const auto flags = marks_of(layout, Kind::flag);
    ASSERT_FALSE(flags.empty());
    const StaffMark* stem = mark(layout, "plica_5");
    ASSERT_NE(stem, nullptr);
    for (const StaffMark* flag : flags) {
        EXPECT_EQ(flag->name.rfind("corchete_5_", 0), 0u) << flag->name;
        EXPECT_GE(flag->box.x, stem->box.x + stem->box.w);
        // At the stem's far end: below the head of this note on the middle line, whose stem goes down.
        EXPECT_GT(flag->box.y, layout.notes[4].head.y + layout.notes[4].head.h);
    }
    EXPECT_TRUE(layout.notes[4].eighth);
    EXPECT_FALSE(layout.notes[4].stem_up);
}

// Bar lines stand between the bars, so no note's column crosses one; each line ends with
// a bar line and the piece with the double bar.
TEST(StaffLayout, BarLinesStandBetweenTheBars) {
    std::vector<std::pair<int, const char*>> targets;
    for (int beat = 0; beat < reading::beats_per_piece; ++beat) {
        targets.push_back({on_beat(beat), "C5"});
        if (beat % 3 == 0) targets.push_back({after_beat(beat), "E4"});
    }
    const StaffLayout layout = reading::lay_out_staff(piece_of(Clef::treble, targets));
    const auto bars = marks_of(layout, Kind::bar_line);
    EXPECT_EQ(bars.size(), 4u * 3 + 3 + 2);
    for (const StaffMark* bar : bars) {
        const int line = static_cast<int>(bar->box.y / reading::staff::band_height);
        EXPECT_DOUBLE_EQ(bar->box.y, reading::step_y(line, 8));
        EXPECT_DOUBLE_EQ(bar->box.h, 4 * reading::staff::line_spacing);
        for (const NotePlace& note : layout.notes) {
            if (note.line != line) continue;
            const bool left = note.column.x + note.column.w <= bar->box.x + bar->box.w / 2;
            const bool right = note.column.x >= bar->box.x + bar->box.w / 2;
            EXPECT_TRUE(left || right) << bar->name << " crosses target " << &note - layout.notes.data() + 1;
            // A note stands left of its bar's closing line, right of its opening one.
            const int bar_in_line = (note.beat % reading::beats_per_line) / reading::staff::beats_per_bar;
            if (bar->name == "barra_" + std::to_string(line + 1) + "_" + std::to_string(bar_in_line + 1)) {
                EXPECT_TRUE(left) << bar->name;
            }
        }
    }
    const StaffMark* thick = mark(layout, "barra_final");
    const StaffMark* thin = mark(layout, "barra_final_fina");
    ASSERT_TRUE(thick && thin);
    EXPECT_GT(thick->box.w, thin->box.w);
    EXPECT_LT(thin->box.x, thick->box.x);
    EXPECT_DOUBLE_EQ(thick->box.x + thick->box.w, reading::staff::right);
}

// Each line opens with the piece's clef; the first also with the time signature, 4 over 4.
TEST(StaffLayout, EveryLineOpensWithItsClefAndTheFirstWithTheTimeSignature) {
    for (const auto& [clef, symbol] : {std::pair{Clef::treble, "\U0001D11E"}, std::pair{Clef::bass, "\U0001D122"}}) {
        const char* note = clef == Clef::treble ? "G4" : "G2";
        const StaffLayout layout = reading::lay_out_staff(piece_of(clef, {{on_beat(0), note}}));
        const auto clefs = marks_of(layout, Kind::clef);
        ASSERT_EQ(clefs.size(), static_cast<std::size_t>(reading::staff::lines));
        for (std::size_t line = 0; line < clefs.size(); ++line) {
            EXPECT_EQ(clefs[line]->symbol, symbol);
            EXPECT_LT(clefs[line]->box.y, reading::staff::band_height * static_cast<double>(line + 1));
            EXPECT_GT(clefs[line]->box.y + clefs[line]->box.h, reading::step_y(static_cast<int>(line), 0));
            EXPECT_LT(clefs[line]->box.x + clefs[line]->box.w, reading::staff::columns_left);
        }
        const auto digits = marks_of(layout, Kind::time_signature);
        ASSERT_EQ(digits.size(), 2u) << "each digit drawn once";
        std::set<double> baselines;
        for (const StaffMark* d : digits) {
            EXPECT_EQ(d->symbol, "4");
            EXPECT_LT(d->box.y + d->box.h, reading::staff::band_height) << "on the first line only";
            EXPECT_GT(d->box.x, clefs[0]->box.x);
            EXPECT_LT(d->box.x + d->box.w, reading::staff::columns_left);
            baselines.insert(d->box.y);
        }
        EXPECT_EQ(baselines.size(), 2u) << "one 4 over the other";
    }
}

// A line shares its width among its beats: equal quarter columns when nothing is split;
// at the most eighths a line holds, every column is still a target a finger can hit.
TEST(StaffLayout, ColumnsStayWideEnoughUpToTheMostSplitBeatsOfALine) {
    for (const int split : {0, 4, reading::most_split_beats_per_line}) {
        SCOPED_TRACE(split);
        std::vector<std::pair<int, const char*>> targets;
        for (int beat = 0; beat < reading::beats_per_line; ++beat) {
            targets.push_back({on_beat(beat), "B4"});
            if (beat < split) targets.push_back({after_beat(beat), "G4"});
        }
        const StaffLayout layout = reading::lay_out_staff(piece_of(Clef::treble, targets));
        double quarter = 0;
        for (const NotePlace& note : layout.notes) {
            EXPECT_GE(note.hit_area.w, reading::staff::smallest_target);
            EXPECT_GE(note.hit_area.x, reading::staff::columns_left);
            EXPECT_LE(note.hit_area.x + note.hit_area.w, reading::staff::columns_right + 1e-9);
            if (!note.eighth) quarter = note.column.w;
        }
        const NotePlace& last = layout.notes.back();
        EXPECT_NEAR(last.column.x + last.column.w, reading::staff::columns_right, 1e-9) << "the line is filled";
        if (split == 0) {
            const double width = reading::staff::columns_right - reading::staff::columns_left;
            EXPECT_NEAR(quarter, width / reading::beats_per_line, 1e-9);
        } else {
            EXPECT_GE(quarter, layout.notes[0].column.w);
        }
    }
}

}  // namespace
