/*
 * Drives the stage's clicks, hit tests and event queue through small trees of clips and buttons. A
 * click runs the handlers of the clicked object and then those of its ancestors, while the
 * handlers themselves may change the tree or arm more handlers. Where order matters, clips and
 * handlers write to one shared log, so a single comparison checks what ran and when.
 */
#include <gtest/gtest.h>

#include "platform/picture.hpp"
#include "platform/stage.hpp"
#include "recording_clip.hpp"

using platform::Box;
using platform::Button;
using platform::Stage;
using platform_test::RecordingClip;

TEST(Click, HandlersRunAlongThePathInArmingOrderDespiteFrameChanges) {
    std::vector<std::string> log;
    Stage stage;
    // The clip logs "root:3" on entering frame 3. The button is placed on frames 1 and 2 only, so
    // a jump to 3 takes it away.
    auto root = std::make_shared<RecordingClip>("root", 10, log, std::vector<int>{3});
    root->place_button("b", 1, 2, Box{});
    stage.add_child(root);
    root->start();
    root->stop();
    auto* b = root->child("b");
    b->arm("first", [&] {
        log.push_back("b.first");
        root->go_to_and_stop(3);  // takes b off the tree
    });
    b->arm("second", [&] { log.push_back("b.second"); });
    root->arm("root", [&] { log.push_back("root"); });
    stage.click(*b);
    // The jump runs at once, inside the first handler, so "root:3" stands between the button's two
    // entries. The button's second handler and the root's still run, as the path does not shrink
    // when the button leaves the tree.
    EXPECT_EQ(log, (std::vector<std::string>{"b.first", "root:3", "b.second", "root"}));
}

TEST(Click, ArmingIsIdempotentByKey) {
    Stage stage;
    auto b = std::make_shared<Button>("b");
    stage.add_child(b);
    int runs = 0;
    b->arm("count", [&] { ++runs; });
    // Were this handler to replace the first, runs would be 100; were both kept, 101.
    b->arm("count", [&] { runs += 100; });
    stage.click(*b);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(b->handler_count(), 1u);
}

TEST(Click, HandlerArmedOnTheObjectDuringTheClickWaitsForTheNextClick) {
    Stage stage;
    auto b = std::make_shared<Button>("b");
    stage.add_child(b);
    int late = 0;
    b->arm("arming", [&] { b->arm("late", [&] { ++late; }); });
    stage.click(*b);
    EXPECT_EQ(late, 0);
    // This click arms "late" again under the same key, which adds nothing, so it runs once.
    stage.click(*b);
    EXPECT_EQ(late, 1);
}

TEST(Click, ClipRemovingItselfDuringItsOwnClickIsSafe) {
    std::vector<std::string> log;
    Stage stage;
    auto host = platform::make_started<RecordingClip>("host", 2, log, std::vector<int>{});
    stage.add_child(host);
    std::weak_ptr<RecordingClip> watch;
    {
        auto drill = platform::make_started<RecordingClip>("drill", 2, log, std::vector<int>{});
        host->add_child(drill);
        watch = drill;
        auto close = std::make_shared<Button>("close");
        drill->add_child(close);
        // A raw pointer, since a handler that owned the drill would close a ring of owners, drill
        // to button to handler to drill, and the drill would never expire.
        close->arm("close", [d = drill.get()] { d->remove_from_parent(); });
        close->arm("after", [&log, d = drill.get()] { log.push_back(d->name() + " still alive"); });
        drill->arm("drill", [&log] { log.push_back("drill handler"); });
    }
    auto* close = watch.lock()->child("close");
    stage.click(*close);
    // The host held the last lasting reference, so after the removal only the click itself keeps
    // the drill alive for the handlers left to run.
    EXPECT_EQ(log, (std::vector<std::string>{"drill still alive", "drill handler"}));
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(host->children().empty());
}

TEST(Click, ClickOffTheStageIsIgnored) {
    Stage stage;
    auto loose = std::make_shared<Button>("loose");
    int runs = 0;
    loose->arm("count", [&] { ++runs; });
    stage.click(*loose);
    EXPECT_EQ(runs, 0);
}

TEST(Click, ClickOnAPictureStartsAtItsParent) {
    std::vector<std::string> log;
    Stage stage;
    auto panel = platform::make_started<RecordingClip>("panel", 1, log, std::vector<int>{});
    stage.add_child(panel);
    auto art = std::make_shared<platform::Picture>("art");
    panel->add_child(art);
    art->arm("art", [&] { log.push_back("art"); });
    panel->arm("panel", [&] { log.push_back("panel"); });
    stage.click(*art);
    EXPECT_EQ(log, (std::vector<std::string>{"panel"}));
}

TEST(HitTest, TopmostVisibleInteractiveObjectAndPicturesPassToTheirParent) {
    std::vector<std::string> log;
    Stage stage;
    auto panel = platform::make_started<RecordingClip>("panel", 1, log, std::vector<int>{});
    panel->set_box(Box{100, 100, 200, 200});
    stage.add_child(panel);
    auto under = std::make_shared<Button>("under");
    under->set_box(Box{0, 0, 50, 50});
    auto over = std::make_shared<Button>("over");
    over->set_box(Box{25, 25, 50, 50});
    auto art = std::make_shared<platform::Picture>("art");
    art->set_box(Box{150, 150, 40, 40});
    panel->add_child(under);
    panel->add_child(over);
    panel->add_child(art);
    EXPECT_EQ(stage.hit_test(110, 110), under.get());
    // On the stage "under" spans 100 to 150 and "over" 125 to 175 both ways, so 130 lies in both
    // and the later child wins.
    EXPECT_EQ(stage.hit_test(130, 130), over.get());
    EXPECT_EQ(stage.hit_test(260, 260), panel.get());  // the picture's parent
    EXPECT_EQ(stage.hit_test(5, 5), nullptr);
    over->set_visible(false);
    EXPECT_EQ(stage.hit_test(130, 130), under.get());
}

TEST(ServiceEvents, DeliveredFirstInFirstOutUntilTheQueueIsEmpty) {
    Stage stage;
    std::vector<std::string> log;
    stage.post([&] {
        log.push_back("a");
        stage.post([&] { log.push_back("c"); });  // posted by an event: after those waiting
    });
    stage.post([&] { log.push_back("b"); });
    // The count takes in the event posted during delivery.
    EXPECT_EQ(stage.deliver_events(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(stage.pending_events(), 0u);
}
