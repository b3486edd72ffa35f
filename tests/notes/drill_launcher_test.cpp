#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drill_fixture.hpp"
#include "notes/drill_table.hpp"
#include "notes/note_drill.hpp"

namespace {

struct Road {
    const char* launcher;
    const char* drill;
    int root_after_open;  // the section root stands at page frame 5 before
    int root_after_close;
};

class DrillLaunchers : public notes_test::DrillFixture, public ::testing::WithParamInterface<Road> {};

TEST_P(DrillLaunchers, MoveTheSectionRootOnOpenAndClose) {
    const auto& road = GetParam();
    const std::string launcher = road.launcher;
    auto& clip = add_to_root(launcher);
    EXPECT_EQ(clip.current_frame(), 1);
    EXPECT_FALSE(clip.playing());

    click(launcher + "/btn_notas_jalar");
    const std::string drill = launcher + "/" + road.drill;
    ASSERT_TRUE(exists(drill));
    EXPECT_EQ(clip.children().back().get(), &at(drill)) << "the drill is the launcher's top child";
    EXPECT_EQ(clip_at(drill).current_frame(), 1);
    EXPECT_EQ(clip.current_frame(), 5);
    EXPECT_FALSE(exists(launcher + "/btn_notas_jalar"));
    EXPECT_EQ(section_root().current_frame(), road.root_after_open);

    click(drill + "/btn_cerrar_ej");
    EXPECT_FALSE(exists(drill));
    EXPECT_TRUE(clip.children().size() == 1 && exists(launcher + "/btn_notas_jalar"));
    EXPECT_EQ(clip.current_frame(), 1);
    EXPECT_FALSE(clip.playing());
    EXPECT_EQ(section_root().current_frame(), road.root_after_close);
}

INSTANTIATE_TEST_SUITE_P(
    AllFourteen, DrillLaunchers,
    ::testing::Values(
        // both launchers of drills 2, 3, 6 and 7: content shown, then the interstitial show point
        Road{"CLIPNOTASEJER2ESP_8", "mc_ej_esp_sin2", 10, 16}, Road{"CLIPNOTASEJER2ESPcopy_15", "mc_ej_esp_con2", 10, 16},
        Road{"CLIPNOTASEJER3ESP_9", "mc_ej_esp_sin3", 10, 16}, Road{"CLIPNOTASEJER3ESPcopy_16", "mc_ej_esp_con3", 10, 16},
        Road{"CLIPNOTASEJER6ESP_12", "mc_ej_esp_sin6", 10, 16}, Road{"CLIPNOTASEJER6ESPcopy_19", "mc_ej_esp_con6", 10, 16},
        Road{"CLIPNOTASEJER7ESP_13", "mc_ej_esp_sin7", 10, 16}, Road{"CLIPNOTASEJER7ESPcopy_20", "mc_ej_esp_con7", 10, 16},
        // the con launchers of drills 4 and 5: content shown, and it stays there
        Road{"CLIPNOTASEJER4ESPcopy_17", "mc_ej_esp_con4", 10, 10}, Road{"CLIPNOTASEJER5ESPcopy_18", "mc_ej_esp_con5", 10, 10},
        // drill 1 and the sin launchers of drills 4 and 5 leave the page alone
        Road{"CLIPNOTASEJER1ESP_7", "mc_ej_esp_sin1", 5, 5}, Road{"CLIPNOTASEJER1ESPcopy_14", "mc_ej_esp_con1", 5, 5},
        Road{"CLIPNOTASEJER4ESP_10", "mc_ej_esp_sin4", 5, 5}, Road{"CLIPNOTASEJER5ESP_11", "mc_ej_esp_sin5", 5, 5}),
    [](const auto& info) { return std::string(info.param.launcher); });

class DrillLauncher : public notes_test::DrillFixture {};

TEST_F(DrillLauncher, LaunchCloseLaunchGivesANewDrillAtScoreZero) {
    add_to_root("CLIPNOTASEJER6ESP_12");
    click("CLIPNOTASEJER6ESP_12/btn_notas_jalar");
    auto& first = dynamic_cast<notes::NoteDrill&>(at("mc_ej_esp_sin6"));
    click("mc_ej_esp_sin6/btn_play_ej_esp_1");
    click("mc_ej_esp_sin6/btn_E4");
    click("mc_ej_esp_sin6/btn_E4");
    EXPECT_EQ(first.score(), 2);
    std::weak_ptr<platform::DisplayObject> gone = first.shared_from_this();
    click("mc_ej_esp_sin6/btn_cerrar_ej");
    EXPECT_TRUE(gone.expired()) << "nothing of the closed drill survives";

    click("CLIPNOTASEJER6ESP_12/btn_notas_jalar");
    auto& second = dynamic_cast<notes::NoteDrill&>(at("mc_ej_esp_sin6"));
    EXPECT_EQ(second.score(), 0);
    EXPECT_EQ(second.current_frame(), 1);
    EXPECT_EQ(score_text("mc_ej_esp_sin6"), "0");
}

TEST_F(DrillLauncher, ADrillRemovingItselfInsideItsOwnCloseClickIsSafe) {
    auto& launcher = add_to_root("CLIPNOTASEJER3ESPcopy_16");
    click("CLIPNOTASEJER3ESPcopy_16/btn_notas_jalar");
    click("mc_ej_esp_con3/btn_play_ej_esp_1");
    // A handler armed after the drill's own, further up the click's path, still runs and
    // finds the drill gone.
    bool ran = false;
    launcher.arm("test.after_close", [&] { ran = true; });
    auto& close = at("mc_ej_esp_con3/btn_cerrar_ej");
    std::weak_ptr<platform::DisplayObject> drill = at("mc_ej_esp_con3").shared_from_this();
    stage.click(close);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(drill.expired());
    EXPECT_EQ(launcher.children().size(), 1u);
    ticks(60);  // the note clip that was presenting is gone with its drill
    EXPECT_EQ(section_root().current_frame(), 16);
}

// What the section root finds when it is moved: on open the drill is already the
// launcher's top child and the launcher not yet at frame 5; on close the launcher is still
// at frame 5 and the drill still on it, on the note it showed.
TEST_F(DrillLauncher, OpenAndCloseMoveTheSectionRootBeforeTheLauncherAndTheDrill) {
    auto& launcher = add_to_root("CLIPNOTASEJER7ESP_13");
    std::vector<std::string> seen;
    section_root().entered = [&](int frame) {
        const auto* drill = launcher.child_as<platform::Clip>("mc_ej_esp_sin7");
        const bool on_top = drill && launcher.children().back().get() == drill;
        seen.push_back(std::to_string(frame) + ": launcher " + std::to_string(launcher.current_frame()) +
                       (drill ? ", drill " + std::to_string(drill->current_frame()) : ", no drill") +
                       (on_top ? " on top" : ""));
    };
    click("CLIPNOTASEJER7ESP_13/btn_notas_jalar");
    click("mc_ej_esp_sin7/btn_play_ej_esp_1");
    click("mc_ej_esp_sin7/btn_cerrar_ej");
    EXPECT_EQ(seen, (std::vector<std::string>{"10: launcher 1, drill 1 on top", "16: launcher 5, drill 2 on top"}));
    EXPECT_EQ(launcher.current_frame(), 1);
    EXPECT_FALSE(exists("mc_ej_esp_sin7"));
}

TEST_F(DrillLauncher, ClosingFromTheWinScreenRunsTheSameSteps) {
    auto& launcher = add_to_root("CLIPNOTASEJER2ESPcopy_15");
    click("CLIPNOTASEJER2ESPcopy_15/btn_notas_jalar");
    auto& drill = dynamic_cast<notes::NoteDrill&>(at("mc_ej_esp_con2"));
    drill.go_to_and_stop(14);
    for (int i = 0; i < 100; ++i) click("mc_ej_esp_con2/boton_E4");
    EXPECT_EQ(drill.current_frame(), 50);
    section_root().go_to_and_stop(5);
    click("mc_ej_esp_con2/btn_cerrar_ej");
    EXPECT_FALSE(exists("mc_ej_esp_con2"));
    EXPECT_EQ(launcher.current_frame(), 1);
    EXPECT_EQ(section_root().current_frame(), 16);
}

}  // namespace
