/*
 * Walks the four-page note chart by clicking its buttons and by sending its root to frames, and
 * compares the page, the armed buttons, the labels or the sounds that follow. The fixture supplies
 * the chart root, the stage, the clicks and the sound log. page_buttons turns the state of the
 * root into a list, so one comparison covers which page buttons exist and how many handlers each
 * has.
 */
#include <string>
#include <vector>

#include "chart_fixture.hpp"

using notes_test::ChartOnStage;

namespace {

const std::vector<std::string> page_button_names = {"btn_siguiente", "button_1",    "button_2",
                                               "button_1bis",   "button_2bis", "button_3"};

// The page buttons present on the chart root, and how many handlers each holds.
std::vector<std::pair<std::string, std::size_t>> page_buttons(const platform::DisplayObject& root) {
    std::vector<std::pair<std::string, std::size_t>> out;
    // The result follows the order of the names above, not that of the children. A button that is
    // present but unarmed is listed with 0, and so differs from an absent one.
    for (const auto& name : page_button_names)
        if (auto* button = root.child(name)) out.emplace_back(name, button->handler_count());
    return out;
}

using Buttons = std::vector<std::pair<std::string, std::size_t>>;

}  // namespace

TEST_F(ChartOnStage, AFreshChartShowsPageOneWithOnlyItsNextButtonArmed) {
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(page_buttons(*root), (Buttons{{"btn_siguiente", 1}}));
    ASSERT_NE(root->child("titulo"), nullptr);
    EXPECT_EQ(root->child("titulo")->look().label, "Uno");
    EXPECT_NE(root->child("teclado_1"), nullptr);
}

TEST_F(ChartOnStage, NextButtonsTurnToPageFourAndPreviousButtonsBack) {
    struct Step {
        const char* button;
        int page;
        Buttons armed;
    };
    // The pages run 1, 2, 3, 4, 3, 2, 1, so each step starts on the page the one before it
    // reached.
    const std::vector<Step> road = {
        {"/root/btn_siguiente", 2, {{"button_1", 1}, {"button_2", 1}}},
        {"/root/button_2", 3, {{"button_1bis", 1}, {"button_2bis", 1}}},
        {"/root/button_2bis", 4, {{"button_3", 1}}},
        {"/root/button_3", 3, {{"button_1bis", 1}, {"button_2bis", 1}}},
        {"/root/button_1bis", 2, {{"button_1", 1}, {"button_2", 1}}},
        {"/root/button_1", 1, {{"btn_siguiente", 1}}},
    };
    // The paths clicked below start at /root, so the chart needs this name first.
    root->set_name("root");
    for (const auto& step : road) {
        click(step.button);
        EXPECT_EQ(root->current_frame(), step.page) << step.button;
        EXPECT_FALSE(root->playing()) << step.button;
        EXPECT_EQ(page_buttons(*root), step.armed) << step.button;
        stage.tick();
        EXPECT_EQ(root->current_frame(), step.page) << "a page stays put: " << step.button;
    }
}

TEST_F(ChartOnStage, APageEnteredAgainStillTurnsExactlyOnePage) {
    root->set_name("root");
    click("/root/btn_siguiente");
    click("/root/button_1");
    click("/root/btn_siguiente");
    // Running page 2's script again on the same buttons arms nothing twice.
    root->go_to_and_stop(2);
    // A second handler on either button would read 2 here and run twice for one click.
    EXPECT_EQ(page_buttons(*root), (Buttons{{"button_1", 1}, {"button_2", 1}}));
    click("/root/button_2");
    EXPECT_EQ(root->current_frame(), 3);
}

TEST_F(ChartOnStage, ARewindFromAnyPageShowsPageOne) {
    // Page 1 is included, so a rewind to the page already shown must also leave its button with
    // one handler.
    for (int page : {1, 3, 4}) {
        root->go_to_and_stop(page);
        root->go_to_and_stop(1);
        EXPECT_EQ(root->current_frame(), 1) << page;
        EXPECT_EQ(page_buttons(*root), (Buttons{{"btn_siguiente", 1}})) << page;
    }
}

TEST_F(ChartOnStage, EachPageShowsItsOwnStripsAndText) {
    root->go_to_and_stop(3);
    EXPECT_EQ(root->child("teclado_1"), nullptr);
    EXPECT_EQ(root->child("titulo")->look().label, "Tres");
    ASSERT_NE(root->child("linea_2"), nullptr);
    EXPECT_EQ(root->child("linea_2")->look().label, "c");
    root->go_to_and_stop(4);
    auto* strip = root->child_as<platform::Clip>("teclado_4");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->class_name(), "CLIPPIANO2_18");
    EXPECT_EQ(root->child("linea_1"), nullptr);
}

TEST_F(ChartOnStage, TurningPagesAndPlayingKeysNeverStopSounds) {
    root->set_name("root");
    click("teclado_1/button_3");
    stage.tick();
    click("/root/btn_siguiente");
    click("/root/button_2");
    click("/root/button_2bis");
    click("teclado_4/button_17");
    stage.tick();
    click("/root/button_3");
    // The whole log is compared, so a stop written by any of these page turns or keys would fail
    // the test.
    EXPECT_EQ(mixer.log(), (std::vector<std::string>{"play C4", "play C5"}));
}
