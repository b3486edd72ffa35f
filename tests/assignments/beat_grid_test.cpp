// The beat found from the arming frames: the meter of the first grid that holds them, its
// phase, and the bar that holds the first target.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assignment_run.hpp"
#include "assignments/beat_grid.hpp"
#include "course/style_table.hpp"

namespace {

using assignments::BeatGrid;
using assignments::Feel;
using assignments::find_beat_grid;

double off_grid(const BeatGrid& grid, int frame) { return std::fabs(grid.nearest_point(frame) - frame); }

TEST(BeatGrid, TakesTheFirstMeterWhoseGridHoldsTheFrames) {
    struct Row {
        const char* what;
        std::vector<int> frames;
        Feel feel;
        int frames_per_beat, steps_per_beat;
        double phase;
    };
    const Row rows[] = {
        {"a target a bar at 120", {95, 143, 191, 239, 287}, Feel::straight, 12, 1, 11},
        {"a frame off here and there", {95, 144, 191, 238, 287}, Feel::straight, 12, 1, 11},
        {"every two beats at 90", {63, 95, 127, 159, 191}, Feel::straight, 16, 1, 15},
        {"eighths at 90", {63, 71, 95, 103, 143}, Feel::straight, 16, 2, 7},
        {"a grid of six, straight", {119, 137, 191, 233, 287}, Feel::straight, 12, 2, 5},
        {"a grid of six, swung: triplets", {119, 137, 191, 233, 287}, Feel::swung, 18, 3, 5},
        {"sixteenths at 90", {63, 67, 79, 95, 111}, Feel::straight, 16, 4, 3},
        {"sixteenths at 120", {56, 71, 98, 128, 140}, Feel::straight, 12, 4, 2},
        {"half a frame off a grid of six", {112, 155, 191, 227, 263}, Feel::straight, 12, 2, 4.5},
        {"no grid holds them: the closest", {100, 101, 102, 103, 104, 105}, Feel::straight, 12, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const BeatGrid grid = find_beat_grid(row.frames, row.feel);
        EXPECT_EQ(grid.frames_per_beat, row.frames_per_beat);
        EXPECT_EQ(grid.steps_per_beat, row.steps_per_beat);
        EXPECT_DOUBLE_EQ(grid.phase, row.phase);
    }
}

// The bar starts on the beat of the first target; the beats are the steps that hold the most
// targets, so a first target on an off-beat starts its bar on the beat before it.
TEST(BeatGrid, TheFirstTargetFallsInTheFirstBeatOfABar) {
    struct Row {
        const char* what;
        std::vector<int> frames;
        double downbeat;
    };
    const Row rows[] = {
        {"on the beat", {100, 112, 124, 136}, 100},
        // Eighths of 12 frames on a grid of 6: 106 is the and of the beat at 100.
        {"on the and", {106, 112, 124, 136, 148, 166}, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const BeatGrid grid = find_beat_grid(row.frames, Feel::straight);
        EXPECT_DOUBLE_EQ(grid.first_downbeat, row.downbeat);
        EXPECT_DOUBLE_EQ(grid.frame_of_beat(4), row.downbeat + 4 * grid.frames_per_beat);
    }
}

TEST(BeatGrid, SwingIsKeptForBeatsAndTriplets) {
    EXPECT_TRUE(find_beat_grid({100, 148, 196}, Feel::swung).holds_swing());
    EXPECT_TRUE(find_beat_grid({119, 137, 191, 233}, Feel::swung).holds_swing());
    EXPECT_FALSE(find_beat_grid({56, 71, 98, 128, 140}, Feel::swung).holds_swing());
}

// Every assignment: its targets within a frame of its grid, and within half a frame on
// average; some known meters.
TEST(BeatGrid, EveryAssignmentsTargetsLieOnItsGrid) {
    const std::pair<const char*, int> styles[] = {{"rock", 15}, {"blues", 15}, {"funk", 15},
                                                  {"latin", 15}, {"jazz", 5},  {"fusion", 5}};
    for (const auto& [style, count] : styles)
        for (int k = 1; k <= count; ++k) {
            const std::string path = "tareas/tar" + std::string(style) + std::to_string(k);
            SCOPED_TRACE(path);
            assignments_test::AssignmentRun run(path);
            const BeatGrid& grid = run.root->sounds().grid();
            double total = 0;
            for (const auto& target : run.description().targets) {
                EXPECT_LE(off_grid(grid, target.arming_frame), 1.0) << target.name;
                total += off_grid(grid, target.arming_frame);
            }
            EXPECT_LE(total / static_cast<double>(run.description().targets.size()), 0.5);
            const double first = grid.nearest_point(run.description().targets.front().arming_frame);
            EXPECT_LE(grid.first_downbeat, first);
            EXPECT_LT(first, grid.first_downbeat + grid.frames_per_beat);
        }

    struct Known {
        const char* path;
        int frames_per_beat, steps_per_beat;
    };
    const Known known[] = {{"tareas/tarrock1", 12, 1},   {"tareas/tarrock9", 16, 1},  {"tareas/tarrock6", 16, 4},
                           {"tareas/tarblues1", 18, 3},  {"tareas/tarblues10", 12, 4}, {"tareas/tarfunk6", 16, 1},
                           {"tareas/tarfunk9", 16, 4},   {"tareas/tarlatin1", 12, 2},  {"tareas/tarjazz1", 18, 3},
                           {"tareas/tarfusion1", 12, 1}};
    for (const Known& row : known) {
        SCOPED_TRACE(row.path);
        assignments_test::AssignmentRun run(row.path);
        EXPECT_EQ(run.root->sounds().grid().frames_per_beat, row.frames_per_beat);
        EXPECT_EQ(run.root->sounds().grid().steps_per_beat, row.steps_per_beat);
    }
}

}  // namespace
