/*
 * Drives whole lessons through their play and stop buttons and watches the frame of the lesson
 * root. A click only starts the button's control; the control moves the root on the next tick and
 * then returns to its own frame 1. In the helper, play_a() and stop() leave that tick to the test,
 * while press() has already made it when it returns. The tests therefore read the frame straight
 * after press(), but must tick after the other two.
 */
#include <gtest/gtest.h>

#include "lesson_run.hpp"

namespace {

using lessons_test::LessonRun;

// The control acts one frame after its click, and stands at rest again when it does.
TEST(LessonControl, PlayControlActsOneFrameAfterItsClick) {
    LessonRun run("lecciones/blues1");
    platform::Clip& control = run.control_of("button_play_blues_a");
    EXPECT_EQ(control.current_frame(), 1);
    EXPECT_FALSE(control.playing());

    run.play_a();
    EXPECT_EQ(run.frame(), 1);  // the click does not touch the lesson root
    EXPECT_FALSE(run.playing());
    // The control now runs from its frame 5 while the root still waits at 1; the tick below moves
    // the root to 40 and the control back to rest.
    EXPECT_EQ(control.current_frame(), 5);
    EXPECT_TRUE(control.playing());
    EXPECT_NE(control.child("aro_pulsado"), nullptr);  // the pressed look

    run.stage.tick();
    EXPECT_EQ(run.frame(), 40);
    EXPECT_TRUE(run.playing());
    EXPECT_EQ(control.current_frame(), 1);
    EXPECT_FALSE(control.playing());
    EXPECT_EQ(control.child("aro_pulsado"), nullptr);
}

TEST(LessonControl, ClassesAndStartFramesOfTheLessons) {
    struct Row {
        const char* path;
        const char* control_a;
        int start_a;
        const char* control_c;
        int start_c;
    };
    // The class of a control does not fix its start frame: CLIPPLAYA_3 starts part A at 40 in
    // blues1 and at 25 in funk10. The button names stay the same in each lesson, funk10 included.
    const Row rows[] = {
        {"lecciones/blues1", "CLIPPLAYA_3", 40, "CLIPPLAYC_5", 540},
        {"lecciones/blues10", "CLIPPLAYA_14", 20, "CLIPPLAYC_16", 520},
        {"lecciones/blues15", "CLIPPLAYA_3", 40, "CLIPPLAYC_15", 740},
        {"lecciones/funk10", "CLIPPLAYA_3", 25, "CLIPPLAYC_5", 525},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        LessonRun run(row.path);
        EXPECT_EQ(run.control_of("button_play_blues_a").class_name(), row.control_a);
        EXPECT_EQ(run.control_of("button_play_blues_c").class_name(), row.control_c);
        EXPECT_EQ(run.control_of("button_stop_blues").class_name(), "CLIPPARARA_9");
        run.press("button_play_blues_a");
        EXPECT_EQ(run.frame(), row.start_a);
        // Part A is still playing here; no stop is needed before the other part.
        run.press("button_play_blues_c");
        EXPECT_EQ(run.frame(), row.start_c);
        EXPECT_TRUE(run.playing());
    }
}

TEST(LessonControl, TwoClicksBeforeTheNextFrameDriveTheRootOnce) {
    LessonRun run("lecciones/blues1");
    run.press("button_play_blues_a");
    // Moves away from frame 40, so that the jump back to it can be seen.
    run.play_to(60);
    run.play_a();
    run.play_a();
    EXPECT_EQ(run.object("button_play_blues_a").handler_count(), 1u);
    // The first tick carries out the click, so the frames begin at 40. A second drive of the root
    // would show as 40 again in place of 41.
    EXPECT_EQ(run.frames_over(3), (std::vector<int>{40, 41, 42}));
}

TEST(LessonControl, PlayControlOfThePartPlayingStartsItAgain) {
    LessonRun run("lecciones/blues1");
    run.press("button_play_blues_a");
    run.play_to(200);
    // The root does not ignore a control for the part it is already in: it goes from 200 back to
    // 40.
    run.press("button_play_blues_a");
    EXPECT_EQ(run.frame(), 40);
    EXPECT_TRUE(run.playing());
}

TEST(LessonControl, PlayControlOfTheOtherPartMovesTheLessonThere) {
    LessonRun run("lecciones/blues1");
    run.press("button_play_blues_a");
    run.play_to(150);
    run.press("button_play_blues_c");
    EXPECT_EQ(run.frame(), 540);
    run.press("button_play_blues_a");
    EXPECT_EQ(run.frame(), 40);
}

TEST(LessonControl, StopControlReturnsTheLessonToIdle) {
    LessonRun run("lecciones/blues1");
    // Stopping an idle lesson must neither move it nor start it.
    run.press("button_stop_blues");  // while idle: stays idle
    EXPECT_EQ(run.frame(), 1);
    EXPECT_FALSE(run.playing());

    run.press("button_play_blues_c");
    run.play_to(700);
    run.stop();
    EXPECT_EQ(run.frame(), 700);  // acts one frame later
    run.stage.tick();
    EXPECT_EQ(run.frame(), 1);
    EXPECT_FALSE(run.playing());
    // Frame 1 has to hold: a root that were still playing would move on during these 24 ticks.
    EXPECT_EQ(run.frames_over(24), std::vector<int>(24, 1));
    EXPECT_EQ(run.control_of("button_stop_blues").current_frame(), 1);
}

// However often a control is pressed, its button holds one press handler.
TEST(LessonControl, ButtonIsArmedOnce) {
    LessonRun run("lecciones/funk10");
    for (int i = 0; i < 5; ++i) {
        run.press("button_play_blues_a");
        run.press("button_stop_blues");
    }
    // Part C's button is never pressed in the loop above and still has its one handler, so arming
    // does not wait for a first press.
    for (const char* button : {"button_play_blues_a", "button_play_blues_c", "button_stop_blues"})
        EXPECT_EQ(run.object(button).handler_count(), 1u) << button;
}

}  // namespace
