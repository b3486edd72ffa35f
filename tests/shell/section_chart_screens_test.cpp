// Each language's notes screen opens, hides and shows again its own chart.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "notes/note_chart_root.hpp"
#include "notes/notes_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "shell/shell_classes.hpp"

namespace {

// section_root serves twice: as the class name given to make_clip and as the first segment of the
// stage path, so the clip has to carry its class name as its own name. chart_slot is looked up
// directly below it.
struct Screen {
    const char* section_root;
    const char* chart_slot;
    const char* language;
};

const std::vector<Screen> screens = {
    {"CLIPNOTASESP_4", "CLIPNOTAS1ESP_6", "esp"},      {"CLIPNOTASING", "CLIPNOTAS1ING_248", "ing"},
    {"CLIPNOTASITAL", "CLIPNOTAS1ITAL_272", "ital"},   {"CLIPNOTASFRAN", "CLIPNOTAS1FRAN_296", "fran"},
    {"CLIPNOTASPORT", "CLIPNOTAS1PORT_320", "port"},
};

}  // namespace

TEST(ChartScreens, EveryNotesScreenOpensItsOwnChartAndClosesToTheInterstitialShowPoint) {
    platform::ClassRegistry classes;
    shell::register_classes(classes);
    notes::register_classes(classes);
    std::ostringstream diagnostics;
    platform::PackageLibrary library(PIANO_SOURCE_PACKAGES_DIR, classes, diagnostics);
    platform::Stage stage;
    platform::RecordingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random(1);
    platform::Context context{stage, classes, mixer, trace, random, &library};

    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.section_root);
        auto section = classes.make_clip(screen.section_root, context);
        ASSERT_NE(section, nullptr);
        stage.add_child(section);
        section->start();
        const std::string root = std::string("/") + screen.section_root;
        const std::string slot = root + "/" + screen.chart_slot;
        // A fatal assertion in a lambda leaves only the lambda, so after a path that isn't found
        // the test body goes on to its next check.
        auto click = [&](const std::string& path) {
            auto* object = platform::find_by_path(stage, path).value_or(nullptr);
            ASSERT_NE(object, nullptr) << path;
            stage.click(*object);
            library.install_finished();
        };

        click(root + "/btn_notas");
        ASSERT_EQ(section->current_frame(), 5);
        click(slot + "/btn_notas_jalar");
        EXPECT_EQ(section->current_frame(), 10);
        library.settle();
        // The cast of a null pointer gives null, so a path that leads nowhere and a root of
        // another class both end in the assertion below, which prints what the library reported.
        auto* chart = dynamic_cast<notes::NoteChartRoot*>(platform::find_by_path(stage, slot + "/loader/root").value_or(nullptr));
        ASSERT_NE(chart, nullptr) << diagnostics.str();
        EXPECT_EQ(chart->chart().language, screen.language);
        // Moving the chart to frame 2 gives the close something to undo. Without this step, the
        // check for frame 1 after the close would hold for a chart that nobody had touched.
        click(slot + "/loader/root/btn_siguiente");
        EXPECT_EQ(chart->current_frame(), 2);

        click(slot + "/btn_remove_child");
        EXPECT_EQ(section->current_frame(), 16);
        EXPECT_EQ(chart->current_frame(), 1);
        click(slot + "/btn_readd_child");
        EXPECT_EQ(section->current_frame(), 10);
        // This close starts from the shown-again state, which was reached through btn_readd_child,
        // and has to send the section to 16 just as the first close did.
        click(slot + "/btn_remove_child");
        EXPECT_EQ(section->current_frame(), 16);
        section->remove_from_parent();
    }
}
