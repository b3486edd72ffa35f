/*
 * Checks that pausing freezes a reading piece and resuming continues it, in mid-run, at the start
 * screen and at the end frame. Two clips move separately: the control stands at frame 1 when ready
 * to pause and at 5 when paused, while the root keeps its own frame, score and playing state. Each
 * test loads a piece first, because the clicks look up paths on the stage, and then moves time by
 * hand with ticks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "reading/pause_control.hpp"
#include "reading_fixture.hpp"

namespace {

using reading_test::ReadingFixture;

class PauseControlTest : public ReadingFixture {
protected:
    platform::Clip& control() { return clip("root/CLIPPARAR_PLAY_16"); }
    void pause() { click("root/CLIPPARAR_PLAY_16/button_pausa"); }
    // The resume button exists while the control is paused, so calling this at the control's frame
    // 1 makes object() throw.
    void resume() { click("root/CLIPPARAR_PLAY_16/button_play_bis_2"); }
};

TEST_F(PauseControlTest, SitsDirectlyOnTheRootReadyToPause) {
    load("leer/piano.1");
    EXPECT_EQ(control().parent(), root.get());
    EXPECT_EQ(control().current_frame(), 1);
    EXPECT_FALSE(control().playing());
    EXPECT_TRUE(exists("root/CLIPPARAR_PLAY_16/button_pausa"));
    EXPECT_FALSE(exists("root/CLIPPARAR_PLAY_16/button_play_bis_2"));
}

TEST_F(PauseControlTest, PauseAndResumeKeepTheFrameAndTheScoreAndSkipNoTarget) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(55);
    click("root/clip_2");
    tick_to(60);
    // Emptying the log here makes the next take() show just what sounded since the pause.
    mixer.take();
    pause();
    EXPECT_EQ(control().current_frame(), 5);
    EXPECT_FALSE(root->playing());
    pause();  // a second click on pause while paused is a go to the frame shown: nothing changes
    tick(40);
    EXPECT_EQ(root->current_frame(), 60);
    EXPECT_EQ(root->score(), 1.59);
    EXPECT_TRUE(mixer.take().empty()) << "the paused timeline is silent and nothing is stopped";
    // Armed controls still count while paused.
    click("root/clip_1");
    EXPECT_EQ(score_text(), "3.18");

    resume();
    EXPECT_EQ(control().current_frame(), 1);
    EXPECT_TRUE(exists("root/CLIPPARAR_PLAY_16/button_pausa"));
    EXPECT_TRUE(root->playing());
    EXPECT_EQ(root->current_frame(), 60);
    // Target 4 arms at 39 + 3 * 16 = 87, so at frame 60 it must still have no handler.
    EXPECT_EQ(object("root/clip_4").handler_count(), 0u);
    tick();
    EXPECT_EQ(root->current_frame(), 61);
    tick_to(71);
    EXPECT_EQ(object("root/clip_3").handler_count(), 1u);
    // From frame 60 to 71 one arming frame passes, that of the third target. The hit on clip_1
    // during the pause added no sound.
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"play " + root->piece().notes[2].pitch_name()}));
    EXPECT_EQ(root->score(), 1.59 + 1.59);
}

TEST_F(PauseControlTest, StartWhilePausedPlaysFromFrame2AndTheControlStaysPaused) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(200);
    pause();
    click("root/button_30");
    EXPECT_EQ(root->current_frame(), 2);
    EXPECT_TRUE(root->playing());
    EXPECT_EQ(control().current_frame(), 5);
    tick(3);
    EXPECT_EQ(root->current_frame(), 5);
    resume();  // brings the control back; the root plays on
    EXPECT_EQ(control().current_frame(), 1);
    EXPECT_TRUE(root->playing());
    EXPECT_EQ(root->current_frame(), 5);
}

TEST_F(PauseControlTest, BackToStartWhilePausedLeavesTheControlPausedAndAResumeStartsFromFrame1) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(39);
    // This hit makes the score 1.59, so the 0 after the return to the start shows a reset.
    click("root/clip_1");
    tick_to(100);
    pause();
    click("root/button_132");
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(control().current_frame(), 5);
    resume();
    EXPECT_TRUE(root->playing());
    EXPECT_EQ(root->current_frame(), 1);
    tick();
    EXPECT_EQ(root->current_frame(), 2);
    EXPECT_EQ(root->score(), 0);
}

TEST_F(PauseControlTest, PausingAtTheStartScreenChangesNothingAndAResumeRunsThePiece) {
    load("leer/piano.1");
    pause();
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    resume();
    EXPECT_TRUE(root->playing());
    // The miss area counts from frame 9 on, also when a resume and not the start button began the
    // run.
    tick_to(9);
    click("root/btn_fallo");
    EXPECT_EQ(score_text(), "-1.59");
}

TEST_F(PauseControlTest, AResumeAtTheEndFramePlaysTo1100StopsAllSoundsAndWrapsToTheStartScreen) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(39);
    click("root/clip_1");
    tick_to(1070);
    EXPECT_FALSE(root->playing());
    mixer.take();
    pause();
    EXPECT_EQ(root->current_frame(), 1070);
    resume();
    EXPECT_TRUE(root->playing());
    tick_to(1099);
    EXPECT_TRUE(mixer.take().empty());
    tick();
    EXPECT_EQ(root->current_frame(), 1100);
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"stop all"}));
    EXPECT_TRUE(root->playing());
    // The root plays on to its last frame. The tick after that wraps to frame 1, which stops the
    // sounds and the root and resets the score but leaves the old read-out.
    tick_to(reading::ReadingRoot::total);
    tick();
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"stop all"}));
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(score_text(), "1.59");
}

}  // namespace
