/*
 * Pins down when frame scripts run and in which order clips advance. A go to enters its frame and
 * runs that frame's script before it returns, while a stage tick moves the playing clips on the
 * stage by one frame in display order. Scripts of all clips in a test write to one log, which is
 * therefore the record of order that most checks compare. A clip has to be started before it
 * plays, and starting runs its frame 1 script, so some tests clear the log afterwards.
 */
#include <gtest/gtest.h>

#include "platform/picture.hpp"
#include "platform/stage.hpp"
#include "recording_clip.hpp"

using platform::Stage;
using platform_test::RecordingClip;

namespace {

// Puts the clip on the stage without starting it and hands it back, so the caller still has to
// call start.
std::shared_ptr<RecordingClip> add(Stage& stage, std::shared_ptr<RecordingClip> clip) {
    stage.add_child(clip);
    return clip;
}

}  // namespace

// The clip is on no stage here: starting alone runs the frame 1 script, without a tick.
TEST(Timeline, NewClipStartsAtFramOnePlayingAndRunsItsScript) {
    std::vector<std::string> log;
    auto clip = platform::make_started<RecordingClip>("a", 5, log, std::vector<int>{1});
    EXPECT_EQ(clip->current_frame(), 1);
    EXPECT_TRUE(clip->playing());
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
}

TEST(Timeline, NestedGoTosRunScriptsInTheOrderWritten) {
    std::vector<std::string> log;
    Stage stage;
    auto inner = add(stage, std::make_shared<RecordingClip>("inner", 10, log, std::vector<int>{1, 3, 4}));
    std::map<int, std::function<void(RecordingClip&)>> outer_steps{
        {2, [&](RecordingClip& self) {
             inner->go_to_and_stop(3);
             // Runs frame 5's script at once, inside the script of frame 2, so "outer:5" is logged
             // before the call returns.
             self.go_to_and_stop(5);
             // Still runs although outer has already left frame 2: a nested go to does not cut
             // short the script that made it.
             inner->go_to_and_play(4);
         }}};
    auto outer = add(stage, std::make_shared<RecordingClip>("outer", 10, log, std::vector<int>{2, 5}, outer_steps));
    inner->start();
    outer->start();
    // Drops the "inner:1" that starting logged.
    log.clear();
    outer->go_to_and_stop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:2", "inner:3", "outer:5", "inner:4"}));
    EXPECT_EQ(outer->current_frame(), 5);
    EXPECT_FALSE(outer->playing());
    EXPECT_TRUE(inner->playing());
}

// Going to the current frame is no shortcut: the second go to 3 logs "a:3" again.
TEST(Timeline, GoToTheFrameShownRunsItsScriptAgain) {
    std::vector<std::string> log;
    auto clip = platform::make_started<RecordingClip>("a", 5, log, std::vector<int>{1, 3});
    clip->go_to_and_stop(3);
    clip->go_to_and_stop(3);
    clip->go_to_and_stop(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:3", "a:3", "a:1"}));
}

// Out of range frames are not refused: in a clip of 5 frames, 99 lands on 5 and -3 on 1.
TEST(Timeline, FramesAreClampedToTheTimeline) {
    std::vector<std::string> log;
    auto clip = platform::make_started<RecordingClip>("a", 5, log, std::vector<int>{});
    clip->go_to_and_stop(99);
    EXPECT_EQ(clip->current_frame(), 5);
    clip->go_to_and_stop(-3);
    EXPECT_EQ(clip->current_frame(), 1);
}

TEST(Tick, ClipSetPlayingFromFrameTwoEntersFrameTenOnTheEighthTick) {
    std::vector<std::string> log;
    Stage stage;
    auto clip = add(stage, std::make_shared<RecordingClip>("a", 20, log, std::vector<int>{10}));
    clip->start();
    clip->stop();
    // Frame 2 is entered here, without a tick, so seven ticks reach 2 + 7 = 9 and the eighth
    // enters 10.
    clip->go_to_and_play(2);
    for (int i = 0; i < 7; ++i) stage.tick();
    EXPECT_EQ(clip->current_frame(), 9);
    EXPECT_TRUE(log.empty());
    stage.tick();
    EXPECT_EQ(clip->current_frame(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a:10"}));
}

// Three ticks from frame 1 go to 2, 3 and back to 1. Frame 2 has no script, so the log shows just
// the start, frame 3 and the return.
TEST(Tick, PastTheLastFramePlayingGoesOnAtFrameOneAndRunsItsScript) {
    std::vector<std::string> log;
    Stage stage;
    auto clip = add(stage, std::make_shared<RecordingClip>("a", 3, log, std::vector<int>{1, 3}));
    clip->start();
    stage.tick();
    stage.tick();
    stage.tick();
    EXPECT_EQ(clip->current_frame(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:3", "a:1"}));
}

TEST(Tick, StoppedAndOffTreeClipsDoNotAdvance) {
    std::vector<std::string> log;
    Stage stage;
    auto stopped = add(stage, std::make_shared<RecordingClip>("s", 9, log, std::vector<int>{}));
    stopped->start();
    stopped->stop();
    // This clip is playing but on no stage, so the tick does not reach it; the other is on the
    // stage but stopped.
    auto loose = platform::make_started<RecordingClip>("loose", 9, log, std::vector<int>{});
    stage.tick();
    EXPECT_EQ(stopped->current_frame(), 1);
    EXPECT_EQ(loose->current_frame(), 1);
}

// The first tick takes the parent to 2, whose script sends the child to 5. The child plays and is
// still to come in display order, yet it stays at 5 and "second:6" is not logged. The next tick
// moves it to 6.
TEST(Tick, ClipMovedByAGoToEarlierInTheTickDoesNotAdvanceAgain) {
    std::vector<std::string> log;
    Stage stage;
    std::shared_ptr<RecordingClip> second;
    // The parent, earlier in display order, sends its child to frame 5 at its frame 2.
    std::map<int, std::function<void(RecordingClip&)>> steps{{2, [&](RecordingClip&) { second->go_to_and_play(5); }}};
    auto first = add(stage, std::make_shared<RecordingClip>("first", 9, log, std::vector<int>{2}, steps));
    // The parent's step holds this pointer by reference, so it has to be set before the tick that
    // runs the step.
    second = std::make_shared<RecordingClip>("second", 9, log, std::vector<int>{5, 6});
    first->add_child(second);
    first->start();
    second->start();
    stage.tick();
    EXPECT_EQ(second->current_frame(), 5);
    EXPECT_EQ(log, (std::vector<std::string>{"first:2", "second:5"}));
    stage.tick();
    EXPECT_EQ(second->current_frame(), 6);
}

// The new clip is on the stage and playing before the tick ends, but waits at frame 1 until the
// next tick.
TEST(Tick, ClipCreatedDuringATickDoesNotAdvanceInIt) {
    std::vector<std::string> log;
    Stage stage;
    std::shared_ptr<RecordingClip> created;
    std::map<int, std::function<void(RecordingClip&)>> steps{{2, [&](RecordingClip& self) {
        created = std::make_shared<RecordingClip>("new", 9, log, std::vector<int>{});
        self.add_child(created);
        created->start();
    }}};
    auto parent = add(stage, std::make_shared<RecordingClip>("p", 9, log, std::vector<int>{2}, steps));
    parent->start();
    stage.tick();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->current_frame(), 1);
    stage.tick();
    EXPECT_EQ(created->current_frame(), 2);
}

// Both children come before the parent's sibling: a clip's whole subtree is finished before the
// walk goes on to the next clip on the stage.
TEST(Tick, DisplayOrderIsParentFirstThenChildrenBottomToTop) {
    std::vector<std::string> log;
    Stage stage;
    auto parent = add(stage, std::make_shared<RecordingClip>("p", 3, log, std::vector<int>{2}));
    auto bottom = std::make_shared<RecordingClip>("bottom", 3, log, std::vector<int>{2});
    auto top = std::make_shared<RecordingClip>("top", 3, log, std::vector<int>{2});
    parent->add_child(bottom);
    parent->add_child(top);
    auto sibling = add(stage, std::make_shared<RecordingClip>("sibling", 3, log, std::vector<int>{2}));
    for (auto& c : {parent, bottom, top, sibling}) c->start();
    stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"p:2", "bottom:2", "top:2", "sibling:2"}));
}

TEST(Timeline, StopAllNestedStopsEveryClipInside) {
    std::vector<std::string> log;
    auto outer = platform::make_started<RecordingClip>("o", 9, log, std::vector<int>{});
    auto mid = platform::make_started<RecordingClip>("m", 9, log, std::vector<int>{});
    auto deep = platform::make_started<RecordingClip>("d", 9, log, std::vector<int>{});
    mid->add_child(deep);
    outer->add_child(mid);
    deep->go_to_and_play(4);
    // The count includes the clip it is asked of: outer, mid and deep make 3.
    EXPECT_EQ(outer->playing_in_subtree(), 3u);
    outer->stop_all_nested();
    EXPECT_FALSE(outer->playing() || mid->playing() || deep->playing());
    // Stopping leaves the clip at the frame it had reached and does not rewind it.
    EXPECT_EQ(deep->current_frame(), 4);
    EXPECT_EQ(outer->playing_in_subtree(), 0u);
}

// A picture between two clips must not end the search: the clip below it is stopped, and the outer
// clip's count of playing clips drops to zero too.
TEST(Timeline, StopAllNestedReachesClipsBelowOtherObjects) {
    std::vector<std::string> log;
    auto outer = platform::make_started<RecordingClip>("o", 9, log, std::vector<int>{});
    auto art = std::make_shared<platform::Picture>("art");
    auto inside = platform::make_started<RecordingClip>("i", 9, log, std::vector<int>{});
    art->add_child(inside);
    outer->add_child(art);
    outer->stop_all_nested();
    EXPECT_FALSE(inside->playing());
    EXPECT_EQ(outer->playing_in_subtree(), 0u);
}

namespace {

// Ticks once and gives the names of the clips that advanced, in the order they did.
std::vector<std::string> ticked(Stage& stage, std::vector<std::string>& log) {
    // Removes what earlier ticks logged, so the names returned belong to this tick alone.
    log.clear();
    stage.tick();
    std::vector<std::string> names;
    // Cuts each line at its first colon, so "a:2" gives "a"; a clip name holding a colon would
    // come out shortened.
    for (const auto& line : log) names.push_back(line.substr(0, line.find(':')));
    return names;
}

}  // namespace

// The tick walks only the subtrees that hold a playing clip; these steps change which do,
// and where they stand, and each tick must still go in display order over exactly the
// clips that play.
TEST(Tick, DisplayOrderHoldsAsClipsStartStopAndChangePlaces) {
    std::vector<std::string> log;
    Stage stage;
    std::vector<int> every_frame(99);
    // Scripts frames 2 to 100, so every advance leaves a line while starting at frame 1 leaves
    // none. The eleven ticks below take no clip near the end, where a return to the unscripted
    // frame 1 would go unseen.
    for (int f = 0; f < 99; ++f) every_frame[static_cast<std::size_t>(f)] = f + 2;
    std::map<std::string, std::shared_ptr<RecordingClip>> clip;
    for (const char* name : {"a", "b", "c", "d", "e"})
        clip[name] = std::make_shared<RecordingClip>(name, 100, log, every_frame);
    auto picture = std::make_shared<platform::Picture>("art");
    for (const char* name : {"a", "b", "c"}) stage.add_child(clip[name]);
    clip["a"]->add_child(clip["d"]);
    stage.add_child(picture);
    picture->add_child(clip["e"]);
    // Leaves each clip started but stopped at frame 1, so what plays later is decided by the steps
    // alone.
    for (auto& [name, c] : clip) {
        c->start();
        c->stop();
    }
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> order;
    };
    // Changes add up: each step starts from the tree the one before it left. After the two raises
    // the stage holds c, the picture, b with e inside, and a with d inside, hence "c", "e", "a".
    // Later c moves into the picture and b is taken off with e still playing; once b is back at
    // the bottom, e advances again and comes first.
    const std::vector<Step> steps{
        {"the top clip plays", [&] { clip["c"]->play(); }, {"c"}},
        {"the bottom clip plays", [&] { clip["a"]->play(); }, {"a", "c"}},
        {"a clip inside a stopped one plays", [&] { clip["b"]->add_child(clip["e"]); clip["e"]->play(); }, {"a", "e", "c"}},
        {"a stopped clip is raised over them", [&] { stage.add_child(clip["b"]); }, {"a", "c", "e"}},
        {"a playing clip is raised", [&] { stage.add_child(clip["a"]); }, {"c", "e", "a"}},
        {"a child of the raised clip plays", [&] { clip["d"]->play(); }, {"c", "e", "a", "d"}},
        {"the raised clip stops, its child plays on", [&] { clip["a"]->stop(); }, {"c", "e", "d"}},
        {"a playing clip moves below a picture", [&] { picture->add_child(clip["c"]); }, {"c", "e", "d"}},
        {"a subtree is taken off", [&] { stage.remove_child(clip["b"].get()); }, {"c", "d"}},
        {"it comes back at the bottom", [&] { stage.insert_child(0, clip["b"]); }, {"e", "c", "d"}},
        {"everything stops", [&] { for (auto& [name, c] : clip) c->stop_all_nested(); }, {}},
    };
    for (const auto& step : steps) {
        // The change is made between ticks, so the very next tick must already follow the new
        // order.
        step.change();
        EXPECT_EQ(ticked(stage, log), step.order) << step.what;
    }
}
