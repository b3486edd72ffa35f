// The monkey's own checks can fail: each invariant is broken on purpose once, and the
// trace vocabulary refuses what the course never writes. Also the package library's
// release of any waiting load, which the monkey uses to release loads out of order.

#include <gtest/gtest.h>

#include <memory>

#include "monkey_run.hpp"
#include "platform/class_registry.hpp"
#include "platform/package_loader.hpp"
#include "platform/stage.hpp"

namespace {

// The run is built but go() is not called here, so no random event is drawn: each test puts clips
// on the stage or loads packages itself. context and stage are references into run, so run must
// stay the first member.
struct MonkeyChecks : ::testing::Test {
    monkey::Run run{monkey::RunOptions{}};
    platform::Context& context = run.course().context();
    platform::Stage& stage = run.course().stage();

    // A class name that makes no clip is recorded as a failure and returns null, so the tests
    // assert on the result before they use it.
    std::shared_ptr<platform::Clip> on_stage(const char* class_name) {
        auto clip = context.classes.make_clip(class_name, context);
        EXPECT_TRUE(clip) << class_name;
        if (!clip) return nullptr;
        stage.add_child(clip);
        clip->start();
        return clip;
    }
};

TEST_F(MonkeyChecks, ASectionRootOffItsRestingFramesIsReported) {
    auto root = on_stage("CLIPLECC0ESP_21");
    ASSERT_TRUE(root);
    // Passing here first shows that the frame set next is what breaks the rule.
    EXPECT_FALSE(monkey::broken_invariant(stage));
    root->go_to_and_stop(7);
    const auto broken = monkey::broken_invariant(stage);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("CLIPLECC0ESP_21"), std::string::npos) << *broken;
    // Frame 5 is an allowed resting frame, so only the test for a playing root can report this.
    root->go_to_and_play(5);
    EXPECT_TRUE(monkey::broken_invariant(stage)) << "a section root left playing";
}

TEST_F(MonkeyChecks, ASlotShownWithoutItsLoaderIsReported) {
    auto slot = on_stage("CLIPLECC16_37");
    ASSERT_TRUE(slot);
    EXPECT_FALSE(monkey::broken_invariant(stage));
    // Moving the frame directly skips the slot's own open handler, so the slot reaches a shown
    // frame with no loader on view.
    slot->go_to_and_stop(5);
    const auto broken = monkey::broken_invariant(stage);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("no package loader"), std::string::npos) << *broken;
    // Frame 3 is not a resting frame of a slot, so the frame test reports it before the loader is
    // looked at.
    slot->go_to_and_stop(3);
    EXPECT_TRUE(monkey::broken_invariant(stage));
}

TEST_F(MonkeyChecks, ADrillBetweenItsLastNoteAndItsWinScreenIsReported) {
    auto drill = on_stage("mc_ej_esp_con1");
    ASSERT_TRUE(drill);
    EXPECT_FALSE(monkey::broken_invariant(stage));
    drill->go_to_and_stop(2);
    EXPECT_FALSE(monkey::broken_invariant(stage));
    // This frame must lie past the last note and be neither the win screen nor the removal frame
    // for the check to object.
    drill->go_to_and_stop(drill->total_frames() - 1);
    EXPECT_TRUE(monkey::broken_invariant(stage)) << "frame " << drill->current_frame();
}

TEST(TraceVocabulary, KnowsTheCourseLinesAndNothingElse) {
    platform::SimulatorOptions options;
    // The option sets a consent failure with id 3 and its message, which admits "ERROR: [3] no
    // network" but not the same line with id 4.
    platform::set_simulator_option(options, "consent-update", "fail:3:no network");
    const monkey::TraceVocabulary vocabulary(options);
    for (const char* line : {"Mouse clicked", "updateSuccessHandler", "ERROR: [3] no network", "ERROR: 2", "Error3",
                             "Adverts Supported:       true", "Adverts Version:         1.0.0-simulated",
                             "00000000-0000-0000-0000-000000000000", "false", "interstitial dismissed"})
        EXPECT_TRUE(vocabulary.allows(line)) << line;
    // Near misses: lines are compared whole, so a changed capital, a trailing space or missing
    // padding is enough to refuse them.
    for (const char* line : {"", "Mouse Clicked", "Mouse clicked ", "ERROR: [4] no network", "Error", "ERROR: x",
                             "Adverts Supported: true", "undefined"})
        EXPECT_FALSE(vocabulary.allows(line)) << line;
}

TEST_F(MonkeyChecks, AnyWaitingLoadCanBeReleasedFirst) {
    auto& library = run.course().packages();
    library.hold(true);
    std::vector<std::shared_ptr<platform::PackageLoader>> loaders;
    for (const char* path : {"lecciones/blues1", "tareas/tarrock1", "leer/piano.1"}) {
        loaders.push_back(platform::make_started<platform::PackageLoader>(context));
        loaders.back()->load(path);
    }
    // Three loads wait at indexes 0 to 2, so index 3 is refused and nothing is released.
    EXPECT_FALSE(library.release(3));
    ASSERT_TRUE(library.release(2));
    EXPECT_TRUE(loaders[2]->root());
    EXPECT_FALSE(loaders[0]->root());
    EXPECT_FALSE(loaders[1]->root());
    loaders[0]->unload();  // a load unloaded while held never installs
    // The unloaded load has kept its place at index 0, so releasing it succeeds but installs
    // nothing.
    ASSERT_TRUE(library.release(0));
    EXPECT_FALSE(loaders[0]->root());
    EXPECT_FALSE(loaders[1]->root());
    // The second loader's package has moved up to index 0, now that the two others are gone.
    ASSERT_TRUE(library.release(0));
    EXPECT_TRUE(loaders[1]->root());
    EXPECT_EQ(library.pending(), 0u);
}

}  // namespace
