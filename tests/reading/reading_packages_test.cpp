// Every reading package file of the course loads and keeps the rules of a piece record.

#include <gtest/gtest.h>

#include <algorithm>

#include "reading_fixture.hpp"

namespace {

using reading_test::ReadingFixture;

struct PackageCase {
    std::string path;
    reading::Clef clef;
    int number;
};

// Thirty treble and twenty bass pieces make 50 cases. A bass path has `fa` before the number, so
// number 7 gives leer/piano.7 and leer/piano.fa7.
std::vector<PackageCase> every_reading_package() {
    std::vector<PackageCase> out;
    for (int n = 1; n <= 30; ++n) out.push_back({"leer/piano." + std::to_string(n), reading::Clef::treble, n});
    for (int n = 1; n <= 20; ++n) out.push_back({"leer/piano.fa" + std::to_string(n), reading::Clef::bass, n});
    return out;
}

class EveryReadingPackage : public ReadingFixture, public ::testing::WithParamInterface<PackageCase> {};

TEST_P(EveryReadingPackage, LoadsAndKeepsTheRules) {
    const PackageCase& c = GetParam();
    auto& root = load(c.path);
    const auto& piece = root.piece();
    EXPECT_EQ(piece.clef, c.clef);
    EXPECT_EQ(piece.number, c.number);
    const int n = static_cast<int>(piece.number_of_targets());
    // Dividing whole hundredths by 100.0 gives the same double as the decimal in the file, so
    // exact equality works: 63 targets give 159 and 1.59.
    EXPECT_EQ(piece.score_step, reading::score_step_hundredths(n) / 100.0);
    EXPECT_EQ(piece.arming_frames.front(), 39);
    for (std::size_t k = 1; k < piece.arming_frames.size(); ++k) {
        // Strictly rising frames rule out two targets on one frame. The grid is 8 frames, half a
        // beat of 16.
        EXPECT_GT(piece.arming_frames[k], piece.arming_frames[k - 1]);
        EXPECT_EQ((piece.arming_frames[k] - 39) % 8, 0);
    }
    // The root stops by itself at the end frame, so a target with a later frame would not arm in a
    // normal run.
    EXPECT_LT(piece.arming_frames.back(), reading::ReadingRoot::end_frame);
    // One hit on every target takes the score just above 100; one hit fewer stays below.
    double sum = 0;
    // Adds the step n - 1 times: with 63 targets 62 * 1.59 = 98.58, and one more hit makes 100.17.
    // A piece of 80 targets would fail the strict check below, as 80 * 1.25 is exactly 100.
    for (int k = 1; k < n; ++k) sum += piece.score_step;
    EXPECT_LT(sum, 100);
    EXPECT_GT(sum + piece.score_step, 100);
    // The root stands at its start screen with every target present, the last one by its name.
    EXPECT_EQ(root.current_frame(), 1);
    EXPECT_FALSE(root.playing());
    EXPECT_TRUE(exists("root/" + reading::target_name(static_cast<std::size_t>(n))));
    EXPECT_FALSE(exists("root/" + reading::target_name(static_cast<std::size_t>(n) + 1)));
    // A package file says where its data comes from.
    EXPECT_FALSE(reading_test::read_package(c.path).value("note", "").empty());
}

// Every note of every piece is a target a finger can hit: a hit area of at least 44 x 44
// around its head, in its own column of its own line, overlapping no other; its name, once
// shown, has the column's width under the staff.
TEST_P(EveryReadingPackage, EveryNoteIsATargetAFingerCanHit) {
    auto& root = load(GetParam().path);
    const auto& layout = root.layout();
    // The layout's boxes are relative to the staff area, while hit_area() and head_box() give
    // places on the root, so a comparison between the two adds the area's corner.
    const auto area = reading::ReadingRoot::staff_area;
    const std::size_t n = root.piece().number_of_targets();
    ASSERT_EQ(layout.notes.size(), n);
    for (std::size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(k + 1);
        const auto a = root.hit_area(k);
        const auto head = root.head_box(k);
        const auto& note = layout.notes[k];
        const auto& target = object("root/" + reading::target_name(k + 1));
        EXPECT_EQ(target.box().x, a.x);
        EXPECT_EQ(target.box().y, a.y);
        EXPECT_GE(a.w, 44);
        EXPECT_GE(a.h, 44);
        EXPECT_NEAR(head.x + head.w / 2, a.x + a.w / 2, 1e-9);
        EXPECT_NEAR(head.y + head.h / 2, a.y + a.h / 2, 1e-9);
        EXPECT_GE(a.y, area.y + note.column.y);
        EXPECT_LE(a.y + a.h, area.y + note.column.y + note.column.h);
        EXPECT_GE(note.name.w, 44);
        EXPECT_GE(note.name.y, note.head.y + note.head.h);
        EXPECT_LE(note.name.y + note.name.h, note.column.y + note.column.h);
        for (std::size_t j = k + 1; j < n; ++j) {
            const auto b = root.hit_area(j);
            // Two boxes are apart when one ends before the other begins, in x or in y. The 1e-9
            // lets neighbouring columns touch although their computed edges may differ in the last
            // bits.
            const bool apart = a.x + a.w <= b.x + 1e-9 || b.x + b.w <= a.x + 1e-9 || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << "overlaps target " << j + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Leer, EveryReadingPackage, ::testing::ValuesIn(every_reading_package()),
                         [](const auto& info) {
                             // Drops the five characters of `leer/` and turns the dot into an
                             // underscore, since GoogleTest accepts letters, digits and
                             // underscores in these names: leer/piano.fa7 becomes piano_fa7.
                             std::string name = info.param.path.substr(5);
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

// The five pieces whose records the course fixes, as they must stand in their files.
struct GivenRecord {
    std::string path;
    int targets;
    double step;
    int last_frame;
    // Beats, counted from 0, that hold two targets instead of one. Beat b arms at 39 + 16 * b and
    // again 8 frames later, so beat 7 gives 151 and 159.
    std::vector<int> eighth_pair_beats;
};

// Seventeen split beats on top of 64 whole ones make piece 10's 81 targets.
const std::vector<int> pairs_10 = {7, 11, 14, 20, 28, 31, 33, 34, 37, 42, 43, 45, 48, 49, 55, 59, 62};

std::vector<GivenRecord> given_records() {
    auto pairs_18 = pairs_10;
    // Splitting the last beat, 63, adds an 82nd target at 1047 + 8 = 1055.
    pairs_18.push_back(63);
    return {
        {"leer/piano.1", 63, 1.59, 1031, {}},
        {"leer/piano.10", 81, 1.24, 1047, pairs_10},
        {"leer/piano.11", 79, 1.27, 1047, {7, 15, 19, 23, 27, 31, 33, 35, 39, 43, 45, 46, 47, 49, 57}},
        {"leer/piano.15", 64, 1.57, 1047, {}},
        {"leer/piano.18", 82, 1.22, 1055, pairs_18},
    };
}

TEST_F(ReadingFixture, GivenPiecesCarryTheirRecordsExactly) {
    for (const auto& g : given_records()) {
        SCOPED_TRACE(g.path);
        const auto data = reading_test::read_package(g.path).at("data");
        const auto piece = reading::parse_reading_piece(data, g.path);
        EXPECT_EQ(static_cast<int>(piece.number_of_targets()), g.targets);
        EXPECT_EQ(piece.score_step, g.step);
        EXPECT_EQ(piece.arming_frames.back(), g.last_frame);
        // Beat 63 arms at 39 + 63 * 16 = 1047, and 1055 is its second half. Piece 1 ends at 1031,
        // which is beat 62.
        const int last_beat = g.last_frame >= 1047 ? 63 : 62;
        EXPECT_EQ(piece.arming_frames, reading::expand_arming_list(last_beat, g.eighth_pair_beats));
    }
}

// The targets of the given pieces by name and arming frame as the loaded root arms them:
// both halves of every eighth pair, the jump from clip_50 to clip_57 and the last target.
TEST_F(ReadingFixture, GivenPiecesArmEachNamedTargetAtItsFrame) {
    using Armed = std::vector<std::pair<int, int>>;  // {target number, arming frame}
    // Hides the beat list of the same name above: these are pairs of target number and frame. The
    // 51st target is called clip_57, so numbers past 50 run 6 ahead of the position, and 87 is the
    // 81st target.
    const Armed pairs_10 = {{8, 151},  {9, 159},  {13, 215}, {14, 223}, {17, 263}, {18, 271}, {24, 359}, {25, 367},
                            {33, 487}, {34, 495}, {37, 535}, {38, 543}, {40, 567}, {41, 575}, {42, 583}, {43, 591},
                            {44, 599}, {46, 631}, {47, 639}, {50, 679}, {57, 695}, {58, 711}, {59, 719}, {60, 727},
                            {61, 735}, {63, 759}, {64, 767}, {67, 807}, {68, 815}, {69, 823}, {70, 831}, {76, 919},
                            {77, 927}, {81, 983}, {82, 991}, {85, 1031}, {86, 1039}, {87, 1047}};
    Armed pairs_18 = pairs_10;
    pairs_18.push_back({88, 1055});
    const std::vector<std::pair<std::string, Armed>> cases = {
        {"leer/piano.1", {{1, 39}, {50, 823}, {57, 839}, {69, 1031}}},
        {"leer/piano.10", pairs_10},
        {"leer/piano.11", {{8, 151},  {9, 159},  {17, 279}, {18, 287}, {22, 343}, {23, 351}, {27, 407}, {28, 415},
                           {32, 471}, {33, 479}, {37, 535}, {38, 543}, {40, 567}, {41, 575}, {43, 599}, {44, 607},
                           {48, 663}, {49, 671}, {50, 679}, {57, 695}, {59, 727}, {60, 735}, {62, 759}, {63, 767},
                           {64, 775}, {65, 783}, {66, 791}, {67, 799}, {69, 823}, {70, 831}, {78, 951}, {79, 959},
                           {85, 1047}}},
        {"leer/piano.15", {{1, 39}, {50, 823}, {57, 839}, {70, 1047}}},
        {"leer/piano.18", pairs_18},
    };
    for (const auto& [path, armed] : cases) {
        SCOPED_TRACE(path);
        // Another load puts a second child named `root` on the stage, so the previous one leaves
        // first. On the first pass there is none yet.
        if (root) root->remove_from_parent();
        const auto& targets = load(path).rules().targets;
        for (const auto& [number, frame] : armed) {
            // The name is built from the number here and not by target_name(), so an error in that
            // function's jump would show up.
            const std::string name = "clip_" + std::to_string(number);
            const auto it = std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.name == name; });
            ASSERT_NE(it, targets.end()) << name;
            EXPECT_EQ(it->arming_frame, frame) << name;
        }
        // This needs each list above to end with its piece's last target.
        EXPECT_EQ(targets.back().name, "clip_" + std::to_string(armed.back().first));
    }
}

TEST(GivenPieces, Piece18EqualsPiece10UpToItsLastPairAndPiece1IsPiece15WithoutBeat63) {
    const auto p1 = reading::parse_reading_piece(reading_test::read_package("leer/piano.1").at("data"), "leer/piano.1");
    const auto p10 = reading::parse_reading_piece(reading_test::read_package("leer/piano.10").at("data"), "leer/piano.10");
    const auto p15 = reading::parse_reading_piece(reading_test::read_package("leer/piano.15").at("data"), "leer/piano.15");
    const auto p18 = reading::parse_reading_piece(reading_test::read_package("leer/piano.18").at("data"), "leer/piano.18");
    // Piece 18 has one target more than piece 10, so its first 81 frames are compared and index 81
    // is the extra one.
    EXPECT_EQ(std::vector<int>(p18.arming_frames.begin(), p18.arming_frames.begin() + 81), p10.arming_frames);
    EXPECT_EQ(p18.arming_frames[81], 1055);
    auto p15_without_last = p15.arming_frames;
    p15_without_last.pop_back();
    EXPECT_EQ(p1.arming_frames, p15_without_last);
}

}  // namespace
