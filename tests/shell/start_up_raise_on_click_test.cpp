/*
 * Checks that a child armed by `shell::arm_raise_on_click_on_every_child` comes to the front of
 * its parent when clicked. The tests build a small display tree, run the arming pass over a clip,
 * click through the stage and compare child names. A click runs the handlers of the object clicked
 * and then those of its parents, so a click on a button also raises the armed clip around it.
 * Handlers on one object run in the order they were armed, which lets a test look at the tree
 * before and after a raise.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "platform/picture.hpp"
#include "platform/stage.hpp"
#include "shell/raise_on_click.hpp"

namespace {

using platform::Button;
using platform::Clip;
using platform::DisplayObject;
using platform::ObjectPtr;
using platform::Picture;
using platform::Stage;

// Index 0 is the bottom, so `back()` of the result names the child in front.
std::vector<std::string> order(const DisplayObject& parent) {
    std::vector<std::string> names;
    for (const auto& c : parent.children()) names.push_back(c->name());
    return names;
}

// A holder with three child clips a, b, c (a at the bottom), each with a button inside.
struct Holder : ::testing::Test {
    Stage stage;
    std::shared_ptr<Clip> holder = std::make_shared<Clip>("holder", 1);
    // Starts at -1 so that the 3 expected after the pass can't come from adding to the old value:
    // -1 + 3 would give 2.
    std::int32_t counter = -1;

    void SetUp() override {
        stage.add_child(holder);
        for (const char* n : {"a", "b", "c"}) {
            auto kid = std::make_shared<Clip>(n, 1);
            kid->add_child(std::make_shared<Button>(std::string("btn_") + n));
            holder->add_child(kid);
        }
    }
    DisplayObject& kid(const char* n) { return *holder->child(n); }
    DisplayObject& button(const char* n) { return *kid(n).child(std::string("btn_") + n); }
};

TEST_F(Holder, PassArmsEveryChildOnceAndChangesNoOrder) {
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(order(*holder), (std::vector<std::string>{"a", "b", "c"}));
    for (const char* n : {"a", "b", "c"}) EXPECT_EQ(kid(n).handler_count(), 1u) << n;
}

TEST_F(Holder, ClicksInTwoChildrenLeaveTheSecondOnTop) {
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    stage.click(button("a"));
    EXPECT_EQ(order(*holder), (std::vector<std::string>{"b", "c", "a"}));
    stage.click(button("b"));
    EXPECT_EQ(order(*holder), (std::vector<std::string>{"c", "a", "b"}));
    // Only the armed child moves; the button stays inside it.
    EXPECT_EQ(button("b").parent(), &kid("b"));
}

TEST_F(Holder, ChildAlreadyOnTopStaysWhereItIs) {
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    stage.click(button("c"));
    EXPECT_EQ(order(*holder), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Holder, ChildArmedByTwoPassesIsRaisedOncePerClick) {
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    // The order can't tell one raise from two, since raising a twice also gives b, c, a. The
    // handler count shows that the second pass left one handler per child.
    for (const char* n : {"a", "b", "c"}) EXPECT_EQ(kid(n).handler_count(), 1u) << n;
    stage.click(button("a"));
    EXPECT_EQ(order(*holder), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(Holder, ChildThatCameAfterThePassIsNotRaised) {
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    auto late = std::make_shared<Clip>("late", 1);
    // Goes in at the bottom, where a raise would show; added on top, it would stay last with or
    // without one.
    holder->insert_child(0, late);
    stage.click(*late);
    EXPECT_EQ(order(*holder), (std::vector<std::string>{"late", "a", "b", "c"}));
}

TEST_F(Holder, RaiseRunsAfterTheChildsOwnEarlierHandlersAndThoseBelowIt) {
    std::vector<std::string> log;
    // Each handler logs the child in front at the moment it runs, so the log places the raise: c
    // is still in front for `button` and `own`, and a is by the time `later` runs.
    button("a").arm("log", [&] { log.push_back("button " + order(*holder).back()); });
    kid("a").arm("own", [&] { log.push_back("own " + order(*holder).back()); });
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    kid("a").arm("later", [&] { log.push_back("later " + order(*holder).back()); });
    stage.click(button("a"));
    EXPECT_EQ(log, (std::vector<std::string>{"button c", "own c", "later a"}));
}

TEST(RaiseOnClick, PictureOnTheArmingClipIsArmedButNeverRaised) {
    Stage stage;
    auto holder = std::make_shared<Clip>("holder", 1);
    stage.add_child(holder);
    auto picture = std::make_shared<Picture>("pic", "", 0xFFFFFFFF);
    picture->set_box({0, 0, 100, 100});
    holder->add_child(picture);
    // Lies above the picture, so that a raise would change the order to top, pic.
    holder->add_child(std::make_shared<Clip>("top", 1));
    std::int32_t counter = 0;
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    EXPECT_EQ(picture->handler_count(), 1u);
    // A click on the picture reaches the holder itself.
    DisplayObject* hit = stage.hit_test(10, 10);
    ASSERT_EQ(hit, holder.get());
    stage.click(*hit);
    EXPECT_EQ(order(*holder), (std::vector<std::string>{"pic", "top"}));
}

TEST(RaiseOnClick, NestedArmedClipsRiseInnermostFirst) {
    Stage stage;
    auto menu = std::make_shared<Clip>("menu", 1);
    stage.add_child(menu);
    auto section = std::make_shared<Clip>("section", 1);
    menu->add_child(section);
    menu->add_child(std::make_shared<Clip>("panel", 1));
    auto slot = std::make_shared<Clip>("slot", 1);
    section->add_child(slot);
    section->add_child(std::make_shared<Clip>("other_slot", 1));
    auto open = std::make_shared<Button>("open");
    slot->add_child(open);
    // Armed on the section before the menu's pass, so it runs between the two raises.
    std::vector<std::string> seen;
    section->arm("watch", [&] { seen.push_back(order(*section).back() + " " + order(*menu).back()); });
    std::int32_t counter = 0;
    shell::arm_raise_on_click_on_every_child(*menu, counter);
    shell::arm_raise_on_click_on_every_child(*section, counter);
    stage.click(*open);
    // By then slot has been raised over other_slot while panel is still over section, so the inner
    // raise came first.
    EXPECT_EQ(seen, (std::vector<std::string>{"slot panel"}));
    EXPECT_EQ(order(*section), (std::vector<std::string>{"other_slot", "slot"}));
    EXPECT_EQ(order(*menu), (std::vector<std::string>{"panel", "section"}));
}

// A clip whose frame 2 drops its placed child `kid`; a handler on kid goes there first.
class TwoFrames : public Clip {
public:
    TwoFrames() : Clip("TwoFrames", 2) {
        // The second number is the last frame of the child's span: kid has only frame 1, while
        // stays is kept through frame 2.
        place({"kid", 1, 1, {}, [] { return std::make_shared<Clip>("kid", 1); }});
        place({"stays", 1, 2, {}, [] { return std::make_shared<Clip>("stays", 1); }});
    }
};

TEST(RaiseOnClick, ReAddIsUnconditionalAfterAFrameChangeOfTheArmingClip) {
    Stage stage;
    auto holder = std::make_shared<TwoFrames>();
    stage.add_child(holder);
    holder->start();
    holder->stop();
    // Holds the child through the click, since frame 2 takes it off the holder and it is still
    // compared and looked up afterwards.
    ObjectPtr kid = holder->child("kid")->shared_from_this();
    kid->arm("away", [&] { holder->go_to_and_stop(2); });
    std::int32_t counter = 0;
    shell::arm_raise_on_click_on_every_child(*holder, counter);
    bool was_back = false;
    // Runs after kid's handlers, as the click goes on to the parent, and so sees the list between
    // the re-add and the removal that follows the click.
    holder->arm("watch", [&] { was_back = holder->children().back() == kid; });
    stage.click(*kid);
    EXPECT_TRUE(was_back);  // re-added on top during the click
    EXPECT_EQ(holder->current_frame(), 2);
    // The platform takes a placed child back off once the click is over, outside its span.
    EXPECT_FALSE(holder->has_child(kid.get()));
}

// The holder owns the child and the child its handler, so a handler with a shared pointer to
// either would close a cycle, and at least the child would outlive the block.
TEST(RaiseOnClick, HandlerKeepsNeitherObjectAlive) {
    std::weak_ptr<DisplayObject> watch_holder, watch_kid;
    {
        auto holder = std::make_shared<Clip>("holder", 1);
        auto kid = std::make_shared<Clip>("kid", 1);
        holder->add_child(kid);
        std::int32_t counter = 0;
        shell::arm_raise_on_click_on_every_child(*holder, counter);
        watch_holder = holder;
        watch_kid = kid;
    }
    EXPECT_TRUE(watch_holder.expired());
    EXPECT_TRUE(watch_kid.expired());
}

}  // namespace
