// The assignment packages as the platform's package loader reads them from their files.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assignments/assignment_root.hpp"
#include "assignments/assignments_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace {

// Remembers the owner of every sound played.
class OwnerMixer : public platform::SoundMixer {
public:
    void play(const platform::Sound&, platform::SoundOwner owner) override { owners.push_back(owner); }
    void stop_owned_by(platform::SoundOwner) override {}
    void stop_all() override {}
    std::vector<platform::SoundOwner> owners;
};

// Members are built from top to bottom, so library and context must stay below the members they
// are initialised from. The classes are registered in the constructor's body, after library exists
// but before any test asks it to load a package.
struct Course {
    Course() { assignments::register_classes(classes); }
    OwnerMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random;
    platform::ClassRegistry classes;
    std::ostringstream diagnostics;
    platform::PackageLibrary library{PIANO_SOURCE_PACKAGES_DIR, classes, diagnostics};
    platform::Stage stage;
    platform::Context context{stage, classes, mixer, trace, random, &library};
};

TEST(AssignmentLoading, EveryPackageFileLoadsToItsStartScreen) {
    const std::pair<const char*, int> styles[] = {{"rock", 15}, {"blues", 15}, {"funk", 15},
                                                  {"latin", 15}, {"jazz", 5},  {"fusion", 5}};
    Course course;
    for (const auto& [style, count] : styles)
        for (int k = 1; k <= count; ++k) {
            const std::string path = "tareas/tar" + std::string(style) + std::to_string(k);
            SCOPED_TRACE(path);
            auto loader = std::make_shared<platform::PackageLoader>(course.context);
            course.stage.add_child(loader);
            // The root is read only once settle() has returned after load(); the check on the next
            // lines relies on that order.
            loader->load(path);
            course.library.settle();
            auto* root = dynamic_cast<assignments::AssignmentRoot*>(loader->root());
            // A fatal check, because the lines below dereference root. It ends the test at the
            // first package that fails, with the scoped path and the collected diagnostics in its
            // message.
            ASSERT_NE(root, nullptr) << course.diagnostics.str();
            EXPECT_EQ(root->description().package, path);
            EXPECT_EQ(root->current_frame(), 1);
            EXPECT_FALSE(root->playing());
            course.stage.remove_child(loader.get());
        }
    // One Course serves all the packages, so its stream gathers what every load wrote, and a
    // single message from any of them fails here.
    EXPECT_EQ(course.diagnostics.str(), "");
}

// Every sound of a run (the backing, a target's cue) belongs to the package root, so
// unloading the package stops it.
TEST(AssignmentLoading, SoundsArePlayedOnBehalfOfThePackageRoot) {
    Course course;
    auto loader = std::make_shared<platform::PackageLoader>(course.context);
    course.stage.add_child(loader);
    loader->load("tareas/tarfusion1");
    course.library.settle();
    ASSERT_NE(loader->root(), nullptr);
    course.stage.click(*loader->root()->child("button_30"));
    // The start button puts this package on frame 15 and each tick moves it one frame, so 32 ticks
    // bring it to 47.
    for (int i = 0; i < 47 - 15; ++i) course.stage.tick();
    EXPECT_EQ(loader->root()->current_frame(), 47);
    // At least two sounds must have been recorded, or the loop over the owners would prove little
    // or nothing.
    ASSERT_GT(course.mixer.owners.size(), 1u);
    for (platform::SoundOwner owner : course.mixer.owners)
        EXPECT_EQ(owner, loader->root()->serial());
}

}  // namespace
