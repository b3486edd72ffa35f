/*
 * Checks how a piece record in JSON turns into arming frames, target names and a score step, and
 * which records are refused. The frame list, names and step are tested alone first, then whole
 * records in two forms: a plain list of frames, or a last whole beat with a list of split beats.
 * Beats lie 16 frames apart from frame 39 on, and a split beat adds a target 8 frames later.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "reading/reading_piece.hpp"

namespace {

using reading::expand_arming_list;

// Read as the loader reads it: from the path of the piece the data names by clef and number
// (the data's own `package` field says the same path).
reading::ReadingPiece parse_reading_piece(nlohmann::json data) {
    // Stays in use when the record has no whole number to build a path from. Otherwise the path
    // follows the record: number 31 comes with leer/piano.31, so the two agree.
    std::string path = "leer/piano.2";
    if (data.is_object() && data.contains("number") && data["number"].is_number_integer())
        path = std::string(data.value("clef", "") == "bass" ? "leer/piano.fa" : "leer/piano.") +
               std::to_string(data["number"].get<long long>());
    // A `package` the record already has is kept, which the case naming another piece needs.
    if (data.is_object() && !data.contains("package")) data["package"] = path;
    return reading::parse_reading_piece(data, path);
}

const std::vector<int> pairs_of_piece_10 = {7, 11, 14, 20, 28, 31, 33, 34, 37, 42, 43, 45, 48, 49, 55, 59, 62};

TEST(ArmingList, ExpandsWholeBeatsAndEighthPairsInTargetOrder) {
    const auto frames = expand_arming_list(63, pairs_of_piece_10);
    ASSERT_EQ(frames.size(), 81u);
    EXPECT_EQ(frames.front(), 39);
    EXPECT_EQ(frames.back(), 1047);
    // Beat 7's pair: targets 8 and 9 at 151 and 159; beats 33 and 34 give 567 to 599.
    EXPECT_EQ(frames[7], 151);
    EXPECT_EQ(frames[8], 159);
    // Beats 0 to 32 and the six pairs among them fill indices 0 to 38, so beat 33 begins at index
    // 39. The last value, 599, is beat 35.
    EXPECT_EQ((std::vector<int>(frames.begin() + 39, frames.begin() + 44)), (std::vector<int>{567, 575, 583, 591, 599}));
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const int gap = frames[i] - frames[i - 1];
        EXPECT_TRUE(gap == 8 || gap == 16) << "between targets " << i << " and " << i + 1;
    }
}

TEST(ArmingList, TargetNamesSkipFiftyOneToFiftySix) {
    EXPECT_EQ(reading::target_name(1), "clip_1");
    EXPECT_EQ(reading::target_name(50), "clip_50");
    EXPECT_EQ(reading::target_name(51), "clip_57");
    EXPECT_EQ(reading::target_name(63), "clip_69");
    EXPECT_EQ(reading::target_name(82), "clip_88");
}

TEST(ScoreStep, IsOneHundredOverTargetsRoundedUpToTheHundredth) {
    struct Case {
        int targets;
        int hundredths;
    };
    // 100 and 80 divide 10000 evenly and must not be rounded up further, while 81 gives 123.46 and
    // so 124.
    for (const Case c : {Case{63, 159}, Case{81, 124}, Case{79, 127}, Case{64, 157}, Case{82, 122}, Case{100, 100},
                         Case{80, 125}, Case{1, 10000}, Case{3, 3334}}) {
        EXPECT_EQ(reading::score_step_hundredths(c.targets), c.hundredths) << c.targets << " targets";
        // The fewest hits that reach 100 are exactly N.
        EXPECT_GE(c.hundredths * c.targets, 10000);
        // One hit fewer stays short: 62 * 159 = 9858. This holds for the counts listed but not for
        // any count: 300 targets at 34 would reach 10166 with 299 hits.
        EXPECT_LT(c.hundredths * (c.targets - 1), 10000);
    }
}

nlohmann::json plain_piece(std::vector<int> frames, double step) {
    nlohmann::json notes = nlohmann::json::array();
    for (std::size_t i = 0; i < frames.size(); ++i) notes.push_back("G4");
    return {{"clef", "treble"}, {"number", 2}, {"targets", frames.size()}, {"step", step},
            {"frames", frames},  {"notes", notes}};
}

TEST(PieceRecord, ReadsThePlainListOfFramesWithRests) {
    // 47 is the second half of beat 0, 87 is beat 3 and 103 is beat 4; beats 1 and 2 are rests.
    const auto piece = parse_reading_piece(plain_piece({39, 47, 87, 103}, 25));
    EXPECT_EQ(piece.arming_frames, (std::vector<int>{39, 47, 87, 103}));
    EXPECT_EQ(piece.score_step, 25);
    EXPECT_EQ(piece.notes.size(), 4u);
}

TEST(PieceRecord, ReadsTheCompactForm) {
    nlohmann::json data = {{"clef", "bass"},         {"number", 20}, {"targets", 4}, {"step", 25},
                           {"last_whole_beat", 2}, {"eighth_pairs", {1}}, {"notes", {"G2", "C4", "E2", "A3"}}};
    const auto piece = parse_reading_piece(data);
    EXPECT_EQ(piece.clef, reading::Clef::bass);
    // Beats 0, 1 and 2 arm at 39, 55 and 71, and the split of beat 1 adds 63.
    EXPECT_EQ(piece.arming_frames, (std::vector<int>{39, 55, 63, 71}));
    EXPECT_EQ(piece.notes[1].staff_step(reading::Clef::bass), 10);  // C4: the first ledger line above the bass staff
}

TEST(PieceRecord, RefusesARecordThatBreaksTheRules) {
    struct Case {
        const char* what;
        nlohmann::json data;
    };
    auto with = [](nlohmann::json data, const char* key, nlohmann::json value) {
        data[key] = std::move(value);
        return data;
    };
    const auto good = plain_piece({39, 55, 63}, 33.34);
    // If this record were refused, the cases made from it would prove nothing.
    ASSERT_NO_THROW(parse_reading_piece(good));
    // Counts and steps agree where they are not the point, so that the named rule is the one
    // broken: 27 targets are 16 beats and 11 splits, at 3.71. Frame 1063 lies on the grid but is
    // beat 64. The values beyond int would turn into valid ones if cut to 32 bits: 4294967299 into
    // 3 and 4294967359 into 63.
    const std::vector<Case> cases = {
        {"frame off the grid", plain_piece({39, 55, 60}, 33.34)},
        {"frames not increasing", plain_piece({39, 63, 55}, 33.34)},
        {"two targets on one frame", plain_piece({39, 55, 55}, 33.34)},
        {"first target not on beat 0", plain_piece({55, 71, 87}, 33.34)},
        {"frame beyond the piece", plain_piece({39, 55, 1063}, 33.34)},
        {"step rounded to nearest", plain_piece({39, 55, 63}, 33.33)},
        {"step not two decimals", plain_piece({39, 55, 63}, 100.0 / 3)},
        {"step for another N", with(good, "targets", 4)},
        {"notes short of the targets", with(good, "notes", {"G4", "A4"})},
        {"note not natural", with(good, "notes", {"G4", "A#4", "B4"})},
        {"note beyond the ledger lines", with(good, "notes", {"G4", "E6", "B4"})},
        {"unknown clef", with(good, "clef", "alto")},
        {"number out of range", with(good, "number", 31)},
        {"unknown key", with(good, "tempo", 120)},
        {"a package field of another piece", with(good, "package", "leer/piano.3")},
        {"targets beyond int", with(good, "targets", 4294967299ULL)},
        {"frame beyond int", with(good, "frames", nlohmann::json::array({39, 55, 4294967359LL}))},
        {"both forms", with(good, "last_whole_beat", 2)},
        {"no arming list", [&] {
             auto d = good;
             d.erase("frames");
             return d;
         }()},
        {"eighth pair after the last beat",
         {{"clef", "treble"}, {"number", 1}, {"targets", 3}, {"step", 33.34}, {"last_whole_beat", 1},
          {"eighth_pairs", {2}}, {"notes", {"G4", "G4", "G4"}}}},
        {"eighth pairs out of order",
         {{"clef", "treble"}, {"number", 1}, {"targets", 5}, {"step", 20}, {"last_whole_beat", 2},
          {"eighth_pairs", {1, 0}}, {"notes", {"G4", "G4", "G4", "G4", "G4"}}}},
        {"eleven beats of one line split into eighths",
         {{"clef", "treble"}, {"number", 1}, {"targets", 27}, {"step", 3.71}, {"last_whole_beat", 15},
          {"eighth_pairs", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {"notes", std::vector<std::string>(27, "G4")}}},
        {"last whole beat beyond the piece",
         {{"clef", "treble"}, {"number", 1}, {"targets", 65}, {"step", 1.54}, {"last_whole_beat", 64},
          {"notes", std::vector<std::string>(65, "G4")}}},
    };
    for (const auto& c : cases) EXPECT_THROW(parse_reading_piece(c.data), platform::PackageFormatError) << c.what;
}

// A line of sixteen beats holds at most ten split into eighths; the count is per line, so
// twenty split beats across two lines are read.
TEST(PieceRecord, ReadsTenSplitBeatsOnALineAndRefusesEleven) {
    auto compact = [](std::vector<int> pairs) {
        // Beats 0 to 31 fill two lines of 16 and the split beats come on top. The step is computed
        // from n so that it fits both lists below.
        const std::size_t n = 32 + pairs.size();
        const int step = reading::score_step_hundredths(static_cast<int>(n));
        return nlohmann::json{{"clef", "treble"}, {"number", 1}, {"targets", n}, {"step", step / 100.0},
                              {"last_whole_beat", 31}, {"eighth_pairs", pairs},
                              {"notes", std::vector<std::string>(n, "G4")}};
    };
    // Beats 0 to 8 and 15 make ten on the first line, 16 to 24 and 31 ten on the second; 15, 16
    // and 31 test the edges of the lines.
    EXPECT_NO_THROW(parse_reading_piece(compact({0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 31})));
    // The message is checked as well as the type, to show that the second line with its eleven
    // splits caused the refusal.
    try {
        parse_reading_piece(compact({0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 31}));
        ADD_FAILURE() << "eleven split beats on the second line were read";
    } catch (const platform::PackageFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("beats 16 to 31 split 11 beats"), std::string::npos) << e.what();
    }
}

}  // namespace
