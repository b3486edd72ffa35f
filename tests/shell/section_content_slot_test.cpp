/*
 * Tests ContentSlot against a small package written into the fixture's course folder, below a
 * parent that records the frames it is sent to. The slot's own frame tells its state: 1 before the
 * first open, 5 after the open button, 10 when closed and 15 when shown again. Showing sends the
 * parent to 10, and closing sends it to a frame set at registration. Most steps are clicks;
 * handlers are called directly where a test needs one in a state in which its button isn't
 * offered. A package's root can be examined only once the library has settled or released it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "section_fixture.hpp"
#include "shell/content_slot.hpp"

namespace {

using section_test::Course;
using section_test::TestRoot;
using shell::ContentSlot;

using section_test::RecordingParent;

struct SlotTest : ::testing::Test {
    Course course;
    std::shared_ptr<RecordingParent> parent = std::make_shared<RecordingParent>();
    std::shared_ptr<ContentSlot> slot;

    // A slot with different close frames from shown and from shown again, so a test can tell
    // which close handler ran.
    void make_slot(const std::string& path = "pruebas/uno") {
        // 16 is the parent's frame after a close from the first showing and 15 the one after a
        // close from a later showing, so a full walk gives the parent 10, 16, 10, 15.
        shell::register_content_slot(course.classes, {"CLIPPRUEBA3_1", path, 16, 15, "btn_funk_jalar",
                                                      {20, 80, 36, 40}, "P3"});
        course.stage.add_child(parent);
        parent->start();
        parent->started_once = true;
        auto clip = course.classes.make_clip("CLIPPRUEBA3_1", course.ctx());
        slot = std::dynamic_pointer_cast<ContentSlot>(clip);
        ASSERT_TRUE(slot);
        parent->add_child(slot);
        slot->start();
    }
    void SetUp() override {
        // The path has to equal make_slot's default argument, since that is the path the slot's
        // loader asks the library for.
        course.folder.write("pruebas/uno", "uno");
        make_slot();
    }
    void click(const char* name) {
        auto* button = slot->child(name);
        ASSERT_TRUE(button) << name << " at slot frame " << slot->current_frame();
        course.stage.click(*button);
    }
    // Null until the package has arrived, and null again after an unload. The loader itself must
    // exist, as it is used without a check.
    TestRoot* root() const { return dynamic_cast<TestRoot*>(slot->loader()->root()); }
    // The last child is the topmost one, so this asks for more than loader_on_view: the loader
    // must be on the tree with nothing above it.
    bool loader_on_top() const { return !slot->children().empty() && slot->children().back().get() == slot->loader(); }
};

TEST_F(SlotTest, EmptySlotLoadsNothingBeforeItsFirstOpen) {
    EXPECT_EQ(slot->current_frame(), 1);
    EXPECT_FALSE(slot->playing());
    ASSERT_TRUE(slot->loader());
    EXPECT_FALSE(slot->loader_on_view());
    // The loader is there from the start, but it has no path and the library has nothing queued;
    // the first open is what asks for the package.
    EXPECT_EQ(course.library->pending(), 0u);
    EXPECT_EQ(slot->loader()->path(), "") << "nothing asked for yet";
    EXPECT_TRUE(slot->child("btn_funk_jalar"));
    EXPECT_FALSE(slot->child(ContentSlot::close_button));
}

TEST_F(SlotTest, OpenCloseReopenCloseLoadsOnceAndWalksTheFrames) {
    // Only the difference to this count is tested, so roots made by earlier tests in the same
    // process don't matter.
    const int made_before = section_test::roots_made();
    std::vector<int> slot_frames;
    click("btn_funk_jalar");
    slot_frames.push_back(slot->current_frame());
    EXPECT_EQ(slot->loader()->path(), "pruebas/uno");
    EXPECT_TRUE(loader_on_top());
    course.settle();
    ASSERT_TRUE(root());
    EXPECT_EQ(platform::path_of(*root()), "/RecordingParent/CLIPPRUEBA3_1/loader/root");
    root()->go_to_and_play(3);  // the learner starts it; it sounds
    EXPECT_EQ(course.mixer.playing.size(), 1u);

    click(ContentSlot::close_button);
    slot_frames.push_back(slot->current_frame());
    EXPECT_FALSE(slot->loader_on_view());
    EXPECT_TRUE(course.mixer.playing.empty());
    EXPECT_EQ(root()->current_frame(), 1);
    EXPECT_FALSE(root()->playing());

    click(ContentSlot::reopen_button);
    slot_frames.push_back(slot->current_frame());
    EXPECT_TRUE(loader_on_top());
    // The package is set playing again so that the second close has something to rewind and
    // silence; otherwise the three checks after it would already hold before the click.
    root()->go_to_and_play(3);

    click(ContentSlot::close_button);
    slot_frames.push_back(slot->current_frame());
    EXPECT_EQ(root()->current_frame(), 1);
    EXPECT_FALSE(root()->playing());
    EXPECT_TRUE(course.mixer.playing.empty());

    // Settles once more before counting, so a load that the re-open had wrongly asked for would
    // have arrived and raised the count to 2.
    course.settle();
    EXPECT_EQ(section_test::roots_made() - made_before, 1);
    EXPECT_EQ(parent->entered, (std::vector<int>{10, 16, 10, 15}));
    EXPECT_EQ(slot_frames, (std::vector<int>{5, 10, 15, 10}));
    EXPECT_FALSE(slot->playing());
}

TEST_F(SlotTest, HandlersChangeTheTreeThenTheParentThenTheSlot) {
    std::vector<std::string> seen;
    // The callback runs inside the handler, at the moment the parent is moved, and so catches the
    // half-done state. On the first open the loader is already on view while the slot still reads
    // frame 1; its move to 5 comes afterwards.
    parent->watch = [&](int frame) {
        seen.push_back(std::to_string(frame) + ": slot " + std::to_string(slot->current_frame()) +
                       (slot->loader_on_view() ? ", on view" : ", off view") +
                       (course.mixer.log().empty() ? "" : ", silenced"));
    };
    click("btn_funk_jalar");
    click(ContentSlot::close_button);
    click(ContentSlot::reopen_button);
    click(ContentSlot::close_button);
    // The first close carries no "silenced", so the mixer is told to stop only after the parent
    // has moved. The later entries carry it because the log is not emptied between clicks.
    EXPECT_EQ(seen, (std::vector<std::string>{"10: slot 1, on view", "16: slot 5, off view",
                                              "10: slot 10, on view, silenced", "15: slot 15, off view, silenced"}));
}

TEST_F(SlotTest, CloseBeforeTheLoadArrivedSkipsTheRewindButSilencesAndArmsReopen) {
    course.library->hold(true);
    // A sound from outside the package is started because the held package can make none; the
    // close has to stop this one even though there is no root to rewind.
    course.mixer.play({"otro", platform::Instrument::piano, 57, 90, 1, 0}, course.stage.serial());
    click("btn_funk_jalar");
    click(ContentSlot::close_button);
    EXPECT_EQ(slot->current_frame(), 10);
    EXPECT_FALSE(root());
    EXPECT_TRUE(course.mixer.playing.empty());
    auto* reopen = slot->child(ContentSlot::reopen_button);
    ASSERT_TRUE(reopen);
    EXPECT_TRUE(reopen->is_armed("content_slot.reopen"));

    // The package arrives while hidden, starts at its frame 1, and shows at the re-open.
    EXPECT_TRUE(course.library->release_next());
    ASSERT_TRUE(root());
    EXPECT_EQ(root()->current_frame(), 1);
    EXPECT_FALSE(slot->loader_on_view());
    click(ContentSlot::reopen_button);
    EXPECT_TRUE(loader_on_top());
    EXPECT_EQ(root()->current_frame(), 1);
    EXPECT_EQ(parent->entered, (std::vector<int>{10, 16, 10}));
}

TEST_F(SlotTest, CloseWhileTheLoaderIsOffTheTreeChangesNothing) {
    click("btn_funk_jalar");
    click(ContentSlot::close_button);
    // A copy of the list, taken before the calls. With the loader off view both close handlers
    // must leave at once; a handler that went on would add a 16 or a 15.
    const auto entered = parent->entered;
    slot->first_close_handler();
    slot->second_close_handler();
    EXPECT_EQ(parent->entered, entered);
    EXPECT_EQ(slot->current_frame(), 10);
}

TEST_F(SlotTest, OpenButtonWhileOnViewUnloadsAndTheNextOpenLoadsAfresh) {
    click("btn_funk_jalar");
    course.settle();
    ASSERT_TRUE(root());
    root()->go_to_and_play(3);
    // The serial is kept instead of the pointer, because the first root is gone by the time of the
    // comparison and a new object could take the same address.
    const std::uint64_t first = root()->serial();

    slot->open_handler();  // the open button clicked while the package is on view
    EXPECT_FALSE(slot->loader()->root());
    EXPECT_FALSE(slot->loader_on_view());
    EXPECT_TRUE(course.mixer.playing.empty());
    EXPECT_EQ(slot->current_frame(), 5);
    // An unload sends the parent to 10 as an opening does, and the slot stays at 5.
    EXPECT_EQ(parent->entered, (std::vector<int>{10, 10}));

    // A close now finds nothing on view.
    slot->first_close_handler();
    EXPECT_EQ(slot->current_frame(), 5);
    EXPECT_EQ(parent->entered, (std::vector<int>{10, 10}));

    // Counted from after the unload, so the expected 1 stands for the load made by the next open
    // alone.
    const int made_before = section_test::roots_made();
    slot->open_handler();
    EXPECT_TRUE(loader_on_top());
    course.settle();
    ASSERT_TRUE(root());
    EXPECT_NE(root()->serial(), first);
    EXPECT_EQ(root()->current_frame(), 1);
    EXPECT_EQ(section_test::roots_made() - made_before, 1);
    EXPECT_EQ(parent->entered, (std::vector<int>{10, 10, 10}));
}

TEST_F(SlotTest, ReopenWhileOnViewMovesTheLoaderToTopWithoutAReload) {
    click("btn_funk_jalar");
    click(ContentSlot::close_button);
    click(ContentSlot::reopen_button);
    course.settle();
    ASSERT_TRUE(root());
    const std::uint64_t shown = root()->serial();
    // Another clip is put above the loader, so the loader can reach the top again only if the
    // handler moves it there.
    slot->add_child(std::make_shared<platform::Clip>("encima", 1));
    ASSERT_FALSE(loader_on_top());
    const int made_before = section_test::roots_made();

    slot->reopen_handler();
    course.settle();
    EXPECT_TRUE(loader_on_top());
    EXPECT_EQ(root()->serial(), shown);
    EXPECT_EQ(section_test::roots_made(), made_before);
    // Rules out a loader that was added a second time instead of moved. The comparison yields 0 or
    // 1, so the sum is the number of children with that name.
    int loaders = 0;
    for (const auto& c : slot->children()) loaders += c->name() == "loader";
    EXPECT_EQ(loaders, 1);
    EXPECT_EQ(slot->current_frame(), 15);
    EXPECT_EQ(parent->entered.back(), 10);
}

TEST_F(SlotTest, OneCloseButtonCarryingBothHandlersClosesOnceByTheFirst) {
    click("btn_funk_jalar");
    click(ContentSlot::close_button);
    click(ContentSlot::reopen_button);
    // One button carrying both close handlers, the first close handler armed first.
    auto* s = slot.get();
    auto one = std::make_shared<platform::Button>("btn_remove_child");
    slot->add_child(one);
    // The first handler hides the loader and sends the parent to 16. The second then finds nothing
    // on view and does nothing; if it acted too, a 15 would follow the last 16. The handlers hold
    // a plain pointer, since a shared one would make the slot and its button keep each other
    // alive.
    one->arm("first", [s] { s->first_close_handler(); });
    one->arm("second", [s] { s->second_close_handler(); });
    course.stage.click(*one);
    EXPECT_EQ(parent->entered, (std::vector<int>{10, 16, 10, 16}));
    EXPECT_EQ(slot->current_frame(), 10);
    ASSERT_TRUE(slot->child(ContentSlot::reopen_button));
    EXPECT_TRUE(slot->child(ContentSlot::reopen_button)->is_armed("content_slot.reopen"));
}

TEST_F(SlotTest, HidingStopsSoundsThatAnythingElseStarted) {
    click("btn_funk_jalar");
    course.settle();
    course.mixer.play({"menu", platform::Instrument::piano, 64, 90, 1, 0}, course.stage.serial());          // the main package
    course.mixer.play({"otra", platform::Instrument::piano, 73, 90, 1, 0}, parent->serial());  // another package
    // The package's own sound is the third one. The three are started under different serials, and
    // the close has to stop them all, not just those of the root being hidden.
    root()->go_to_and_play(3);
    ASSERT_EQ(course.mixer.playing.size(), 3u);
    click(ContentSlot::close_button);
    EXPECT_TRUE(course.mixer.playing.empty());
}

TEST(ContentSlotPackages, AMissingPackageLeavesTheSlotWorkingWithNothingOnView) {
    Course course;
    auto parent = std::make_shared<RecordingParent>();
    course.stage.add_child(parent);
    parent->start();
    parent->started_once = true;
    // No package is written under this path, so every load of it fails. Both close frames are 15
    // here, which is why the parent's list alternates between 10 and 15.
    shell::register_content_slot(course.classes, {"CLIPPRUEBA1_1", "pruebas/ninguno", 15, 15, "btn_funk_jalar",
                                                  {20, 80, 36, 40}, "P1"});
    auto slot = std::dynamic_pointer_cast<ContentSlot>(course.classes.make_clip("CLIPPRUEBA1_1", course.ctx()));
    parent->add_child(slot);
    slot->start();
    std::vector<int> frames;
    // The same four buttons as in a working slot: opening, closing and re-opening must go on
    // moving slot and parent while the root stays null throughout.
    for (const char* button : {"btn_funk_jalar", "btn_remove_child", "btn_readd_child", "btn_remove_child"}) {
        auto* b = slot->child(button);
        ASSERT_TRUE(b) << button;
        course.stage.click(*b);
        course.settle();
        frames.push_back(slot->current_frame());
        EXPECT_FALSE(slot->loader()->root());
    }
    EXPECT_EQ(frames, (std::vector<int>{5, 10, 15, 10}));
    EXPECT_EQ(parent->entered, (std::vector<int>{10, 15, 10, 15}));
    EXPECT_NE(course.diagnostics.str().find("pruebas/ninguno"), std::string::npos);
    EXPECT_TRUE(course.trace.lines.empty());
}

TEST(ContentSlotRule, CloseRuleByRemainder) {
    struct Case {
        int slot;
        int frame;
    };
    // The frame depends on the slot number's remainder by 5: remainders 1 and 2 give 15, while 3,
    // 4 and 0 give 16. Thus 66 leaves 1 and gives 15, 18 leaves 3 and gives 16, and 70 leaves 0
    // and gives 16.
    for (const Case c : {Case{1, 15}, {2, 15}, {3, 16}, {4, 16}, {5, 16}, {6, 15}, {7, 15}, {10, 16}, {11, 15},
                         {16, 15}, {18, 16}, {30, 16}, {66, 15}, {70, 16}})
        EXPECT_EQ(shell::close_frame_of_slot(c.slot), c.frame) << c.slot;
}

}  // namespace
