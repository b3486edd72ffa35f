/*
 * Tests how a lesson's written piece is read from JSON into timed notes, then runs the same reader
 * over the pieces of the real lessons. The reading tests take a fresh small_piece(), change
 * something in it and pass it to read(), which turns a refusal into text so that accepted and
 * refused pieces can be checked alike. The PartFrames passed along set how long a measure and the
 * last measure run, and so which notes come too late. Separate tests cover swing, pitch names and
 * chord symbols, which the reader's results also depend on.
 */
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "course/note_sounds.hpp"
#include "lessons/lesson_piece.hpp"
#include "platform/class_registry.hpp"

namespace {

using lessons::Beats;
using lessons::Hand;
using lessons::PartFrames;
using lessons::Piece;
using lessons::PieceNote;
using nlohmann::json;

// Two measures a part, 4/4 on a 48-frame grid; the last measures run a full 48 frames.
json small_piece() {
    // Part C leaves one hand empty in each measure, which is allowed because each hand still plays
    // somewhere in the part; the rows that silence a hand work by emptying its single measure.
    // Each call parses a new object, so a test may change its copy freely.
    return json::parse(R"({
        "meter": "4/4", "swing": false,
        "part_a": [
            {"chords": "C", "right": "0:C4:1 1:E4+G4:0.5 1.5:G4:1/2:40", "left": "0:C3:2 2:G2:2"},
            {"chords": "F G7", "right": "0:F4:1+1/3 1+1/3:A4:2/3 2:B4:0.125:110", "left": "0:F2:2 2:G2:2"}],
        "part_c": [
            {"chords": "Am", "right": "0:A4:4", "left": ""},
            {"chords": "Dm7 G7/B", "right": "", "left": "0:D3:2 2:B2:2:60"}]})");
}

// In order: the number of measures, the frames in a measure, and the frames from the start of the
// last measure to the loop.
const PartFrames two_measures{2, 48, 48};

// The piece, or the one line that refuses it.
struct Reading {
    // A piece comes with an empty error and a refusal with no piece, so the tests check this
    // before they dereference it.
    std::optional<Piece> piece;
    std::string error;
};

Reading read(const json& piece, PartFrames a = two_measures, PartFrames c = two_measures) {
    // Only PackageFormatError counts as a refusal; any other exception leaves this function and
    // fails the test that called it.
    try {
        return {lessons::read_piece(course::DataObject(piece, "piece"), a, c), ""};
    } catch (const platform::PackageFormatError& e) {
        return {std::nullopt, e.what()};
    }
}

TEST(LessonPiece, ReadsEveryNoteOfBothHandsExactly) {
    const auto reading = read(small_piece());
    ASSERT_TRUE(reading.piece) << reading.error;
    const Piece& p = *reading.piece;
    EXPECT_EQ(p.beats_per_measure, 4);
    EXPECT_EQ(p.beat_unit, 4);
    EXPECT_FALSE(p.swing);
    ASSERT_EQ(p.part_a.size(), 2u);
    ASSERT_EQ(p.part_c.size(), 2u);
    EXPECT_EQ(p.part_a[1].chords, (std::vector<std::string>{"F", "G7"}));
    EXPECT_EQ(p.part_c[1].chords, (std::vector<std::string>{"Dm7", "G7/B"}));

    struct Expected {
        int key;
        Beats start, length;
        int velocity;
        Hand hand;
    };
    // Order counts: the right hand's notes come first and the left hand's after them, even where
    // the left starts earlier. On a size mismatch the assertion returns from the lambda, which
    // keeps the indexing below in range.
    const auto check = [](const std::vector<PieceNote>& got, const std::vector<Expected>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].key, want[i].key);
            EXPECT_EQ(got[i].start, want[i].start);
            EXPECT_EQ(got[i].length, want[i].length);
            EXPECT_EQ(got[i].velocity, want[i].velocity);
            EXPECT_EQ(got[i].hand, want[i].hand);
        }
    };
    // A chord token strikes one note per pitch; unwritten velocities are the hand's own.
    check(p.part_a[0].notes, {{60, Beats(0), Beats(1), 90, Hand::right},
                              {64, Beats(1), Beats(1, 2), 90, Hand::right},
                              {67, Beats(1), Beats(1, 2), 90, Hand::right},
                              {67, Beats(3, 2), Beats(1, 2), 40, Hand::right},
                              {48, Beats(0), Beats(2), 80, Hand::left},
                              {43, Beats(2), Beats(2), 80, Hand::left}});
    // Triplet fractions stay exact; a mixed number is its whole beats plus its fraction.
    check(p.part_a[1].notes, {{65, Beats(0), Beats(4, 3), 90, Hand::right},
                              {69, Beats(4, 3), Beats(2, 3), 90, Hand::right},
                              {71, Beats(2), Beats(1, 8), 110, Hand::right},
                              {41, Beats(0), Beats(2), 80, Hand::left},
                              {43, Beats(2), Beats(2), 80, Hand::left}});
    // The empty right hand adds nothing, so the list holds the left hand's notes alone.
    check(p.part_c[1].notes, {{50, Beats(0), Beats(2), 80, Hand::left}, {47, Beats(2), Beats(2), 60, Hand::left}});
}

TEST(LessonPiece, ReadsEachMeterAsItsBeatsAndBeatUnit) {
    struct Row {
        const char* meter;
        int beats, unit;
    };
    for (const Row& row : {Row{"2/4", 2, 4}, Row{"3/4", 3, 4}, Row{"4/4", 4, 4}, Row{"6/8", 6, 8}, Row{"12/8", 12, 8}}) {
        json piece = small_piece();
        piece["meter"] = row.meter;
        // Both hands are rewritten so that neither is silent, and the later note ends at beat 1 +
        // 1 = 2, the full length of the shortest meter, 2/4.
        for (const char* part : {"part_a", "part_c"})
            for (json& measure : piece[part]) {  // notes that fit every meter
                measure["right"] = "0:C4:1";
                measure["left"] = "1:C3:1";
            }
        const auto reading = read(piece);
        ASSERT_TRUE(reading.piece) << row.meter << ": " << reading.error;
        EXPECT_EQ(reading.piece->beats_per_measure, row.beats) << row.meter;
        EXPECT_EQ(reading.piece->beat_unit, row.unit) << row.meter;
    }
}

// Each broken piece is refused with one line naming the part, measure, hand and token.
TEST(LessonPiece, RefusesBrokenPiecesWithOneLineNamingWhere) {
    struct Row {
        const char* what;
        // Applied to a fresh copy of the piece, so the rows do not affect one another.
        std::function<void(json&)> spoil;
        // This is searched for inside the error, so a row may leave out the place at the front or
        // the end of the line.
        const char* message;
    };
    // Makes a function that replaces the right hand of part A's first measure. The inner lambda
    // copies the pointer, which stays valid after right_a1 returns because the rows pass string
    // literals.
    const auto right_a1 = [](const char* notes) { return [notes](json& p) { p["part_a"][0]["right"] = notes; }; };
    const Row rows[] = {
        {"not an object", [](json& p) { p = json::array(); }, "piece: is not an object"},
        {"unknown key", [](json& p) { p["tempo"] = 120; }, "piece.tempo: is not a key of \"piece\""},
        {"missing key", [](json& p) { p.erase("swing"); }, "piece.swing: is missing"},
        {"meter off the list", [](json& p) { p["meter"] = "5/4"; }, "piece.meter: \"5/4\" is not 2/4, 3/4, 4/4, 6/8 or 12/8"},
        {"swing not a flag", [](json& p) { p["swing"] = "yes"; }, "piece.swing: is neither true nor false"},
        {"swing in 6/8",
         [](json& p) {
             p["meter"] = "6/8";
             p["swing"] = true;
         },
         "piece.swing: swing is for meters of quarters, not 6/8"},
        {"part not a list", [](json& p) { p["part_c"] = json::object(); }, "piece.part_c: is not a list"},
        {"one measure too few", [](json& p) { p["part_c"].erase(1); }, "piece.part_c: holds 1 entries, not 2"},
        {"one measure too many", [](json& p) { p["part_a"].push_back(p["part_a"][0]); },
         "piece.part_a: holds 3 entries, not 2"},
        {"measure not an object", [](json& p) { p["part_a"][1] = "C"; }, "piece.part_a[1]: is not an object"},
        {"unknown measure key", [](json& p) { p["part_c"][0]["bass"] = ""; }, "piece.part_c[0].bass: is not a key of \"piece.part_c[0]\""},
        {"missing hand", [](json& p) { p["part_a"][1].erase("left"); }, "piece.part_a[1].left: is missing"},
        {"hand not a text", [](json& p) { p["part_a"][0]["right"] = 60; }, "piece.part_a[0].right: is not a text"},
        {"unknown chord quality", [](json& p) { p["part_a"][1]["chords"] = "F Gx7"; },
         "piece.part_a[1].chords: \"Gx7\" in \"F Gx7\" is not a chord symbol"},
        {"three chords", [](json& p) { p["part_a"][0]["chords"] = "C F G"; },
         "piece.part_a[0].chords: \"C F G\" are not one or two symbols joined by one space"},
        {"two spaces between chords", [](json& p) { p["part_a"][0]["chords"] = "C  G"; },
         "piece.part_a[0].chords: \"C  G\" are not one or two symbols joined by one space"},
        {"no chord", [](json& p) { p["part_c"][0]["chords"] = ""; }, "piece.part_c[0].chords: \"\" are not one or two symbols joined by one space"},
        {"token with two fields", right_a1("0:C4"),
         "piece.part_a[0].right: token \"0:C4\" is not START:PITCHES:LENGTH or START:PITCHES:LENGTH:VELOCITY"},
        {"token with five fields", right_a1("0:C4:1:90:1"), "token \"0:C4:1:90:1\" is not START:PITCHES:LENGTH"},
        {"start not a number", right_a1("a:C4:1"), "piece.part_a[0].right: token \"a:C4:1\" has no start in beats"},
        {"start with four places", right_a1("0.1234:C4:1"), "token \"0.1234:C4:1\" has no start in beats"},
        {"start without its whole beats", right_a1(".5:C4:1"), "token \".5:C4:1\" has no start in beats"},
        {"negative start", right_a1("-1:C4:1"), "token \"-1:C4:1\" has no start in beats"},
        {"fraction over 0", right_a1("0:C4:1/0"), "token \"0:C4:1/0\" has no length in beats"},
        {"mixed number without a fraction", right_a1("1+1:C4:1"), "token \"1+1:C4:1\" has no start in beats"},
        {"no such letter", right_a1("0:H4:1"), "piece.part_a[0].right: token \"0:H4:1\" has no pitch \"H4\""},
        {"pitch without octave", right_a1("0:C4+E:1"), "token \"0:C4+E:1\" has no pitch \"E\""},
        {"velocity 0", right_a1("0:C4:1:0"), "token \"0:C4:1:0\" has a velocity outside 1 to 127"},
        {"velocity 128", right_a1("0:C4:1:128"), "token \"0:C4:1:128\" has a velocity outside 1 to 127"},
        {"no length", right_a1("0:C4:0"), "piece.part_a[0].right: token \"0:C4:0\" lasts no time"},
        {"ends after the measure", [](json& p) { p["part_c"][0]["right"] = "3:A4:1.5"; },
         "piece.part_c[0].right: token \"3:A4:1.5\" ends after the measure's 4 beats"},
        {"starts after the measure", [](json& p) { p["part_a"][1]["left"] = "4:F2:1"; },
         "piece.part_a[1].left: token \"4:F2:1\" ends after the measure's 4 beats"},
        {"below the piano", [](json& p) { p["part_a"][1]["left"] = "0:G#0:1"; },
         "piece.part_a[1].left: token \"0:G#0:1\" has pitch G#0 outside the piano, A0 to C8"},
        {"above the piano", right_a1("0:C8+C#8:1"), "token \"0:C8+C#8:1\" has pitch C#8 outside the piano, A0 to C8"},
        {"a hand silent in a part", [](json& p) { p["part_c"][1]["left"] = ""; }, "piece.part_c: the left hand has no note"},
        {"the other hand silent", [](json& p) { p["part_c"][0]["right"] = ""; }, "piece.part_c: the right hand has no note"},
        {"more sounds on one frame than the piano has keys",
         [](json& p) {
             // The right hand strikes all 88 keys at beat 0 and the left adds C3 at the same
             // moment. That makes 89 sounds although C3 is already in the chord, so the limit
             // counts strikes and not different keys.
             std::string chord;
             for (int key = course::lowest_piano_key; key <= course::highest_piano_key; ++key)
                 chord += (chord.empty() ? "" : "+") + course::pitch_name(key);
             p["part_a"][0]["right"] = "0:" + chord + ":1";
             p["part_a"][0]["left"] = "0:C3:1";
         },
         "piece.part_a[0]: starts more than 88 sounds on one frame (at beat 0)"},
    };
    for (const Row& row : rows) {
        json piece = small_piece();
        row.spoil(piece);
        const auto reading = read(piece);
        EXPECT_FALSE(reading.piece) << row.what;
        EXPECT_NE(reading.error.find(row.message), std::string::npos) << row.what << ": " << reading.error;
        EXPECT_EQ(reading.error.find('\n'), std::string::npos) << row.what;
    }
}

// A hand plays at most 128 notes in a measure: far beyond any piece, and a measure of tens of
// thousands of notes would stall the player, which looks at a measure's notes every frame.
TEST(LessonPiece, AHandPlaysAtMost128NotesInAMeasure) {
    for (const int notes : {128, 129}) {
        SCOPED_TRACE(notes);
        std::string hand;
        // Starts are 1/64 beat apart. The 129th note starts at 128/64 = 2 and ends at 2 + 1/64,
        // well inside the 4 beats, so only the count can cause the refusal.
        for (int i = 0; i < notes; ++i) hand += (hand.empty() ? "" : " ") + std::to_string(i) + "/64:C4:1/64";
        json piece = small_piece();
        piece["part_a"][1]["left"] = hand;
        const auto reading = read(piece);
        if (notes == 128) {
            ASSERT_TRUE(reading.piece) << reading.error;
            // The 3 are the right hand's notes in this measure, which do not use up the left
            // hand's allowance.
            EXPECT_EQ(reading.piece->part_a[1].notes.size(), 3u + 128u);
        } else {
            EXPECT_EQ(reading.error, "piece.part_a[1].left: holds more than the 128 notes a hand may play in a measure");
        }
    }
}

// The last measure of a part sounds only up to the loop frame: a note there must start
// before it, where swing has moved it. On a 48-frame grid in 4/4 a beat is 12 frames.
TEST(LessonPiece, NotesOfALastMeasureStartBeforeTheLoopFrame) {
    struct Row {
        // Frames from the start of the last measure to the loop; the grid stays at 48 frames a
        // measure whatever this says.
        int last_frames;
        bool swing;
        const char* start;
        bool accepted;
    };
    // A start is accepted when its played beat times 12 is below last_frames. 2+2/3 gives 32,
    // below 36, while 3 gives exactly 36 and is refused.
    const Row rows[] = {
        {45, false, "3.5", true},     // 42 frames in, 3 before the loop
        {45, false, "3.75", false},   // at the loop frame itself
        {45, true, "3.5", true},      // swung to 3 + 2/3: 44 frames in
        {43, false, "3.5", true},     // 42 frames in
        {43, true, "3.5", false},     // swung to 44 frames in, after the loop at 43
        {43, true, "3.25", true},     // a sixteenth does not swing
        {36, false, "2+2/3", true},   // 32 frames in
        {36, false, "3", false},      // a last measure three beats long
        {53, false, "3.75", true},    // a longer last measure holds every beat
    };
    for (const Row& row : rows) {
        json piece = small_piece();
        piece["swing"] = row.swing;
        // The left hand strikes at beats 0 and 2 in this measure, so no sixteenth in beat 3 keeps
        // the eighth at 3.5 from swinging.
        piece["part_c"][1]["right"] = std::string(row.start) + ":C5:0.25";
        // Part A keeps its full 48 frames, so the shorter last measure bears on part C alone.
        const auto reading = read(piece, two_measures, {2, 48, row.last_frames});
        EXPECT_EQ(bool(reading.piece), row.accepted) << row.last_frames << " " << row.swing << " " << row.start;
        if (!row.accepted) {
            EXPECT_NE(reading.error.find("piece.part_c[1].right: token \"" + std::string(row.start) +
                                         ":C5:0.25\" starts at or after the loop frame"),
                      std::string::npos)
                << reading.error;
        }
    }
    // Only the last measure is cut short: the same note in measure 1 is inside its measure.
    json piece = small_piece();
    // This starts 3.75 * 12 = 45 frames in, past the 40 allowed to the last measure, and must
    // still be accepted. The last measure's own notes start at frames 0 and 24 and fit.
    piece["part_c"][0]["right"] = "3.75:C5:0.25";
    EXPECT_TRUE(read(piece, two_measures, {2, 48, 40}).piece);
}

// Swing moves the off-beat eighth of a beat to its last triplet, and nothing else: a beat in
// which either hand strikes a sixteenth keeps its eighth straight, so a written run of
// sixteenths stays even.
TEST(LessonPiece, SwingMovesOnlyOffBeatEighths) {
    // Only the start varies; key, length, velocity and hand are the same in each note.
    const auto note_at = [](Beats start) { return lessons::PieceNote{60, start, Beats(1, 4), 90, lessons::Hand::left}; };
    const std::vector<lessons::PieceNote> eighths = {note_at(Beats(0)), note_at(Beats(1, 2)), note_at(Beats(7, 2))};
    // Sixteenths on beat 1 (by the other hand) and beat 3; beat 0 holds only eighths.
    const std::vector<lessons::PieceNote> sixteenths = {note_at(Beats(0)), note_at(Beats(1, 2)), note_at(Beats(5, 4)),
                                                        note_at(Beats(3)), note_at(Beats(13, 4)), note_at(Beats(7, 2))};
    struct Row {
        Beats written, swung;
        const std::vector<lessons::PieceNote>* measure;
    };
    // The off-beat eighth moves from 1/2 to 2/3 of its beat, so 7/2 becomes 3 + 2/3 = 11/3. In the
    // sixteenths measure 1/2 still swings, because beat 0 has no sixteenth, but 3/2 stays because
    // of the note at 5/4, and 7/2 because of the one at 13/4.
    const Row rows[] = {{Beats(0), Beats(0), &eighths},          {Beats(1, 2), Beats(2, 3), &eighths},
                        {Beats(7, 2), Beats(11, 3), &eighths},   {Beats(1, 4), Beats(1, 4), &eighths},
                        {Beats(3, 4), Beats(3, 4), &eighths},    {Beats(1, 3), Beats(1, 3), &eighths},
                        {Beats(2), Beats(2), &eighths},          {Beats(1, 2), Beats(2, 3), &sixteenths},
                        {Beats(3, 2), Beats(3, 2), &sixteenths}, {Beats(7, 2), Beats(7, 2), &sixteenths},
                        {Beats(13, 4), Beats(13, 4), &sixteenths}};
    for (const Row& row : rows) {
        EXPECT_EQ(lessons::played_start(row.written, true, *row.measure), row.swung) << row.written.value();
        // With swing off each start must come back unchanged, whatever the measure holds.
        EXPECT_EQ(lessons::played_start(row.written, false, *row.measure), row.written) << row.written.value();
    }
}

TEST(LessonPiece, NamesPitchesWithSharps) {
    // Keys rise by one per semitone and the octave number changes at C, so 59 is B3 and 60 is C4.
    // The first and last rows are the two ends of the piano.
    const std::pair<int, const char*> rows[] = {{21, "A0"},  {22, "A#0"}, {59, "B3"}, {60, "C4"},
                                                {61, "C#4"}, {66, "F#4"}, {70, "A#4"}, {108, "C8"}};
    for (const auto& [key, name] : rows) EXPECT_EQ(course::pitch_name(key), name) << key;
}

// Every key of the piano, written by its name, reads back as the same key; flats and
// sharps across an octave's edge land where they should.
TEST(LessonPiece, ReadsBackEveryPianoKeyByItsName) {
    std::string chord;
    for (int key = course::lowest_piano_key; key <= course::highest_piano_key; ++key)
        chord += (chord.empty() ? "" : "+") + course::pitch_name(key);
    json piece = small_piece();
    // The first token strikes all 88 keys while the left hand rests, which just meets the limit on
    // one frame. In the second an accidental shifts the key but not the written octave: Cb4 is 60
    // - 1 = 59, and B#3 is 59 + 1 = 60.
    piece["part_c"][0]["right"] = "0:" + chord + ":1 1:Cb4+B#3+Bb2+E#4+Fb4:1";
    const auto reading = read(piece);
    ASSERT_TRUE(reading.piece) << reading.error;
    // Notes keep the order in which they are written, so the keys can be compared as a list
    // without sorting.
    std::vector<int> keys;
    for (const PieceNote& n : reading.piece->part_c[0].notes)
        if (n.hand == Hand::right) keys.push_back(n.key);
    std::vector<int> expected;
    // Plain numbers stand here instead of the course constants, so a change to either end of the
    // range makes the test fail.
    for (int key = 21; key <= 108; ++key) expected.push_back(key);
    for (int key : {59, 60, 46, 65, 64}) expected.push_back(key);
    EXPECT_EQ(keys, expected);
}

TEST(LessonPiece, KnowsItsChordSymbols) {
    // A slash can belong to the quality or bring in a bass note; D6/9/F# has both, the quality 6/9
    // over F#.
    for (const char* good : {"C", "Am", "F#m7", "Bb13", "Ebmaj7", "G7/B", "C/E", "Db6/9", "D6/9/F#", "E7#9",
                             "Abm7b5", "Bdim7", "Gsus4", "A7sus4", "F5", "Cmaj9", "Dm11", "Ebadd9", "Cm6", "G7b9"})
        EXPECT_TRUE(lessons::is_chord_symbol(good)) << good;
    // Among these are a lower-case root, a double accidental, a slash followed by nothing or by
    // more than a note, and a stray space at either end.
    for (const char* bad : {"", "H", "c", "Cx", "C#b", "CM7", "Cmin", "C7/", "C/H", "C/Em", "Bb13 ", " C", "C//E", "7"})
        EXPECT_FALSE(lessons::is_chord_symbol(bad)) << bad;
    // Every quality of the list makes a symbol on any root.
    for (std::string_view q : lessons::chord_qualities()) EXPECT_TRUE(lessons::is_chord_symbol("F#" + std::string(q))) << q;
}

// ---- the lessons' own pieces ----

struct LessonFile {
    std::string path;
    json file;
};

std::vector<LessonFile> lesson_files() {
    const std::pair<const char*, int> styles[] = {{"rock", 15}, {"blues", 15}, {"funk", 15},
                                                  {"latin", 15}, {"jazz", 5},  {"fusion", 5}};
    std::vector<LessonFile> out;
    for (const auto& [style, count] : styles)
        for (int k = 1; k <= count; ++k) {
            const std::string path = "lecciones/" + std::string(style) + std::to_string(k);
            std::ifstream in(std::string(PIANO_SOURCE_PACKAGES_DIR) + "/" + path + ".json");
            // A missing file throws and so fails the test; skipping it would let the checks pass
            // on fewer lessons.
            if (!in) throw std::runtime_error("no package file " + path);
            out.push_back({path, json::parse(in)});
        }
    return out;
}

// Takes the measure length from measures 2 and 3, because measure 1 may lie off the grid. For part
// A of blues1, with starts 95, 144, 192 up to 432 and the loop at 479, this gives 8 measures of 48
// frames and a last one of 47. The part must have at least three measures, since the entries are
// indexed without a check.
PartFrames frames_of(const json& part) {
    const auto starts = part.at("measure_starts").get<std::vector<int>>();
    return {starts.size(), starts[2] - starts[1], part.at("loop_frame").get<int>() - starts.back()};
}

// Drops the folder and the trailing digits, so lecciones/blues15 becomes blues. The path must
// begin with lecciones/, because that many characters are cut off without being compared.
std::string style_of(const std::string& path) {
    std::string s = path.substr(std::string("lecciones/").size());
    while (!s.empty() && s.back() >= '0' && s.back() <= '9') s.pop_back();
    return s;
}

TEST(LessonPieces, EveryLessonCarriesAPieceThatPassesEveryCheck) {
    for (const LessonFile& lesson : lesson_files()) {
        SCOPED_TRACE(lesson.path);
        const json& data = lesson.file.at("data");
        ASSERT_TRUE(data.contains("piece"));
        // The lesson's own frames go to the reader, so the loop-frame rule is checked against the
        // real length of each part's last measure.
        const PartFrames a = frames_of(data.at("part_a"));
        const PartFrames c = frames_of(data.at("part_c"));
        const auto reading = read(data.at("piece"), a, c);
        ASSERT_TRUE(reading.piece) << reading.error;
        const Piece& p = *reading.piece;

        // The felt beat (the quarter in x/4, the dotted quarter in x/8) lies between 60
        // and 160 a minute at 24 frames a second.
        const int felt_beats = p.beat_unit == 4 ? p.beats_per_measure : p.beats_per_measure / 3;
        // Four felt beats in a measure of 48 frames take 2 seconds, which is 4 * 24 * 60 / 48 =
        // 120 a minute. A shorter measure means a faster tempo.
        const double per_minute = felt_beats * 24.0 * 60.0 / a.measure_length;
        EXPECT_GE(per_minute, 60.0);
        EXPECT_LE(per_minute, 160.0);

        // Every measure sounds, and no part stands on one measure: at least half of each
        // part's measures differ from all the others.
        for (const char* part : {"part_a", "part_c"}) {
            const json& measures = data.at("piece").at(part);
            std::set<std::string> different;
            for (std::size_t k = 0; k < measures.size(); ++k) {
                // One hand may rest for a whole measure, but not both.
                EXPECT_FALSE(measures[k].at("right") == "" && measures[k].at("left") == "") << part << " " << k + 1;
                // The chords are left out, so the same notes under another symbol count as a
                // repeat. The bar keeps the hands apart, so a line moved from one hand to the
                // other counts as different.
                different.insert(measures[k].at("right").get<std::string>() + "|" + measures[k].at("left").get<std::string>());
            }
            // Doubling the count avoids the rounding of a halved size: 8 measures need 4 different
            // ones, and 9 would need 5.
            EXPECT_GE(different.size() * 2, measures.size()) << part;
        }
    }
}

TEST(LessonPieces, NoTwoLessonsOfAStyleShareTheirPartA) {
    std::map<std::string, std::string> first_with;  // style and part A -> the lesson that has it
    for (const LessonFile& lesson : lesson_files()) {
        // dump() writes object keys in sorted order, so equal parts give equal text however their
        // files order the keys. With the style in front, lessons of different styles may share a
        // part A.
        const std::string key = style_of(lesson.path) + " " + lesson.file.at("data").at("piece").at("part_a").dump();
        // emplace leaves an existing entry alone, so on a clash at still points to the earlier
        // lesson, which the message then names.
        const auto [at, fresh] = first_with.emplace(key, lesson.path);
        EXPECT_TRUE(fresh) << lesson.path << " has the part A of " << at->second;
    }
}

}  // namespace
