/*
 * Parses lesson descriptions from JSON and checks both the fields of a good one and the message
 * for each broken rule. blues1() builds a description that is accepted, and each refusal row
 * changes a fresh copy of it, so the change alone explains the refusal. parse() goes through the
 * registered LessonRoot class and takes the load path from the data itself, which keeps path and
 * package in agreement; the mismatch between them is tested by calling parse_lesson() directly.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lessons/lesson_description.hpp"
#include "lessons/lessons_classes.hpp"
#include "platform/class_registry.hpp"

namespace {

using nlohmann::json;

// A piece of the simplest kind, one C a hand in every measure of both parts.
json plain_piece(std::size_t measures) {
    // Both parts get the same array. The count must equal the number of measure starts in the
    // description: a piece of 12 is refused beside parts of 8.
    json part = json::array();
    for (std::size_t k = 0; k < measures; ++k) part.push_back({{"chords", "C"}, {"right", "0:C4:1"}, {"left", "0:C3:1"}});
    return {{"meter", "4/4"}, {"swing", false}, {"part_a", part}, {"part_c", part}};
}

// Measure 1 may start a frame early: 95 to 144 is 49 frames, while the later measures are 48
// apart, and this is accepted. One more frame, a start at 94, is refused.
json blues1() {
    // The raw text stops at the "piece" key so that the generated piece can be joined in before
    // the closing brace.
    return json::parse(R"({
        "package": "lecciones/blues1", "slot": 16,
        "part_a": {"part_start_frame": 40, "arming_frame": 40,
                   "measure_starts": [95, 144, 192, 240, 288, 336, 384, 432],
                   "loop_frame": 479, "return_frame": 35},
        "part_c": {"part_start_frame": 540, "arming_frame": 540,
                   "measure_starts": [595, 644, 692, 740, 788, 836, 884, 932],
                   "loop_frame": 985, "return_frame": 535}, "piece": )" + plain_piece(8).dump() + "}");
}

// Parsed through the registered root class, as the loader does, from the path the data names.
std::shared_ptr<const lessons::LessonDescription> parse(const json& data) {
    // The checks run from left to right, so the key is looked up only in an object that has it.
    // Data without a usable name falls back to the blues1 path and still reaches the parser, which
    // is then the one to refuse it.
    const bool named = data.is_object() && data.contains("package") && data["package"].is_string();
    const std::string path = named ? data["package"].get<std::string>() : "lecciones/blues1";
    platform::ClassRegistry classes;
    lessons::register_classes(classes);
    const platform::PackageClass* root_class = classes.package_class("LessonRoot");
    // This is deliberately not a PackageFormatError: the refusal test catches only that type, so a
    // failed registration cannot pass for a refused description.
    if (!root_class) throw std::runtime_error("LessonRoot is not registered");
    // The cast gives null if the class parsed the data into another type. The result is shared, so
    // it outlives the registry, which ends with this function.
    return std::dynamic_pointer_cast<const lessons::LessonDescription>(root_class->parse(data, path));
}

TEST(LessonDescription, ReadsEveryField) {
    auto d = parse(blues1());
    // Stops the test on a null result before the fields below are read through it.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->package, "lecciones/blues1");
    EXPECT_EQ(d->slot, 16);
    EXPECT_EQ(d->style, course::Style::blues);
    EXPECT_EQ(d->index, 1);
    EXPECT_EQ(d->measure_count(), 8u);
    // The length comes from the regular spacing, such as 144 to 192, and not from the 49 frames
    // between the first two starts.
    EXPECT_EQ(d->measure_length, 48);
    EXPECT_EQ(d->part_a.part_start_frame, 40);
    EXPECT_EQ(d->part_a.return_frame, 35);
    EXPECT_EQ(d->part_a.measure_starts.front(), 95);
    EXPECT_EQ(d->part_c.loop_frame, 985);
    EXPECT_EQ(d->part_c.measure_starts.back(), 932);
}

TEST(LessonDescription, SlotFollowsTheStyleIndexOfThePathItWasLoadedFrom) {
    json data = blues1();
    data["package"] = "lecciones/latin10";
    // The slot has to change along with the path: latin begins at slot 46, so latin10 is 46 + 9 =
    // 55.
    data["slot"] = 55;
    EXPECT_EQ(parse(data)->slot, 55);
    // The data names blues1 and the path blues2. The helper above would take the path from the
    // data, so the parser is called directly.
    EXPECT_THROW(lessons::parse_lesson(blues1(), "lecciones/blues2"), platform::PackageFormatError);
}

// Each bad description is refused with a message naming the rule it breaks.
TEST(LessonDescription, RefusesDescriptionsThatBreakTheRules) {
    struct Row {
        const char* what;
        std::function<void(json&)> spoil;
        // A part of the message is enough, so a row may give only its opening words.
        const char* message;
    };
    // Several rows sit right on a limit: arming at 95 with measure 1 at 95 is refused, as is a
    // loop at 479 with part C returning at 479. The note at 3.99 fails because part A's last
    // measure runs from 432 to the loop at 479, 47 frames in place of 48, and 3.99 beats of 12
    // frames reach 47.88.
    const Row rows[] = {
        {"not an object", [](json& d) { d = json::array(); }, "not an object"},
        {"missing field", [](json& d) { d["part_c"].erase("loop_frame"); }, "part_c.loop_frame: is missing"},
        {"text for a frame", [](json& d) { d["part_a"]["arming_frame"] = "40"; }, "part_a.arming_frame: is not a whole number"},
        {"frame 0", [](json& d) { d["part_a"]["return_frame"] = 0; }, "part_a.return_frame: 0 lies outside 1 to 86400"},
        {"huge frame", [](json& d) { d["part_c"]["loop_frame"] = 4000000000LL; }, "part_c.loop_frame: 4000000000 lies outside 1 to 86400"},
        {"seven measures", [](json& d) { d["part_a"]["measure_starts"].erase(7); }, "part_a.measure_starts: holds 7 entries, not 8 to 12"},
        {"measures falling", [](json& d) { d["part_a"]["measure_starts"][4] = 200; }, "part_a.measure_starts: do not rise strictly"},
        {"40-frame grid",
         [](json& d) { d["part_a"]["measure_starts"] = {95, 135, 175, 215, 255, 295, 335, 375}; },
         "part_a.measure_starts: measure length 40 is not 24, 32 or 48"},
        {"off the grid", [](json& d) { d["part_c"]["measure_starts"][5] = 837; }, "part_c.measure_starts: measure 6 starts off the 48-frame grid"},
        {"measure 1 two frames early", [](json& d) { d["part_a"]["measure_starts"][0] = 94; },
         "part_a.measure_starts: measure 1 starts 50 frames before measure 2"},
        {"arming after measure 1", [](json& d) { d["part_a"]["arming_frame"] = 95; },
         "part_a.arming_frame: 95 is not before the first measure start 95"},
        {"loop inside the measures", [](json& d) { d["part_c"]["loop_frame"] = 900; },
         "part_c.loop_frame: 900 is not after the last measure start 932"},
        {"return after arming", [](json& d) { d["part_a"]["return_frame"] = 45; },
         "part_a.return_frame: 45 lies after the arming frame 40"},
        {"start before return", [](json& d) { d["part_a"]["part_start_frame"] = 25; },
         "part_a.part_start_frame: 25 lies outside the return frame 35 to the arming frame 40"},
        {"start after arming", [](json& d) { d["part_c"]["part_start_frame"] = 740; },
         "part_c.part_start_frame: 740 lies outside"},
        {"start of no play control", [](json& d) { d["part_a"]["part_start_frame"] = 38; },
         "part_a.part_start_frame: 38 is none of the play controls' frames"},
        {"part C start frame in part A",
         [](json& d) {
             d["part_a"]["return_frame"] = 20;
             // 520 is a frame where a part C control starts, as in blues10, but part A must start
             // between its return frame 20 and its arming frame 40.
             d["part_a"]["part_start_frame"] = 520;
         },
         "part_a.part_start_frame: 520 lies outside"},
        {"lengths differ",
         [](json& d) { d["part_c"]["measure_starts"] = {595, 627, 659, 691, 723, 755, 787, 819}; },
         "part_c.measure_starts: measures of 32 frames and part A's of 48"},
        {"counts differ",
         [](json& d) {
             // The added starts keep the 48-frame spacing, from 932 to 980 and on to 1124, so that
             // the number of measures is the only difference from part A.
             d["part_c"]["measure_starts"] = {595, 644, 692, 740, 788, 836, 884, 932, 980, 1028, 1076, 1124};
             // The loop has to follow the last start at 1124; the old 985 would break that rule as
             // well.
             d["part_c"]["loop_frame"] = 1170;
         },
         "part_c.measure_starts: has 12 measures and part A 8"},
        {"loops sharing frames", [](json& d) { d["part_c"]["return_frame"] = 479; },
         "part_a.loop_frame: 479 is not before part C's return frame 479"},
        {"part C before part A",
         [](json& d) { std::swap(d["part_a"]["measure_starts"], d["part_c"]["measure_starts"]); },
         "part_a.loop_frame: 479 is not after the last measure start 932"},
        {"no idle frame before part A",
         [](json& d) {
             d["part_a"]["return_frame"] = 1;
             // Arming and start move together to 20, a frame where blues10 starts its part A. The
             // order of return, start and arming still holds, which leaves the return at frame 1
             // as the broken rule.
             d["part_a"]["arming_frame"] = 20;
             d["part_a"]["part_start_frame"] = 20;
         },
         "part_a.return_frame: 1 is not after frame 1"},
        {"wrong slot", [](json& d) { d["slot"] = 17; }, "slot: 17 is not 16, the slot of lecciones/blues1"},
        {"path of an assignment", [](json& d) { d["package"] = "tareas/tarblues1"; }, "names no lesson"},
        {"index past the style", [](json& d) { d["package"] = "lecciones/jazz6"; }, "names no lesson of the style index"},
        {"index with a zero", [](json& d) { d["package"] = "lecciones/blues01"; }, "names no lesson"},
        {"unknown style", [](json& d) { d["package"] = "lecciones/salsa1"; }, "names no lesson"},
        {"an unknown key", [](json& d) { d["tempo"] = 120; }, "tempo: is not a key of this package's data"},
        {"no piece", [](json& d) { d.erase("piece"); }, "piece: is missing"},
        {"a piece of another measure count", [](json& d) { d["piece"] = plain_piece(12); },
         "piece.part_a: holds 12 entries, not 8"},
        {"a piece note past a short last measure", [](json& d) { d["piece"]["part_a"][7]["right"] = "3.99:C4:0.01"; },
         "piece.part_a[7].right: token \"3.99:C4:0.01\" starts at or after the loop frame"},
        {"an unknown key in a part", [](json& d) { d["part_a"]["swing"] = true; }, "part_a.swing: is not a key of \"part_a\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row spoils its own copy, so no change carries over to the next row.
        json data = blues1();
        row.spoil(data);
        try {
            parse(data);
            // Reached only when parse() did not throw; the loop then goes on to the remaining
            // rows.
            ADD_FAILURE() << "accepted";
        } catch (const platform::PackageFormatError& e) {
            // Searches the whole message, so text around the expected words does no harm; on
            // failure the full message is printed.
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
