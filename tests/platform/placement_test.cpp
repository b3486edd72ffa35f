#include <gtest/gtest.h>

#include "platform/stage.hpp"
#include "recording_clip.hpp"

using platform::Box;
using platform::Stage;
using platform_test::RecordingClip;

namespace {

struct Placed : ::testing::Test {
    std::vector<std::string> log;
    Stage stage;
    std::shared_ptr<RecordingClip> clip;

    void SetUp() override {
        clip = std::make_shared<RecordingClip>("host", 20, log, std::vector<int>{1, 5, 10});
        clip->place_button("early", 1, 4, Box{0, 0, 10, 10});
        clip->place_button("middle", 5, 15, Box{0, 0, 10, 10});
        clip->place({"inner", 5, 10, Box{}, [this] {
                         return std::make_shared<RecordingClip>("", 3, log, std::vector<int>{1});
                     }});
        stage.add_child(clip);
        clip->start();
        clip->stop();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& c : clip->children()) out.push_back(c->name());
        return out;
    }
};

}  // namespace

TEST_F(Placed, ChildrenExistOnlyWithinTheirSpanAndBeforeTheFrameScript) {
    EXPECT_EQ(names(), (std::vector<std::string>{"early"}));
    log.clear();
    clip->go_to_and_stop(5);
    EXPECT_EQ(names(), (std::vector<std::string>{"middle", "inner"}));
    // The new child's frame 1 script ran before the host's frame 5 script.
    EXPECT_EQ(log, (std::vector<std::string>{"inner:1", "host:5"}));
}

TEST_F(Placed, SameObjectWithinASpanAndAFreshOneOnReEntry) {
    clip->go_to_and_stop(5);
    auto* middle = clip->child("middle");
    middle->arm("test", [] {});
    clip->go_to_and_stop(10);
    EXPECT_EQ(clip->child("middle"), middle);
    EXPECT_TRUE(clip->child("middle")->is_armed("test"));
    clip->go_to_and_stop(16);
    EXPECT_EQ(clip->child("middle"), nullptr);
    clip->go_to_and_stop(5);
    ASSERT_NE(clip->child("middle"), nullptr);
    EXPECT_FALSE(clip->child("middle")->is_armed("test"));
}

TEST_F(Placed, CodeAddedChildrenStayOnTopWhateverTheFrame) {
    auto added = std::make_shared<platform::Button>("added");
    clip->add_child(added);
    clip->go_to_and_stop(5);
    EXPECT_EQ(names(), (std::vector<std::string>{"middle", "inner", "added"}));
    clip->go_to_and_stop(20);
    EXPECT_EQ(names(), (std::vector<std::string>{"added"}));
}

TEST_F(Placed, AddChildOfAPresentChildMovesItToTheTop) {
    clip->go_to_and_stop(5);
    auto middle = clip->child("middle")->shared_from_this();
    clip->add_child(middle);
    EXPECT_EQ(names(), (std::vector<std::string>{"inner", "middle"}));
}

TEST_F(Placed, PlacedChildReAddedOutsideItsSpanIsTakenOffAfterTheEvent) {
    clip->go_to_and_stop(5);
    auto middle = clip->child("middle")->shared_from_this();
    // A handler on the child moves the host out of the span, a later one adds it back.
    middle->arm("leave", [this] { clip->go_to_and_stop(16); });
    middle->arm("raise", [this, m = middle.get()] {
        auto middle = m->shared_from_this();
        clip->add_child(middle);
        EXPECT_EQ(clip->child("middle"), middle.get());
    });
    stage.click(*middle);
    EXPECT_EQ(clip->child("middle"), nullptr);
    EXPECT_EQ(clip->current_frame(), 16);
}

TEST_F(Placed, PlacedChildReAddedAfterTheHostReturnedToItsSpanStays) {
    clip->go_to_and_stop(5);
    auto middle = clip->child("middle")->shared_from_this();
    middle->arm("leave", [this] { clip->go_to_and_stop(16); });
    middle->arm("raise", [this, m = middle.get()] { clip->add_child(m->shared_from_this()); });
    middle->arm("back", [this] { clip->go_to_and_stop(6); });
    stage.click(*middle);
    EXPECT_EQ(clip->child("middle"), middle.get());
}

// A row shown on a part of its span: one object over the whole span, hidden outside the
// shown part, and while hidden neither hit-tested nor ticked.
TEST(Placement, AChildShownOnAPartOfItsSpanIsOneObjectHiddenElsewhere) {
    std::vector<std::string> log;
    Stage stage;
    auto host = std::make_shared<RecordingClip>("host", 20, log, std::vector<int>{1});
    host->place({"kept", 1, 20, Box{0, 0, 100, 100},
                 [&log] { return std::make_shared<RecordingClip>("", 30, log, std::vector<int>{1}); }, 5, 16});
    stage.add_child(host);
    host->start();
    host->stop();
    auto* kept = dynamic_cast<RecordingClip*>(host->child("kept"));
    ASSERT_TRUE(kept);
    kept->arm("state", [] {});
    struct Step {
        int frame;
        bool shown;
    };
    for (const Step step : {Step{1, false}, Step{5, true}, Step{10, true}, Step{16, true}, Step{20, false},
                            Step{15, true}, Step{1, false}}) {
        host->go_to_and_stop(step.frame);
        ASSERT_EQ(host->child("kept"), kept) << "frame " << step.frame;
        EXPECT_TRUE(kept->is_armed("state"));
        EXPECT_EQ(kept->visible(), step.shown) << "frame " << step.frame;
        EXPECT_EQ(stage.hit_test(50, 50), step.shown ? kept : nullptr) << "frame " << step.frame;
        const int before = kept->current_frame();
        stage.tick();
        EXPECT_EQ(kept->current_frame(), step.shown ? before + 1 : before) << "frame " << step.frame;
    }
}

TEST(Placement, AChildMadeOnEntryThatMovesItsHostLeavesThatEntryBehind) {
    // The placed child's frame 1 script sends its host on to frame 8: that nested go to
    // runs frame 8's script once, and the entry into frame 5 it cut short runs none.
    std::vector<std::string> log;
    Stage stage;
    auto host = std::make_shared<RecordingClip>("host", 10, log, std::vector<int>{5, 8});
    std::weak_ptr<RecordingClip> weak_host = host;
    host->place({"mover", 5, 5, Box{}, [&log, weak_host] {
                     std::map<int, std::function<void(RecordingClip&)>> steps{
                         {1, [weak_host](RecordingClip&) { weak_host.lock()->go_to_and_stop(8); }}};
                     return std::make_shared<RecordingClip>("", 1, log, std::vector<int>{1}, steps);
                 }});
    stage.add_child(host);
    host->start();
    host->stop();
    log.clear();
    host->go_to_and_stop(5);
    EXPECT_EQ(log, (std::vector<std::string>{"mover:1", "host:8"}));
    EXPECT_EQ(host->current_frame(), 8);
    EXPECT_EQ(host->placed("mover"), nullptr);
}

// The stage a clip is on keeps the check of a placed child added back outside its span, and
// runs it when one of its own events ends; a clip on no stage is in no event, so its child
// goes at once.
TEST_F(Placed, AChildAddedBackOutsideItsSpanWaitsForAnEventOfItsClipsStage) {
    clip->go_to_and_stop(5);
    auto middle = clip->child("middle")->shared_from_this();
    clip->go_to_and_stop(16);
    clip->add_child(middle);  // outside any event: kept until one ends
    EXPECT_EQ(clip->child("middle"), middle.get());
    Stage other;
    other.tick();
    EXPECT_EQ(clip->child("middle"), middle.get());
    stage.tick();
    EXPECT_EQ(clip->child("middle"), nullptr);

    stage.remove_child(clip.get());
    clip->add_child(middle);
    EXPECT_EQ(clip->child("middle"), nullptr);
    clip->go_to_and_stop(5);  // back in the span, a fresh object fills the row
    ASSERT_NE(clip->child("middle"), nullptr);
    EXPECT_NE(clip->child("middle"), middle.get());
}
