#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "course/score_readout.hpp"
#include "reading_fixture.hpp"

namespace {

using reading_test::ReadingFixture;

class ReadingRootTest : public ReadingFixture {};

int count_of(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST_F(ReadingRootTest, RightAfterLoadingOnlyTheStartButtonIsArmed) {
    load("leer/piano.1");
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(object("root/button_30").handler_count(), 1u);
    for (const char* name : {"button_132", "btn_fallo", "boton", "clip_1", "clip_50", "clip_57", "clip_69"})
        EXPECT_EQ(object(std::string("root/") + name).handler_count(), 0u) << name;
    for (const char* name : {"button_132", "btn_fallo", "boton", "clip_1", "clip_69"}) click(std::string("root/") + name);
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(score_text(), "0");
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(clip("root/clip_1").current_frame(), 1);
    // The start screen stopped every sound.
    EXPECT_EQ(mixer.log(), (std::vector<std::string>{"stop all"}));
}

TEST_F(ReadingRootTest, AMissBeforeFrame9OfAFirstRunCostsNothingAndAfterItCostsTheStep) {
    load("leer/piano.1");
    click("root/button_30");
    EXPECT_EQ(root->current_frame(), 2);
    EXPECT_TRUE(root->playing());
    for (int frame = 2; frame <= 8; ++frame) {
        tick_to(frame);
        click("root/btn_fallo");
    }
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(score_text(), "0");
    EXPECT_TRUE(trace.lines.empty());
    tick_to(9);
    click("root/btn_fallo");
    EXPECT_EQ(score_text(), "-1.59");
    click("root/btn_fallo");
    EXPECT_EQ(root->score(), -1.59 - 1.59);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"Mouse clicked", "Mouse clicked"}));
}

TEST_F(ReadingRootTest, TheFirstHitReadsTheStepAndATargetClickedTwiceScoresTwice) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(38);
    click("root/clip_1");  // not armed yet
    EXPECT_EQ(score_text(), "0");
    tick_to(39);
    click("root/clip_1");
    EXPECT_EQ(score_text(), "1.59");
    EXPECT_EQ(clip("root/clip_1").current_frame(), 2);
    EXPECT_FALSE(clip("root/clip_1").playing());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"Mouse clicked"}));
    click("root/clip_1");
    EXPECT_EQ(root->score(), 1.59 + 1.59);
    EXPECT_EQ(score_text(), course::score_readout(1.59 + 1.59));
}

TEST_F(ReadingRootTest, ThreeHitsThenThreeMissesInPiece1ReadInExponentNotation) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(71);  // clip_1 .. clip_3 armed at 39, 55, 71
    for (const char* name : {"clip_1", "clip_2", "clip_3"}) click(std::string("root/") + name);
    for (int i = 0; i < 3; ++i) click("root/btn_fallo");
    EXPECT_NE(root->score(), 0);
    EXPECT_LT(std::abs(root->score()), 1e-6);
    EXPECT_TRUE(std::regex_match(score_text(), std::regex(R"(-?[1-9](\.[0-9]+)?e-[0-9]+)"))) << score_text();
    EXPECT_EQ(score_text(), course::score_readout(root->score()));
}

TEST_F(ReadingRootTest, BackToStartResetsTheScoreButLeavesTheReadOutAndStopsSounds) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(39);
    click("root/clip_1");
    mixer.take();
    click("root/button_132");
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(score_text(), "1.59");
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"stop all"}));
    // The next run starts at 0; the miss area and the hit target stay armed from the first run.
    click("root/button_30");
    click("root/btn_fallo");
    EXPECT_EQ(score_text(), "-1.59");
    click("root/clip_1");
    EXPECT_EQ(root->score(), -1.59 + 1.59);
}

TEST_F(ReadingRootTest, TheStartButtonDuringARunRestartsAtFrame2WithoutAReset) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(39);
    click("root/clip_1");
    tick_to(200);
    mixer.take();
    click("root/button_30");
    EXPECT_EQ(root->current_frame(), 2);
    EXPECT_TRUE(root->playing());
    EXPECT_EQ(root->score(), 1.59);
    EXPECT_EQ(count_of(mixer.take(), "stop all"), 0);
}

TEST_F(ReadingRootTest, EachArmingFrameSoundsItsNoteAndMovesTheCursor) {
    load("leer/piano.10");
    click("root/button_30");
    mixer.take();
    tick_to(159);  // beat 7's eighth pair: clip_8 at 151, clip_9 at 159
    const auto& piece = root->piece();
    const auto played = mixer.take();
    ASSERT_EQ(played.size(), 9u);
    EXPECT_EQ(played[8], "play " + piece.notes[8].pitch_name());
    const auto& cursor = object("root/btn_fallo/cursor");
    const auto head = reading::note_head_box(piece, 8);
    EXPECT_NEAR(cursor.box.x + cursor.box.w / 2, head.x + head.w / 2, 1e-9);
    EXPECT_LT(reading::note_head_box(piece, 7).x, head.x);
}

TEST_F(ReadingRootTest, ThePointerFindsEachNoteHeadOnTheStaffAndTheMissAreaAroundIt) {
    load("leer/piano.18");
    const auto& piece = root->piece();
    for (std::size_t k = 0; k < piece.number_of_targets(); ++k) {
        const auto head = reading::note_head_box(piece, k);
        EXPECT_EQ(stage.hit_test(head.x + head.w / 2, head.y + head.h / 2), &object("root/" + reading::target_name(k + 1)))
            << k + 1;
    }
    // The cursor at the first note and the lines between the notes belong to the miss area.
    const auto first = reading::note_head_box(piece, 0);
    EXPECT_EQ(stage.hit_test(first.x + first.w / 2, first.y - 20), &object("root/btn_fallo"));
    EXPECT_EQ(stage.hit_test(first.x + first.w + 8, first.y + first.h / 2), &object("root/btn_fallo"));
}

TEST_F(ReadingRootTest, ANoteShowsItsNameOnceHit) {
    load("leer/piano.1");
    auto& note = object("root/clip_1");
    EXPECT_EQ(note.look.label, "");
    click("root/button_30");
    tick_to(39);
    click("root/clip_1");
    EXPECT_EQ(note.look.label, root->piece().notes[0].spanish_name());
    EXPECT_EQ(note.look.fill, 0x4CAF50FFu);
    EXPECT_EQ(object("root/clip_2").look.label, "");
}

// One hit on every target and no miss brings a piece just above 100; one miss added, or
// one target left out, keeps it below.
class FullRun : public ReadingFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FullRun, OneHitPerTargetEndsAbove100AndOneLeftOutBelow) {
    load(GetParam());
    const auto& piece = root->piece();
    play_hitting_every_target();
    EXPECT_EQ(root->current_frame(), reading::ReadingRoot::end_frame);
    EXPECT_FALSE(root->playing());
    EXPECT_GT(root->score(), 100);
    EXPECT_NEAR(root->score(), piece.score_step * static_cast<double>(piece.number_of_targets()), 1e-9);
    EXPECT_EQ(score_text(), course::score_readout(root->score()));
    for (std::size_t k = 0; k < piece.number_of_targets(); ++k)
        EXPECT_EQ(clip("root/" + reading::target_name(k + 1)).current_frame(), 2) << k + 1;
    EXPECT_EQ(object("root/boton").handler_count(), 0u);
    // The same run with one miss added ends below 100: the miss area still counts at the end.
    click("root/btn_fallo");
    EXPECT_LT(root->score(), 100);

    click("root/button_132");
    play_hitting_every_target(piece.number_of_targets() / 2);
    EXPECT_LT(root->score(), 100);
}

INSTANTIATE_TEST_SUITE_P(GivenPieces, FullRun,
                         ::testing::Values("leer/piano.1", "leer/piano.10", "leer/piano.11", "leer/piano.15",
                                           "leer/piano.18"),
                         [](const auto& info) { return std::string(info.param).substr(11); });

// The target names jump from clip_50 to clip_57 at the frames of beats 40 and 41 (pieces
// with the first eighth pairs) or 49 and 50 (pieces without).
TEST_F(ReadingRootTest, TargetNumbersJumpFrom50To57AtTheirFrames) {
    struct Case {
        const char* path;
        int clip_50_frame;
        int clip_57_frame;
    };
    for (const Case c : {Case{"leer/piano.10", 679, 695}, Case{"leer/piano.11", 679, 695},
                         Case{"leer/piano.18", 679, 695}, Case{"leer/piano.1", 823, 839},
                         Case{"leer/piano.15", 823, 839}}) {
        SCOPED_TRACE(c.path);
        if (root) root->remove_from_parent();
        load(c.path);
        for (int n = 51; n <= 56; ++n) EXPECT_FALSE(exists("root/clip_" + std::to_string(n)));
        click("root/button_30");
        tick_to(c.clip_50_frame - 1);
        EXPECT_EQ(object("root/clip_50").handler_count(), 0u);
        tick();
        EXPECT_EQ(object("root/clip_50").handler_count(), 1u);
        tick_to(c.clip_57_frame - 1);
        EXPECT_EQ(object("root/clip_57").handler_count(), 0u);
        tick();
        EXPECT_EQ(object("root/clip_57").handler_count(), 1u);
    }
}

TEST_F(ReadingRootTest, TheEndFrameStopsAndFrame1100IsNeverReachedByItself) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(1070);
    EXPECT_FALSE(root->playing());
    mixer.take();
    tick(100);
    EXPECT_EQ(root->current_frame(), 1070);
    EXPECT_TRUE(mixer.take().empty());
    // Still counting at the end.
    click("root/clip_69");
    EXPECT_EQ(score_text(), "1.59");
}

}  // namespace
