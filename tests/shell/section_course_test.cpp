// The section roots with the whole course's classes and its package files: every child the
// pages name exists, and every lesson and assignment slot opens its own package.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/course.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "shell/assignment_slots.hpp"
#include "shell/content_slot.hpp"
#include "shell/lesson_slots.hpp"
#include "shell/section_root.hpp"

namespace {

struct WholeCourse : ::testing::Test {
    platform::Stage stage;
    platform::ClassRegistry classes;
    platform::RecordingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random{7};
    std::ostringstream diagnostics;
    std::unique_ptr<platform::PackageLibrary> library;
    std::unique_ptr<platform::Context> context;

    void SetUp() override {
        app::register_course_classes(classes);
        library = std::make_unique<platform::PackageLibrary>(PIANO_SOURCE_PACKAGES_DIR, classes, diagnostics);
        context = std::make_unique<platform::Context>(platform::Context{stage, classes, mixer, trace, random});
        context->packages = library.get();
    }
    void TearDown() override {
        while (!stage.children().empty()) stage.remove_child(stage.children().back().get());
    }
    std::shared_ptr<shell::SectionRoot> open_page(const std::string& root_class, const std::string& button) {
        auto root = std::dynamic_pointer_cast<shell::SectionRoot>(classes.make_clip(root_class, *context));
        EXPECT_TRUE(root) << root_class;
        if (!root) return nullptr;
        stage.add_child(root);
        root->start();
        stage.click(*root->child(button));
        return root;
    }
};

TEST_F(WholeCourse, EveryPageChildIsARegisteredClass) {
    for (auto parameters : {shell::lessons_section_root(), shell::notes_section_root()}) {
        for (const auto& name : parameters.page_classes) EXPECT_TRUE(classes.has_clip(name)) << name;
    }
    for (const char* root : {"CLIPNOTASING", "CLIPNOTASITAL", "CLIPNOTASFRAN", "CLIPNOTASPORT"}) {
        auto clip = std::dynamic_pointer_cast<shell::SectionRoot>(classes.make_clip(root, *context));
        ASSERT_TRUE(clip) << root;
        for (const auto& name : clip->parameters().page_classes) EXPECT_TRUE(classes.has_clip(name)) << name;
    }
}

TEST_F(WholeCourse, EveryLessonAndAssignmentSlotOpensItsPackageAndRewindsIt) {
    auto root = open_page("CLIPLECC0ESP_21", "btn_funk");
    ASSERT_TRUE(root);
    for (int n = 1; n <= 70; ++n) {
        for (const auto& parameters : {*shell::lesson_slot(n), *shell::assignment_slot(n)}) {
            auto* slot = dynamic_cast<shell::ContentSlot*>(root->child(parameters.class_name));
            ASSERT_TRUE(slot) << parameters.class_name;
            stage.click(*slot->child("btn_funk_jalar"));
            library->settle();
            ASSERT_TRUE(slot->loader()->root()) << parameters.package_path << "\n" << diagnostics.str();
            EXPECT_EQ(slot->loader()->root()->current_frame(), 1) << parameters.package_path;
            EXPECT_EQ(root->current_frame(), 10);
            stage.click(*slot->child("btn_remove_child"));
            EXPECT_EQ(root->current_frame(), parameters.first_close_frame) << parameters.class_name;
            EXPECT_EQ(slot->loader()->root()->current_frame(), 1) << parameters.package_path;
            EXPECT_FALSE(slot->loader()->root()->playing()) << parameters.package_path;
        }
    }
    EXPECT_EQ(diagnostics.str(), "");
}

}  // namespace
