/*
 * Plays assignment packages by clicking their controls and ticking the stage, then checks the
 * frame, score, readout text, trace and sounds that result. Each AssignmentRun loads one package,
 * which stands at frame 1 until start() is called; play_to() then only moves forward, so frames
 * have to be asked for in rising order. Playing past a control's arming frame makes its clicks
 * count, and that arming outlasts a rewind. The score and the readout are checked separately
 * because a rewind clears the score but leaves the text as the last click wrote it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assignment_run.hpp"
#include "course/score_readout.hpp"

namespace {

using assignments_test::AssignmentRun;

// Every assignment path by the style index, slot 1 to 70.
std::vector<std::string> all_assignment_paths() {
    // The order of the styles matters, because a path's position in the list is compared with the
    // slot in its description. Four styles of 15 come before jazz, so tareas/tarjazz1 has index 60
    // and must name slot 61.
    const std::pair<const char*, int> styles[] = {{"rock", 15}, {"blues", 15}, {"funk", 15},
                                                  {"latin", 15}, {"jazz", 5},  {"fusion", 5}};
    std::vector<std::string> paths;
    for (const auto& [style, count] : styles)
        for (int k = 1; k <= count; ++k) paths.push_back("tareas/tar" + std::string(style) + std::to_string(k));
    return paths;
}

TEST(AssignmentPackages, OneHitOnEveryTargetReachesTen) {
    const auto paths = all_assignment_paths();
    ASSERT_EQ(paths.size(), 70u);
    for (std::size_t n = 0; n < paths.size(); ++n) {
        SCOPED_TRACE(paths[n]);
        AssignmentRun run(paths[n]);
        const auto& d = run.description();
        EXPECT_EQ(d.slot, static_cast<int>(n) + 1);
        EXPECT_EQ(run.frame(), 1);
        EXPECT_FALSE(run.root->playing());

        run.start();
        EXPECT_EQ(run.frame(), d.start_frame);
        for (const auto& target : d.targets) {
            // Works only while the description lists its targets by rising arming frame: a frame
            // already passed is never shown again, and the root would stop at its end before
            // reaching it.
            run.play_to(target.arming_frame);
            run.click(target.name);
            // A target shows frame 1 until it is hit and frame 2 afterwards.
            EXPECT_EQ(run.frame_of(target.name), 2) << target.name;
        }
        run.play_out();
        EXPECT_EQ(run.frame(), d.end_frame);
        // An exact comparison of doubles holds here because steps such as 1 and 1.25 have exact
        // binary forms: eight hits of 1.25 add up to 10 without rounding.
        EXPECT_EQ(run.root->score(), 10.0);
        EXPECT_EQ(run.readout(), "10");
        EXPECT_EQ(run.trace.lines, std::vector<std::string>(d.targets.size(), "Mouse clicked"));
        // One cue as each target is armed, the target's note as it is hit, a backing under
        // them; the root never stops all sounds (its backing releases its own at the end frame).
        const auto& sounds = run.mixer.log();
        for (const auto& target : d.targets)
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play aviso " + target.name), 1) << target.name;
        std::size_t piano = 0, bass = 0;
        for (const auto& p : run.mixer.played()) {
            // Each comparison adds 0 or 1, so the two sums count the sounds of each instrument.
            piano += p.sound.instrument == platform::Instrument::piano;
            bass += p.sound.instrument == platform::Instrument::bass;
        }
        // Every target but the last to be hit sounds one note, and the last sounds the whole
        // closing chord. With 8 targets and a chord of three notes that makes 7 + 3 = 10 piano
        // sounds.
        EXPECT_EQ(piano, d.targets.size() - 1 + run.root->sounds().music().last_chord.size());
        EXPECT_GT(bass, 0u);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stop all"), 0);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stop owned"), 1);
    }
}

// Left alone after the start button, a root plays from its start frame to its end frame.
TEST(AssignmentPlayer, PlaysFromStartFrameToEndFrame) {
    struct Row {
        const char* path;
        int start, miss, end;
    };
    const Row rows[] = {
        {"tareas/tarblues1", 25, 66, 485},  {"tareas/tarblues10", 20, 20, 340}, {"tareas/tarblues14", 15, 24, 245},
        {"tareas/tarblues15", 30, 35, 680}, {"tareas/tarfunk6", 25, 33, 335},   {"tareas/tarfusion1", 15, 25, 255},
        {"tareas/tarrock12", 15, 32, 328},  {"tareas/tarlatin7", 15, 33, 330},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        AssignmentRun run(row.path);
        // Read from the description without playing to it; the run below goes straight through to
        // the end frame.
        EXPECT_EQ(run.description().miss_area_frame, row.miss);
        run.start();
        EXPECT_EQ(run.frame(), row.start);
        EXPECT_TRUE(run.root->playing());
        run.play_out();
        EXPECT_EQ(run.frame(), row.end);
        EXPECT_EQ(run.root->score(), 0.0);
        EXPECT_EQ(run.readout(), "0");
    }
}

TEST(AssignmentPlayer, FirstMissReadsMinusTheStep) {
    struct Row {
        const char* path;
        int frame;
        const char* text;
    };
    // tarblues10 arms its miss area on its start frame, so the start button's click arms it.
    const Row rows[] = {{"tareas/tarblues10", 20, "-1"}, {"tareas/tarrock1", 66, "-1.25"}, {"tareas/tarfusion1", 25, "-1.25"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        AssignmentRun run(row.path);
        run.start();
        // For tarblues10 this returns at once, since start() has already put the root on frame 20.
        run.play_to(row.frame);
        run.click("mc_fallo");
        EXPECT_EQ(run.readout(), row.text);
        // A single line shows that the click on the start button left nothing in the trace.
        EXPECT_EQ(run.trace.lines, std::vector<std::string>{"Mouse clicked"});
        run.click("mc_fallo");
        // Misses add up and may take the score below zero: with a step of 1.25 the second one
        // leaves -2.5.
        EXPECT_EQ(run.root->score(), -2 * run.description().score_step);
    }
}

// In the first run after loading, a control counts only from its own arming frame.
TEST(AssignmentPlayer, ControlsCountFromTheirArmingFrameInTheFirstRun) {
    struct Row {
        const char* path;
        int frame;
        const char* control;
        // The signed change one click makes to a score of zero; 0 means the control is not armed
        // yet at that frame. Pairs of rows on neighbouring frames pin the arming exactly, as with
        // clip_1 of tarfunk9 at 121 and 122.
        double change;
    };
    const Row rows[] = {
        {"tareas/tarrock13", 95, "clip_3", 1},     {"tareas/tarrock13", 95, "clip_2", 0},
        {"tareas/tarfunk9", 31, "mc_fallo", 0},    {"tareas/tarfunk9", 32, "mc_fallo", -1},
        {"tareas/tarfunk9", 65, "clip_2", 0},      {"tareas/tarfunk9", 66, "clip_2", 1},
        {"tareas/tarfunk9", 121, "clip_1", 0},     {"tareas/tarfunk9", 122, "clip_1", 1},
        {"tareas/tarlatin12", 136, "clip_8", 1},   {"tareas/tarlatin12", 159, "clip_2", 0},
        {"tareas/tarlatin12", 160, "clip_2", 1},   {"tareas/tarrock10", 205, "clip_9bis", 0},
        {"tareas/tarrock10", 206, "clip_9bis", 1}, {"tareas/tarrock10", 223, "clip_7bis", 0},
        {"tareas/tarrock10", 224, "clip_7bis", 1}, {"tareas/tarrock10", 55, "mc_fallo", -1},
        {"tareas/tarrock10", 55, "clip_1", 0},     {"tareas/tarblues1", 65, "mc_fallo", 0},
        {"tareas/tarblues6", 300, "clip_3", 1},    {"tareas/tarblues6", 300, "clip_2", 0},
        {"tareas/tarjazz5", 460, "clip_10", 0},    {"tareas/tarjazz5", 460, "clip_9", 1},
        {"tareas/tarlatin4", 382, "clip_4", 0},    {"tareas/tarlatin4", 347, "clip_7", 1},
        {"tareas/tarfusion3", 200, "clip_4", 0},   {"tareas/tarfusion3", 200, "clip_3", 1},
        {"tareas/tarfunk6", 32, "mc_fallo", 0},    {"tareas/tarfunk6", 33, "mc_fallo", -1},
        {"tareas/tarfunk6", 62, "clip_1", 0},      {"tareas/tarfunk6", 63, "clip_1", 1},
        {"tareas/tarfunk7", 432, "clip_10", 1},    {"tareas/tarfunk7", 467, "clip_9", 0},
        {"tareas/tarfunk15", 422, "clip_10", 1},   {"tareas/tarfunk15", 457, "clip_9", 0},
        {"tareas/tarjazz3", 150, "clip_1", 0},     {"tareas/tarjazz3", 150, "mc_fallo", -1},
        {"tareas/tarfusion1", 24, "mc_fallo", 0},  {"tareas/tarfusion1", 46, "clip_1", 0},
        {"tareas/tarfusion1", 46, "mc_fallo", -1.25}, {"tareas/tarrock6", 127, "clip_3", 1},
        {"tareas/tarrock9", 127, "clip_4", 1.25},  {"tareas/tarrock9", 127, "clip_3", 0},
        {"tareas/tarrock9", 287, "clip_9", 1.25},  {"tareas/tarrock6", 287, "clip_8", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " " + row.control + " at " + std::to_string(row.frame));
        // A new run for each row, because arming lasts once a frame has been played and would leak
        // into rows that expect no change.
        AssignmentRun run(row.path);
        run.click(row.control);  // on the start screen of the first run nothing is armed but the buttons
        EXPECT_EQ(run.root->score(), 0.0);
        run.start();
        run.play_to(row.frame);
        run.click(row.control);
        EXPECT_EQ(run.root->score(), row.change);
        // A click that does not count writes no text, so the readout still holds the "0" it was
        // loaded with.
        EXPECT_EQ(run.readout(), row.change == 0 ? "0" : course::score_readout(row.change));
        // The click made before start() is covered too: had it counted, the trace would hold one
        // line more.
        EXPECT_EQ(run.trace.lines.size(), row.change == 0 ? 0u : 1u);
        if (std::string_view(row.control) != "mc_fallo") {
            EXPECT_EQ(run.frame_of(row.control), row.change > 0 ? 2 : 1);
        }
    }
}

TEST(AssignmentPlayer, HitOnABisTargetMovesOnlyThatTarget) {
    AssignmentRun run("tareas/tarrock10");
    run.start();
    // clip_7bis is armed on frame 224 and clip_9bis on 206, so both count from here.
    run.play_to(224);
    run.click("clip_9bis");
    run.click("clip_7bis");
    EXPECT_EQ(run.frame_of("clip_9bis"), 2);
    EXPECT_EQ(run.frame_of("clip_7bis"), 2);
    // The targets without the suffix are separate children with similar names; a hit that looked
    // up the wrong name would move them to frame 2.
    EXPECT_EQ(run.frame_of("clip_9"), 1);
    EXPECT_EQ(run.frame_of("clip_7"), 1);
    EXPECT_EQ(run.readout(), "2");
    EXPECT_EQ(run.root->child("clip_8"), nullptr);
    EXPECT_EQ(run.root->child("clip_10"), nullptr);
}

TEST(AssignmentPlayer, TargetHitTwiceScoresTwice) {
    AssignmentRun run("tareas/tarblues3");
    run.start();
    run.play_to(131);
    run.click("clip_1");
    // A hit neither disarms the target nor moves it past frame 2, so the second click scores and
    // writes to the trace like the first.
    run.click("clip_1");
    EXPECT_EQ(run.readout(), "2");
    EXPECT_EQ(run.frame_of("clip_1"), 2);
    EXPECT_EQ(run.trace.lines.size(), 2u);
}

TEST(AssignmentPlayer, EightHitsAndTwoMissesLeaveSevenAndAHalf) {
    AssignmentRun run("tareas/tarrock1");
    run.start();
    run.play_to(66);
    run.click("mc_fallo");
    for (const auto& target : run.description().targets) {
        run.play_to(target.arming_frame);
        run.click(target.name);
        // The early miss leaves -1.25, clip_1 brings the score to 0 and clip_2 to 1.25.
        if (target.name == "clip_2") {
            EXPECT_EQ(run.readout(), "1.25");
        }
    }
    run.click("mc_fallo");
    // Eight hits less two misses are six steps: 6 × 1.25 = 7.5.
    EXPECT_EQ(run.root->score(), 7.5);
    EXPECT_EQ(run.readout(), "7.5");
}

// Clicks still count after the root has stopped at its end frame.
TEST(AssignmentPlayer, ArmedControlsCountAfterTheEndFrame) {
    AssignmentRun run("tareas/tarblues14");
    run.start();
    run.play_out();
    EXPECT_EQ(run.frame(), 245);
    run.click("clip_10");
    run.click("mc_fallo");
    run.click("mc_fallo");
    // One hit and two misses at a step of 1: 1 - 1 - 1 = -1.
    EXPECT_EQ(run.readout(), "-1");
    EXPECT_EQ(run.frame(), 245);
    EXPECT_FALSE(run.root->playing());
}

TEST(AssignmentPlayer, BackToStartThenStartKeepsTheOldTextUntilTheNextHit) {
    AssignmentRun run("tareas/tarblues1");
    run.start();
    run.play_to(137);
    run.click("clip_1");
    run.click("clip_2");
    run.click("clip_2");
    ASSERT_EQ(run.readout(), "3");
    // Kept so that the count after both buttons have been clicked can be compared with the count
    // before them.
    const auto lines = run.trace.lines.size();

    run.back_to_start();
    EXPECT_EQ(run.frame(), 1);
    EXPECT_FALSE(run.root->playing());
    EXPECT_EQ(run.root->score(), 0.0);
    EXPECT_EQ(run.readout(), "3");
    EXPECT_EQ(run.frame_of("clip_2"), 2);  // the start screen does not send a hit target back

    run.start();
    EXPECT_EQ(run.frame(), 25);
    EXPECT_EQ(run.readout(), "3");
    EXPECT_EQ(run.trace.lines.size(), lines);  // neither button writes to the trace
    // What the first run armed stays armed: clip_2 scores before frame 137 of this run.
    run.click("clip_2");
    // The score restarted from 0, so this hit writes "1" over the old "3"; a score carried across
    // the rewind would give "4".
    EXPECT_EQ(run.readout(), "1");
    run.click("mc_fallo");
    run.click("mc_fallo");
    EXPECT_EQ(run.readout(), "-1");
}

TEST(AssignmentPlayer, StartDuringARunCarriesTheScoreOn) {
    AssignmentRun run("tareas/tarjazz1");
    run.start();
    run.play_to(150);
    run.click("clip_1");
    run.click("clip_2");
    // Start is clicked here without going back to frame 1 first. It moves the root to its start
    // frame but leaves the score alone; only the start screen clears it.
    run.start();
    EXPECT_EQ(run.frame(), 25);
    EXPECT_EQ(run.root->score(), 2.0);
    EXPECT_EQ(run.readout(), "2");

    // A second complete run on top of a first ends at 20.
    AssignmentRun twice("tareas/tarjazz1");
    for (int round = 0; round < 2; ++round) {
        twice.start();
        for (const auto& target : twice.description().targets) {
            // Works in the second round too, because start() has put the root back on frame 25,
            // before the arming frames. The targets are still armed from the first round, and each
            // click still counts once.
            twice.play_to(target.arming_frame);
            twice.click(target.name);
        }
        twice.play_out();
    }
    EXPECT_EQ(twice.readout(), "20");
}

TEST(AssignmentPlayer, CloseAndReopenStandAtTheStartScreenWithTheReadoutUnchanged) {
    AssignmentRun run("tareas/tarfunk3");
    run.start();
    run.play_to(148);
    run.click("clip_1");
    run.click("mc_fallo");
    run.click("clip_2");
    ASSERT_EQ(run.readout(), "1");
    // Empties the log, so that the comparison after closing sees only the sounds that closing and
    // reopening caused.
    run.mixer.take();

    run.close_and_reopen();
    EXPECT_EQ(run.frame(), 1);
    EXPECT_FALSE(run.root->playing());
    EXPECT_EQ(run.root->score(), 0.0);
    EXPECT_EQ(run.readout(), "1");
    // The slot stops all sounds; the root only releases its backing, which the rewind takes off.
    EXPECT_EQ(run.mixer.take(), (std::vector<std::string>{"stop all", "stop owned"}));
    for (int i = 0; i < 30; ++i) run.stage.tick();
    EXPECT_EQ(run.frame(), 1);  // the start screen stands still

    run.start();
    run.click("clip_1");
    // The score was cleared on closing, so the hit makes 0 + 1; had the old score been kept, the
    // text would be "2". The click counts right at the start frame because clip_1 stayed armed.
    EXPECT_EQ(run.readout(), "1");
}

// Right after loading both buttons work, and nothing else is armed.
TEST(AssignmentPlayer, StartScreenArmsOnlyTheTwoButtons) {
    AssignmentRun run("tareas/tarlatin9");
    EXPECT_EQ(run.control("button_30").handler_count(), 1u);
    EXPECT_EQ(run.control("button_98").handler_count(), 1u);
    EXPECT_EQ(run.control("mc_fallo").handler_count(), 0u);
    for (const auto& target : run.description().targets) EXPECT_EQ(run.control(target.name).handler_count(), 0u);
    // Shows frame 1 a second time, which runs the arming of the buttons again. A second handler on
    // a button would make one click act twice, so the count has to stay at 1.
    run.back_to_start();
    EXPECT_EQ(run.frame(), 1);
    EXPECT_EQ(run.control("button_30").handler_count(), 1u);  // arming again changes nothing
    run.start();
    EXPECT_EQ(run.frame(), 15);
    // The miss area of this package is not armed yet on frame 24, so the click below changes
    // nothing.
    run.play_to(24);
    run.click("mc_fallo");
    EXPECT_EQ(run.root->score(), 0.0);
    run.play_out();
    EXPECT_EQ(run.frame(), 245);
    // Playing to the end frame passes every arming frame, and each must have added exactly one
    // handler, since two would score a single click twice.
    for (const auto& target : run.description().targets) EXPECT_EQ(run.control(target.name).handler_count(), 1u);
}

}  // namespace
