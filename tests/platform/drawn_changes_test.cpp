// The stage collects the region of every drawing change, so the window paints only that.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/button.hpp"
#include "platform/picture.hpp"
#include "platform/stage.hpp"
#include "recording_clip.hpp"

using platform::Box;
using platform::DisplayObject;
using platform::Stage;
using platform_test::RecordingClip;

namespace {

// host at (100, 50); a panel inside it at (10, 10) 200×100 holding a key at (20, 30) 40×60;
// the host places a button at (300, 0) on frames 5 to 10.
struct Scene {
    std::vector<std::string> log;
    Stage stage;
    std::shared_ptr<RecordingClip> host;
    std::shared_ptr<platform::Picture> panel;
    std::shared_ptr<platform::Button> key;

    Scene() {
        host = std::make_shared<RecordingClip>("host", 20, log, std::vector<int>{});
        host->set_box({100, 50, 0, 0});
        host->place_button("later", 5, 10, Box{300, 0, 50, 20});
        panel = std::make_shared<platform::Picture>("panel", "", 0xffffff);
        panel->set_box({10, 10, 200, 100});
        key = std::make_shared<platform::Button>("key");
        key->set_box({20, 30, 40, 60});
        panel->add_child(key);
        host->add_child(panel);
        stage.add_child(host);
        host->start();
        host->stop();
        stage.take_drawn_changes();
    }
};

struct DrawnChanges : Scene, ::testing::Test {};

void expect_region(const std::optional<Box>& got, const Box& want) {
    ASSERT_TRUE(got.has_value());
    EXPECT_DOUBLE_EQ(got->x, want.x);
    EXPECT_DOUBLE_EQ(got->y, want.y);
    EXPECT_DOUBLE_EQ(got->w, want.w);
    EXPECT_DOUBLE_EQ(got->h, want.h);
}

}  // namespace

TEST_F(DrawnChanges, EachKindOfChangeGivesTheRegionItTouchesOnTheStage) {
    const Box key_on_stage{130, 90, 40, 60};
    const Box panel_on_stage{110, 60, 200, 100};
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Box region;
    };
    const Case cases[] = {
        {"fill", [](Scene& t) { t.key->set_fill(0xff0000); }, key_on_stage},
        {"label", [](Scene& t) { t.key->set_label("C"); }, key_on_stage},
        {"ink", [](Scene& t) { t.key->set_ink(0x123456); }, key_on_stage},
        {"whole look", [](Scene& t) { t.key->set_look({0x00ff00, "D"}); }, key_on_stage},
        {"hidden", [](Scene& t) { t.key->set_visible(false); }, key_on_stage},
        // The old place and the new one.
        {"moved", [](Scene& t) { t.key->set_position(0, 0); }, {110, 60, 60, 90}},
        // A panel moved carries its key: the union of both places of both.
        {"parent moved", [](Scene& t) { t.panel->set_position(10, 210); }, {110, 60, 200, 300}},
        {"taken off", [](Scene& t) { t.panel->remove_child(t.key.get()); }, key_on_stage},
        {"subtree taken off", [](Scene& t) { t.host->remove_child(t.panel.get()); }, panel_on_stage},
        // A frame change places a row's child.
        {"placed by a frame", [](Scene& t) { t.host->go_to_and_stop(5); }, {400, 50, 50, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        c.change(scene);
        expect_region(scene.stage.take_drawn_changes(), c.region);
        // Taking the changes forgets them.
        EXPECT_FALSE(scene.stage.take_drawn_changes().has_value());
    }
}

TEST_F(DrawnChanges, SeveralChangesJoinInOneRegion) {
    key->set_fill(0xff0000);
    auto far = std::make_shared<platform::Picture>("far", "", 0);
    far->set_box({500, 400, 10, 10});
    stage.add_child(far);
    expect_region(stage.take_drawn_changes(), {130, 90, 380, 320});
}

TEST_F(DrawnChanges, NothingIsToldWhenNothingDrawnChanges) {
    key->set_fill(key->look().fill);
    key->set_label(key->look().label);
    key->set_look(key->look());
    key->set_box(key->box());
    key->set_visible(true);
    stage.tick();
    EXPECT_FALSE(stage.take_drawn_changes().has_value());

    // A hidden object's look draws nothing, and so does an empty box.
    key->set_visible(false);
    stage.take_drawn_changes();
    key->set_fill(0x00ff00);
    auto empty = std::make_shared<platform::Picture>("empty", "", 0);
    panel->add_child(empty);
    EXPECT_FALSE(stage.take_drawn_changes().has_value());
}

TEST_F(DrawnChanges, ObjectsOffTheStageTellNobody) {
    auto loose = std::make_shared<platform::Picture>("loose", "", 0);
    loose->set_box({0, 0, 10, 10});
    loose->set_fill(0xff0000);
    EXPECT_FALSE(stage.take_drawn_changes().has_value());
    // Coming on stage is a change of its own.
    panel->add_child(loose);
    expect_region(stage.take_drawn_changes(), {110, 60, 10, 10});
}

TEST_F(DrawnChanges, RaisingTheTopChildChangesNothingAndRaisingAnotherRedrawsIt) {
    auto lower = std::make_shared<platform::Picture>("lower", "", 0x123456FF);
    lower->set_box({0, 0, 30, 30});
    panel->insert_child(0, lower);
    stage.take_drawn_changes();
    panel->add_child(key);  // already on top
    EXPECT_FALSE(stage.take_drawn_changes().has_value());
    EXPECT_EQ(panel->children().back(), key);
    panel->add_child(lower);  // raised over the key
    EXPECT_EQ(panel->children().back(), lower);
    expect_region(stage.take_drawn_changes(), {110, 60, 30, 30});
}
