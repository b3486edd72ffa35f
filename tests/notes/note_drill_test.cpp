/*
 * Runs drills through clicks, answers and ticks, and checks the frame, score, sounds, trace lines
 * and clips that result. One suite covers every entry of the drill table, one the note buttons of
 * chosen frames, and the rest take single drills. An answer scores at once, while the frame
 * changes only when the clip's draw comes 8 ticks later, so answers given without a tick all fall
 * on the same note. Queued random numbers make the drawn frame known in advance. The last test
 * builds drills straight from altered parameters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drill_run.hpp"
#include "notes/drill_table.hpp"
#include "notes/next_note_draw.hpp"
#include "notes/drill_layout.hpp"
#include "notes/note_drill.hpp"
#include "support/recording_platform.hpp"

namespace {

using notes::DrillKind;
using notes_test::NoteDrills;

// NoteDrills is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class EveryDrill : public NoteDrills, public ::testing::WithParamInterface<notes::DrillParameters> {};

TEST_P(EveryDrill, TheStartAlwaysShowsE4OfTheFirstSet) {
    const auto& p = GetParam();
    // If the start drew a frame, 0.99 would give the last one in each layout; frame 2 below shows
    // that it draws none.
    random.push(0.99);
    auto& drill = launch(p.class_name);
    EXPECT_EQ(drill.current_frame(), 1);
    EXPECT_FALSE(drill.playing());
    EXPECT_EQ(drill.score(), 0);
    EXPECT_EQ(trace.lines.size(), p.kind == DrillKind::sin ? 1u : 0u);
    trace.lines.clear();
    click(drill_name + "/btn_play_ej_esp_1");
    EXPECT_EQ(drill.current_frame(), 2);
    EXPECT_TRUE(exists(drill_name + "/btn_E4"));
    EXPECT_TRUE(trace.lines.empty()) << "frame 2 writes no trace";
    auto& clip = clip_at(drill_name + "/clip_E4");
    EXPECT_EQ(clip.playing(), p.kind == DrillKind::con) << "only a con drill presents its note";
    EXPECT_EQ(clip.current_frame(), p.kind == DrillKind::con ? 11 : 1);
}

TEST_P(EveryDrill, TheHundredthPointWinsStopsAllSoundsAndDrawsNoMore) {
    const auto& p = GetParam();
    auto& drill = launch(p.class_name);
    click(drill_name + "/btn_play_ej_esp_1");
    // No tick runs between these answers, so the draw, due 8 frames after the latest one, never
    // comes.
    answer(drill, 99);
    EXPECT_EQ(drill.current_frame(), 2) << "repeated answers before the draw all score";
    EXPECT_EQ(score_text(drill_name), "99");
    mixer.take();
    answer(drill);
    EXPECT_EQ(drill.current_frame(), p.win_screen);
    EXPECT_FALSE(drill.playing());
    EXPECT_EQ(drill.score(), 100);
    EXPECT_EQ(score_text(drill_name), "100");
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"play E4", "stop all"}));
    EXPECT_FALSE(exists(drill_name + "/clip_E4"));
    // The 100th answer sounded its note too, but the clip has left the drill, so no late draw may
    // pull the drill off the win screen.
    ticks(100);
    EXPECT_EQ(drill.current_frame(), p.win_screen);
    EXPECT_TRUE(exists(drill_name + "/btn_cerrar_ej"));
}

TEST_P(EveryDrill, ARightAnswerDrawsTheNextNoteEightFramesLater) {
    const auto& p = GetParam();
    auto& drill = launch(p.class_name);
    click(drill_name + "/btn_play_ej_esp_1");
    random.push(0.3);
    answer(drill);
    EXPECT_EQ(drill.score(), 1);
    EXPECT_EQ(score_text(drill_name), "1");
    ticks(7);
    EXPECT_EQ(drill.current_frame(), 2);
    ticks(1);
    // 0.3 gives frame 4 of 13 or frame 15 of 50; neither opens a set, so the frame entered writes
    // the trace line checked below.
    const int expected = notes::next_note_frame(0.3, notes::last_note_frame(p.layout));
    EXPECT_EQ(drill.current_frame(), expected);
    EXPECT_EQ(trace.lines.back(), "Mouse clicked");
}

INSTANTIATE_TEST_SUITE_P(Drills, EveryDrill, ::testing::ValuesIn(notes::drill_table()),
                         [](const auto& info) { return std::string(info.param.class_name); });

TEST_F(NoteDrills, InASinDrillAnErrorAtZeroReadsMinusOneAndEachErrorCostsOneMoreAnswer) {
    auto& drill = launch("mc_ej_esp_sin4");
    click(drill_name + "/btn_play_ej_esp_1");
    click(drill_name + "/btn_error_ej_esp_1");
    EXPECT_EQ(drill.score(), -1);
    EXPECT_EQ(score_text(drill_name), "-1");
    EXPECT_EQ(drill.current_frame(), 2) << "the error control itself keeps the note";
    click(drill_name + "/btn_error_ej_esp_1");
    click(drill_name + "/btn_error_ej_esp_1");
    // Three errors leave -3, so 102 answers reach 99 and the 103rd wins.
    answer(drill, 102);
    EXPECT_EQ(drill.current_frame(), 2);
    EXPECT_EQ(score_text(drill_name), "99");
    answer(drill);
    EXPECT_EQ(drill.current_frame(), drill.parameters().win_screen);
}

TEST_F(NoteDrills, AWrongKeyOnTheErrorClipCostsThePointAndDrawsFiveFramesLater) {
    auto& drill = launch("mc_ej_esp_sin1");
    click(drill_name + "/btn_play_ej_esp_1");
    random.push(0.6);  // 15: frame 15 of the two-set layout
    click(drill_name + "/btn_error_ej_esp_1/btn_play");
    EXPECT_EQ(score_text(drill_name), "-1");
    ticks(5);
    EXPECT_EQ(drill.current_frame(), 15);
    // Frame 14 opens the second set with E4, so frame 15 is F4, under the second set's own name.
    EXPECT_TRUE(exists(drill_name + "/boton_F4"));
}

TEST_F(NoteDrills, InTheFourSetSinDrillAWrongKeyKeepsTheNote) {
    auto& drill = launch("mc_ej_esp_sin3");
    click(drill_name + "/btn_play_ej_esp_1");
    click(drill_name + "/btn_error_ej_esp_1");
    // This is well past the 5 frames after which an error clip draws; here the error control only
    // takes the point.
    ticks(60);
    EXPECT_EQ(drill.current_frame(), 2);
    EXPECT_EQ(drill.score(), -1);
}

TEST_F(NoteDrills, AConDrillTakesNoPointAway) {
    auto& drill = launch("mc_ej_esp_con4");
    EXPECT_FALSE(exists(drill_name + "/btn_error_ej_esp_1"));
    click(drill_name + "/btn_play");
    EXPECT_EQ(drill.current_frame(), 1);
    click(drill_name + "/btn_play_ej_esp_1");
    answer(drill);
    EXPECT_EQ(drill.score(), 1);
}

struct OtherSet {
    const char* drill;
    // A note frame of the drill's layout: 19 is the sixth frame of the second set, which opens at
    // 14, and so shows A4.
    int frame;
    const char* button;
    const char* clip;
    const char* same_note_clip;  // of another set, which must stay idle
};

class NoteButtonsOfASet : public NoteDrills, public ::testing::WithParamInterface<OtherSet> {};

TEST_P(NoteButtonsOfASet, StartTheirOwnClipOnly) {
    const auto& c = GetParam();
    auto& drill = launch(c.drill);
    drill.go_to_and_stop(c.frame);  // as a draw would
    ASSERT_FALSE(exists(drill_name + "/" + c.same_note_clip));
    click(drill_name + "/" + c.button);
    auto& clip = clip_at(drill_name + "/" + c.clip);
    EXPECT_TRUE(clip.playing());
    // Frame 2 begins the answer run; in a con drill the click takes the clip there from its
    // presentation at 11.
    EXPECT_EQ(clip.current_frame(), 2);
    EXPECT_EQ(drill.score(), 1);
}

// Frames 49 and 50 of the four-set layout both show D sharp, under separate names, so two of the
// cases check each of them against the other.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NoteButtonsOfASet,
    ::testing::Values(OtherSet{"mc_ej_esp_sin2", 19, "boton_A4", "mc_A4", "clip_A4"},
                      OtherSet{"mc_ej_esp_con3", 19, "boton_A4", "mc_A4", "clip_A4"},
                      OtherSet{"mc_ej_esp_sin3", 50, "bis_boton_Ds5_555", "bis_mc_Ds5_555", "bis_mc_Ds5"},
                      OtherSet{"mc_ej_esp_sin3", 49, "bis_boton_Ds5", "bis_mc_Ds5", "bis_mc_Ds5_555"},
                      OtherSet{"mc_ej_esp_sin3", 35, "bis_btn_Cs5", "bis_clip_Cs5", "clip_Cs5"}));

TEST_F(NoteDrills, TheFirstFrameOfEachSetWritesNoTraceAndEveryOtherNoteFrameOne) {
    auto& drill = launch("mc_ej_esp_con3");
    for (int f = 2; f <= 50; ++f) {
        trace.lines.clear();
        drill.go_to_and_stop(f);
        // Sets are 12 frames long from frame 2. Frame 50 comes next in that row, but it is a
        // second D sharp and not the start of a set, so it does write a line.
        const bool first_of_set = f == 2 || f == 14 || f == 26 || f == 38;
        EXPECT_EQ(trace.lines.size(), first_of_set ? 0u : 1u) << "frame " << f;
        // The con drill presents the note of every frame it enters.
        const auto& nf = notes::note_frames(notes::Layout::four_set).at(static_cast<std::size_t>(f - 2));
        EXPECT_EQ(clip_at(drill_name + "/" + nf.clip_name).current_frame(), 11) << "frame " << f;
    }
}

TEST_F(NoteDrills, ADrawOfTheFrameShownKeepsTheNoteAndRunsItsScriptAgain) {
    auto& drill = launch("mc_ej_esp_con6");
    click(drill_name + "/btn_play_ej_esp_1");
    random.push(0.0);
    answer(drill);
    // The address is kept to show that the drill leaves the same button in place and does not make
    // a new one.
    auto* button = &at(drill_name + "/btn_E4");
    ticks(8);
    EXPECT_EQ(drill.current_frame(), 2);
    EXPECT_EQ(&at(drill_name + "/btn_E4"), button) << "the same key, still armed";
    auto& clip = clip_at(drill_name + "/clip_E4");
    // The clip drew at its frame 10, where it would otherwise rest. The drill's script, run by
    // that draw, starts the clip again at 11, and this restart must outlast the clip's own stop.
    EXPECT_TRUE(clip.playing()) << "its presentation begins again";
    random.push(0.3);  // the auto-advance clip draws 36 frames into that presentation
    ticks(36);
    // 0.3 * 13 = 3.9 gives frame 4.
    EXPECT_EQ(drill.current_frame(), 4);
}

TEST_F(NoteDrills, AnAutoAdvanceConDrillMovesOnByItselfWithoutAPoint) {
    auto& drill = launch("mc_ej_esp_con2");
    click(drill_name + "/btn_play_ej_esp_1");
    random.push(0.8);  // 20: frame 20
    ticks(35);
    EXPECT_EQ(drill.current_frame(), 2);
    ticks(1);
    EXPECT_EQ(drill.current_frame(), 20);
    EXPECT_EQ(drill.score(), 0);
}

TEST_F(NoteDrills, ABasicConDrillWaitsForTheAnswer) {
    auto& drill = launch("mc_ej_esp_con4");
    click(drill_name + "/btn_play_ej_esp_1");
    // 0.8 would lead to frame 10, 20 or 40, depending on the layout, so staying on frame 2 shows
    // that no draw took it.
    random.push(0.8);
    ticks(200);
    EXPECT_EQ(drill.current_frame(), 2);
}

TEST_F(NoteDrills, TheOneSetConDrillsStopTheirNestedClipsAtTheStartScreen) {
    for (const char* name : {"mc_ej_esp_con4", "mc_ej_esp_con3"}) {
        auto& drill = launch(name);
        auto nested = std::make_shared<platform::Clip>("nested", 5);
        drill.add_child(nested);
        nested->start();
        // Entering the start screen again runs its script now that the nested clip is there to be
        // stopped.
        drill.go_to_and_stop(1);
        EXPECT_EQ(nested->playing(), drill.parameters().start_screen_stops != notes::StartScreenStop::all_nested) << name;
        click(drill_name + "/btn_cerrar_ej");
    }
}

TEST_F(NoteDrills, ClosingStopsNoSound) {
    auto& drill = launch("mc_ej_esp_sin5");
    click(drill_name + "/btn_play_ej_esp_1");
    answer(drill);
    // Takes the answer's note out of the log, so that only the closing counts below.
    mixer.take();
    click(drill_name + "/btn_cerrar_ej");
    EXPECT_TRUE(mixer.take().empty());
}

}  // namespace

// A drill trusts its parameters: a win screen among its note frames, or a removal frame
// before the win screen, breaks an invariant as the drill is made.
TEST(NoteDrillInvariants, AWinScreenAmongTheNoteFramesIsCaught) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#endif
    // The threadsafe style starts the test program anew for the child process and does not just go
    // on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        int win_screen;
        int removal_frame;
        bool holds;
    };
    const notes::DrillParameters first = notes::drill_table().front();
    const int last_note = notes::last_note_frame(first.layout);
    // The case that holds comes first; then a win screen on the last note frame, and a removal
    // frame equal to the win screen. Both orders must be strict, so equal frames already break the
    // invariant.
    for (const Case c : {Case{first.win_screen, first.removal_frame, true}, {last_note, first.removal_frame, false},
                         {first.win_screen, first.win_screen, false}}) {
        SCOPED_TRACE(c.win_screen);
        const auto make = [&] {
            test_support::RecordingPlatform<> platform;
            notes::DrillParameters parameters = first;
            parameters.win_screen = c.win_screen;
            parameters.removal_frame = c.removal_frame;
            notes::NoteDrill drill(platform.context, parameters);
            return drill.total_frames();
        };
        // The removal frame is the drill's last frame, so it equals the frame count.
        if (c.holds) EXPECT_EQ(make(), first.removal_frame);
        else EXPECT_DEATH(make(), "invariant broken: a drill's win screen follows its note frames");
    }
}
