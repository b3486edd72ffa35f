/*
 * Checks the seventy lesson packages against the style index, in play, and against a table of
 * expected frames. all_lesson_paths() supplies the list the tests share: one compares it with the
 * folder's contents, one loads each lesson and plays both parts, and one compares eleven lessons
 * with fixed numbers. A lesson's slot is its position in that list, so the order of the styles
 * there matters as much as the counts.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lesson_run.hpp"

namespace {

using lessons_test::LessonRun;
using lessons_test::package_file;
using lessons::LessonRoot;
using lessons::PartDescription;

// Every lesson path by the style index, slot 1 to 70.
std::vector<std::string> all_lesson_paths() {
    // Slots run on from style to style: rock takes 1 to 15, blues 16 to 30, funk 31 to 45, latin
    // 46 to 60, jazz 61 to 65 and fusion 66 to 70. Reordering the rows would shift the slots
    // expected below.
    const std::pair<const char*, int> styles[] = {{"rock", 15}, {"blues", 15}, {"funk", 15},
                                                  {"latin", 15}, {"jazz", 5},  {"fusion", 5}};
    std::vector<std::string> paths;
    for (const auto& [style, count] : styles)
        for (int k = 1; k <= count; ++k) paths.push_back("lecciones/" + std::string(style) + std::to_string(k));
    return paths;
}

TEST(LessonPackages, TheFolderHoldsExactlyTheSeventyLessons) {
    // Sets make the result independent of the order in which the directory is listed, and
    // comparing them catches missing and surplus files alike. The extension is kept, so a stray
    // blues1.txt would show up too.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PIANO_SOURCE_PACKAGES_DIR) + "/lecciones"))
        files.insert("lecciones/" + entry.path().stem().string() + entry.path().extension().string());
    std::set<std::string> expected;
    for (const auto& path : all_lesson_paths()) expected.insert(path + ".json");
    EXPECT_EQ(files, expected);
}

// Each file loads through its root class, passes the rules, idles at frame 1, and plays
// both parts through their arming and loop frames with every measure button working.
TEST(LessonPackages, EveryLessonLoadsAndPlaysBothParts) {
    const auto paths = all_lesson_paths();
    for (std::size_t n = 0; n < paths.size(); ++n) {
        SCOPED_TRACE(paths[n]);
        const auto file = package_file(paths[n]);
        EXPECT_EQ(file.at("class"), "LessonRoot");
        EXPECT_FALSE(file.at("note").get<std::string>().empty());
        LessonRun run(lessons_test::PackageDocument{file});
        const auto& d = run.description();
        EXPECT_EQ(d.package, paths[n]);
        EXPECT_EQ(d.slot, static_cast<int>(n) + 1);
        EXPECT_EQ(run.frame(), 1);
        EXPECT_FALSE(run.playing());

        // Everything the lesson shows lies inside its area.
        for (const auto& child : run.root->children()) {
            const platform::Box& b = child->box();
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 1280 && b.y + b.h <= 660) << child->name();
        }

        // Part C is started with no stop in between, so this also covers going straight from one
        // part to the other.
        for (char part : {'a', 'c'}) {
            const PartDescription& p = part == 'a' ? d.part_a : d.part_c;
            run.press(part == 'a' ? "button_play_blues_a" : "button_play_blues_c");
            ASSERT_EQ(run.frame(), p.part_start_frame) << part;
            // One frame short of the loop every measure button must be armed; the next tick would
            // reach loop_frame and must show return_frame instead. In blues1 that is 478, then 35
            // rather than 479.
            run.play_to(p.loop_frame - 1);
            for (std::size_t k = 1; k <= d.measure_count(); ++k)
                EXPECT_TRUE(run.armed(LessonRoot::measure_button_name(part, k))) << part << k;
            run.stage.tick();
            EXPECT_EQ(run.frame(), p.return_frame) << part;
            // The return frame can lie before the arming frame, as 35 does before 40 in blues1,
            // yet the last measure's button must still jump to its start.
            run.click(LessonRoot::measure_button_name(part, d.measure_count()));
            EXPECT_EQ(run.frame(), p.measure_starts.back()) << part;
        }
        run.press("button_stop_blues");
        EXPECT_EQ(run.frame(), 1);
        EXPECT_FALSE(run.playing());
    }
}

// The lessons whose frames the course gives carry them exactly; the rest say they are ours.
TEST(LessonPackages, GivenLessonsCarryTheirValuesAndTheOthersAreAuthored) {
    struct Part {
        int start, arming, first_measure, loop, back;
    };
    struct Row {
        const char* path;
        std::size_t measures;
        int length;
        Part a, c;
        int measure_2_a;  // measure 2 of part A, where measure 1 lies off the grid
    };
    // Where measure 1 is on the grid, measure_2_a equals first_measure plus length, as 64 + 32 =
    // 96 in rock12. In blues1 the sum is 95 + 48 = 143 against 144, which is why measure 2 is
    // given separately.
    const Row rows[] = {
        {"lecciones/rock12", 8, 32, {20, 25, 64, 325, 20}, {520, 525, 564, 825, 520}, 96},
        {"lecciones/blues1", 8, 48, {40, 40, 95, 479, 35}, {540, 540, 595, 985, 535}, 144},
        {"lecciones/blues10", 12, 24, {20, 20, 47, 345, 20}, {520, 520, 547, 836, 520}, 71},
        {"lecciones/blues11", 8, 48, {40, 40, 95, 485, 35}, {540, 540, 595, 985, 535}, 144},
        {"lecciones/blues14", 8, 24, {20, 20, 46, 245, 20}, {520, 520, 546, 745, 520}, 70},
        {"lecciones/blues15", 12, 48, {40, 40, 94, 680, 35}, {740, 740, 794, 1380, 735}, 142},
        {"lecciones/funk6", 8, 32, {20, 30, 64, 325, 20}, {520, 530, 564, 825, 520}, 96},
        {"lecciones/funk7", 8, 48, {40, 40, 95, 485, 35}, {540, 540, 595, 979, 535}, 144},
        {"lecciones/funk9", 8, 32, {20, 25, 64, 325, 20}, {520, 530, 564, 825, 520}, 96},
        {"lecciones/funk10", 8, 32, {25, 30, 64, 325, 25}, {525, 530, 564, 825, 525}, 96},
        {"lecciones/latin10", 8, 24, {20, 20, 46, 245, 15}, {520, 520, 546, 745, 515}, 70},
    };
    std::set<std::string> given;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        given.insert(row.path);
        LessonRun run(row.path);
        const auto& d = run.description();
        EXPECT_EQ(d.measure_count(), row.measures);
        EXPECT_EQ(d.measure_length, row.length);
        const std::pair<const PartDescription*, const Part*> parts[] = {{&d.part_a, &row.a}, {&d.part_c, &row.c}};
        for (const auto& [got, want] : parts) {
            EXPECT_EQ(got->part_start_frame, want->start);
            EXPECT_EQ(got->arming_frame, want->arming);
            EXPECT_EQ(got->loop_frame, want->loop);
            EXPECT_EQ(got->return_frame, want->back);
            EXPECT_EQ(got->measure_starts.front(), want->first_measure);
        }
        // Measures 2 on lie on the grid, in both parts; part C's lie as far after part A's
        // as its first measure does.
        const int shift = row.c.first_measure - row.a.first_measure;
        // k counts from zero, so this begins at measure 2, measure 1 having been compared above.
        // In blues1 measure 8 (k = 7) starts at 144 + 48 * 6 = 432 in part A and, with a shift of
        // 500, at 932 in part C.
        for (std::size_t k = 1; k < row.measures; ++k) {
            EXPECT_EQ(d.part_a.measure_starts[k], row.measure_2_a + row.length * static_cast<int>(k - 1)) << k;
            EXPECT_EQ(d.part_c.measure_starts[k], d.part_a.measure_starts[k] + shift) << k;
        }
    }
    for (const auto& path : all_lesson_paths()) {
        const std::string note = package_file(path).at("note");
        // rfind with position 0 tests for a prefix. Comparing the two flags checks both ways: a
        // lesson in the table must not begin with Authored, and one outside it must.
        EXPECT_EQ(note.rfind("Authored", 0) == 0, given.count(path) == 0) << path << ": " << note;
    }
}

}  // namespace
