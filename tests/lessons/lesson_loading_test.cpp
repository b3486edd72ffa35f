/*
 * Drives a package loader on a stage to check that a good lesson comes up stopped at frame 1 and
 * answers its play button, and that a file breaking a rule leaves no root behind. Each test calls
 * open() first, since library, context and loader are null until it runs. Complaints from loading
 * collect in diagnostics, which the tests read to tell a successful load from a refusal.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lesson_run.hpp"
#include "platform/package_loader.hpp"

namespace {

namespace fs = std::filesystem;

// A lesson loaded by path, the way a lesson slot loads it: through a package loader.
struct LessonLoading : ::testing::Test {
    platform::Stage stage;
    platform::ClassRegistry classes;
    lessons_test::OwnerMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random;
    std::ostringstream diagnostics;
    std::unique_ptr<platform::PackageLibrary> library;
    std::unique_ptr<platform::Context> context;
    std::shared_ptr<platform::PackageLoader> loader;

    void open(const fs::path& packages_dir, const std::string& path) {
        lessons::register_classes(classes);
        library = std::make_unique<platform::PackageLibrary>(packages_dir, classes, diagnostics);
        context = std::make_unique<platform::Context>(platform::Context{stage, classes, mixer, trace, random});
        // The context gets a bare pointer while the fixture keeps ownership; library is declared
        // before context and so is destroyed after it.
        context->packages = library.get();
        loader = std::make_shared<platform::PackageLoader>(*context);
        stage.add_child(loader);
        loader->start();
        loader->load(path);
        // The tests look at loader->root() as soon as open() returns, so settling has to follow
        // load().
        library->settle();
    }
};

TEST_F(LessonLoading, LoadedLessonIdlesAtFrameOne) {
    open(PIANO_SOURCE_PACKAGES_DIR, "lecciones/blues1");
    auto* root = dynamic_cast<lessons::LessonRoot*>(loader->root());
    ASSERT_NE(root, nullptr) << diagnostics.str();
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(diagnostics.str(), "");

    stage.click(*root->child("CLIPPLAYA_3")->child("button_play_blues_a"));
    stage.tick();
    EXPECT_EQ(root->current_frame(), 40);
    EXPECT_TRUE(root->playing());
    loader->unload_and_stop();
    EXPECT_EQ(loader->root(), nullptr);
}

// A lesson file that breaks a rule leaves the loader empty, with one line naming the rule.
TEST_F(LessonLoading, LessonBreakingARuleIsRefused) {
    const fs::path dir = fs::temp_directory_path() / ("lesson_loading_" + std::to_string(::getpid()));
    fs::create_directories(dir / "lecciones");
    nlohmann::json file = lessons_test::package_file("lecciones/blues1");
    // blues1 arms at frame 40; the rest of the file is left as it was, so a refusal can come from
    // this value alone.
    file["data"]["part_a"]["return_frame"] = 45;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // open() reads the file.
    std::ofstream(dir / "lecciones" / "blues1.json") << file.dump();

    open(dir, "lecciones/blues1");
    EXPECT_EQ(loader->root(), nullptr);
    EXPECT_EQ(loader->children().size(), 0u);
    EXPECT_NE(diagnostics.str().find("data: part_a.return_frame: 45 lies after the arming frame 40"), std::string::npos)
        << diagnostics.str();
    EXPECT_TRUE(trace.lines.empty());
    fs::remove_all(dir);
}

}  // namespace
