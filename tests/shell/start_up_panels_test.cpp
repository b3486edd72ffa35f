/*
 * Tests two panels that turn between a cover and a page: the instructions, and the more-apps
 * panel, whose buttons open store links in the browser. Each test puts one panel on its own
 * course, clicks its controls by name, and checks the panel's frame and what the course's browser
 * was asked to open. The browser and settings in the course's context can be replaced or cleared
 * after the panel is built, which is how failing and missing services are tried.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/instructions_panel.hpp"
#include "shell/more_apps_panel.hpp"
#include "start_up_course.hpp"

namespace {

using start_up_test::StartUpCourse;

// Creates a panel by class name through the course's registry and puts it on the stage. The panel
// is held as a plain Clip, so tests see only its frame and playing state.
template <class Panel>
struct PanelOnStage {
    StartUpCourse course;
    std::shared_ptr<platform::Clip> panel;

    explicit PanelOnStage(const char* class_name) {
        panel = course.classes.create_clip(class_name, course.context);
        course.stage.add_child(panel);
    }
};

// The cover is frame 1 and the page frame 5, and each button exists only on its own side. Three
// rounds show that the controls are armed anew on every arrival.
TEST(InstructionsPanel, TurnsBetweenCoverAndPageAsOftenAsTheLearnerLikes) {
    PanelOnStage<shell::InstructionsPanel> on(shell::InstructionsPanel::class_id);
    auto& panel = *on.panel;
    EXPECT_EQ(panel.current_frame(), 1);
    EXPECT_FALSE(panel.playing());
    for (int round = 0; round < 3; ++round) {
        on.course.click("button_15");
        EXPECT_EQ(panel.current_frame(), 5);
        EXPECT_FALSE(panel.playing());
        EXPECT_FALSE(on.course.exists("button_15"));
        on.course.click("button_14");
        EXPECT_EQ(panel.current_frame(), 1);
        EXPECT_FALSE(on.course.exists("button_14"));
    }
}

// Here the page is frame 2. Opening and closing it must not touch the browser; only the store
// buttons do that.
TEST(MoreAppsPanel, OpensToItsPageAndBackToItsCover) {
    PanelOnStage<shell::MoreAppsPanel> on(shell::MoreAppsPanel::class_id);
    auto& panel = *on.panel;
    EXPECT_EQ(panel.current_frame(), 1);
    EXPECT_FALSE(panel.playing());
    on.course.click("btn_abrir_mas");
    EXPECT_EQ(panel.current_frame(), 2);
    EXPECT_FALSE(panel.playing());
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(on.course.at("btn_tienda_" + std::to_string(k)).handler_count(), 1u);
    on.course.click("btn_cerrar_mas");
    EXPECT_EQ(panel.current_frame(), 1);
    EXPECT_TRUE(on.course.browser.opened.empty());
}

class StoreLinks : public ::testing::TestWithParam<int> {};

// Each open is recorded as link and target in one string. The exact one-entry list after the first
// click would catch a handler left over from the first visit to the page, since that would open
// the link twice.
TEST_P(StoreLinks, ButtonKOpensStoreLinkKOncePerClickAndStaysOnThePage) {
    const int k = GetParam();
    PanelOnStage<shell::MoreAppsPanel> on(shell::MoreAppsPanel::class_id);
    // Cover, page, cover, page: the page's controls are fresh and armed once.
    on.course.click("btn_abrir_mas");
    on.course.click("btn_cerrar_mas");
    on.course.click("btn_abrir_mas");
    const std::string button = "btn_tienda_" + std::to_string(k);
    on.course.click(button);
    EXPECT_EQ(on.course.browser.opened, (std::vector<std::string>{on.course.settings.store_link(k) + " _blank"}));
    on.course.click(button);
    EXPECT_EQ(on.course.browser.opened.size(), 2u);
    EXPECT_EQ(on.panel->current_frame(), 2);
}

// The end of the range is excluded, so k runs from 1 to 5.
INSTANTIATE_TEST_SUITE_P(OneToFive, StoreLinks, ::testing::Range(1, 6));

// StoreLinks takes its expected value from the settings, whereas this test spells the links out,
// so a change in their order shows up here.
TEST(MoreAppsPanel, StoreLinksFollowTheAppsInOrder) {
    PanelOnStage<shell::MoreAppsPanel> on(shell::MoreAppsPanel::class_id);
    on.course.click("btn_abrir_mas");
    for (int k = 1; k <= 5; ++k) on.course.click("btn_tienda_" + std::to_string(k));
    EXPECT_EQ(on.course.browser.opened,
              (std::vector<std::string>{"https://store.example/guitar _blank", "https://store.example/bass _blank",
                                        "https://store.example/piano _blank", "https://store.example/drums _blank",
                                        "https://store.example/reading _blank"}));
}

// A browser that cannot open anything.
struct FailingBrowser : platform::Browser {
    // Counted before the throw, so failed attempts are included.
    int asked = 0;
    void open(const std::string&, const std::string&) override {
        ++asked;
        throw std::runtime_error("no browser");
    }
};

// Both clicks must reach the browser, so the first failure has not disarmed the button. The error
// stays inside the click: no trace line, no change of frame, and the close button still works.
TEST(MoreAppsPanel, FailedOpenChangesNothing) {
    PanelOnStage<shell::MoreAppsPanel> on(shell::MoreAppsPanel::class_id);
    FailingBrowser failing;
    // The panel already exists, so it must take the browser from the context later than its own
    // construction.
    on.course.context.browser = &failing;
    on.course.click("btn_abrir_mas");
    on.course.click("btn_tienda_3");
    on.course.click("btn_tienda_3");
    EXPECT_EQ(failing.asked, 2);
    EXPECT_EQ(on.panel->current_frame(), 2);
    EXPECT_TRUE(on.course.trace.lines.empty());
    on.course.click("btn_cerrar_mas");
    EXPECT_EQ(on.panel->current_frame(), 1);
}

// With a null browser the click is simply without effect and the page stays open.
TEST(MoreAppsPanel, PlatformWithoutBrowserOpensNothing) {
    PanelOnStage<shell::MoreAppsPanel> on(shell::MoreAppsPanel::class_id);
    on.course.context.browser = nullptr;
    on.course.click("btn_abrir_mas");
    on.course.click("btn_tienda_1");
    EXPECT_EQ(on.panel->current_frame(), 2);
}

}  // namespace

namespace {

// On a platform that gives no settings, the more-apps panel opens the built-in store links.
TEST(MoreAppsPanel, WithoutSettingsOpensTheBuiltInStoreLinks) {
    PanelOnStage<shell::MoreAppsPanel> on(shell::MoreAppsPanel::class_id);
    // Cleared before the page is opened, so neither the page nor the click can rely on the
    // course's settings.
    on.course.context.settings = nullptr;
    on.course.click("btn_abrir_mas");
    on.course.click("btn_tienda_5");
    const auto defaults = platform::Settings::defaults();
    EXPECT_EQ(on.course.browser.opened, (std::vector<std::string>{defaults.store_link(5) + " _blank"}));
}

}  // namespace
