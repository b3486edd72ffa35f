// The class registry: every class is registered once, at start-up, before the loader's
// worker begins to read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

using namespace platform;

namespace {

ClassRegistry::ClipFactory clip_of(int frames) {
    return [frames](Context&) { return std::make_shared<Clip>("Made", frames); };
}

struct NoData : PackageData {};

PackageClass root_of(int frames) {
    return {[](const nlohmann::json&, std::string_view) -> std::shared_ptr<const PackageData> {
                return std::make_shared<NoData>();
            },
            [frames](Context&, std::shared_ptr<const PackageData>) -> std::shared_ptr<Clip> {
                return std::make_shared<Clip>("Root", frames);
            }};
}

struct Registry : ::testing::Test {
    Stage stage;
    ClassRegistry classes;
    RecordingMixer mixer;
    ListTrace trace;
    SeededRandom random{1};
    Context context{stage, classes, mixer, trace, random};
};

}  // namespace

// A name registered again is refused, for a clip class and a package root class alike, and
// the class first registered under it is the one made.
TEST_F(Registry, ASecondRegistrationOfANameIsRefusedAndTheFirstStays) {
    classes.add_clip("CLIPTAR1_105", clip_of(3));
    try {
        classes.add_clip("CLIPTAR1_105", clip_of(5));
        ADD_FAILURE() << "a clip class registered twice";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "clip class \"CLIPTAR1_105\" is registered twice");
    }
    EXPECT_EQ(classes.make_clip("CLIPTAR1_105", context)->total_frames(), 3);

    classes.add_package("LessonRoot", root_of(3));
    try {
        classes.add_package("LessonRoot", root_of(5));
        ADD_FAILURE() << "a package root class registered twice";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "package root class \"LessonRoot\" is registered twice");
    }
    const PackageClass* root_class = classes.package_class("LessonRoot");
    ASSERT_NE(root_class, nullptr);
    EXPECT_EQ(root_class->create(context, nullptr)->total_frames(), 3);
}

// Registration is open until the first load begins; a registration after it breaks an
// invariant, whether the load has finished or not.
TEST_F(Registry, ARegistrationAfterTheFirstLoadBreaksAnInvariant) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::ostringstream diagnostics;
    PackageLibrary library(std::filesystem::temp_directory_path() / "no_packages_here", classes, diagnostics);
    context.packages = &library;
    classes.add_clip("Early", clip_of(1));
    classes.add_package("EarlyRoot", root_of(1));
    EXPECT_FALSE(classes.frozen());

    auto loader = make_started<PackageLoader>(context);
    stage.add_child(loader);
    loader->load("missing");
    EXPECT_TRUE(classes.frozen());
    EXPECT_DEATH(classes.add_clip("Late", clip_of(1)),
                 "invariant broken: clip classes are registered before the first package load");
    library.settle();
    EXPECT_DEATH(classes.add_package("LateRoot", root_of(1)),
                 "invariant broken: package root classes are registered before the first package load");
    EXPECT_TRUE(classes.has_clip("Early"));
}
