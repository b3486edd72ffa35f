// Every chart package file of the course loads and passes its checks.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chart_fixture.hpp"
#include "notes/key_strip.hpp"
#include "notes/notes_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"

namespace {

// What one chart file must hold. `language` serves twice: as the end of the package path and as
// the value expected in the parsed chart.
struct ChartFile {
    const char* language;
    const char* c_name;   // the name of C in that language
    const char* c_sharp;  // and of C sharp
};

const std::vector<ChartFile> chart_files = {
    {"esp", "Do", "Do#"}, {"ing", "C", "C#"}, {"ital", "Do", "Do#"}, {"fran", "Do", "Do#"}, {"port", "Dó", "Dó#"},
};

// Throws when the file can't be opened and, through the JSON library, when its text is malformed;
// either way the calling test fails rather than going on with empty data.
nlohmann::json read_package(const std::string& path) {
    std::ifstream in(std::string(PIANO_SOURCE_PACKAGES_DIR) + "/" + path + ".json");
    if (!in) throw std::runtime_error("cannot open " + path);
    return nlohmann::json::parse(in);
}

}  // namespace

// Takes the loader's steps by hand: find the class, parse the data, create the root, put it on a
// stage and start it. A failure therefore points at the step that broke.
TEST(ChartPackages, EveryChartFileLoadsAsANoteChartOfItsLanguage) {
    platform::ClassRegistry classes;
    notes::register_classes(classes);
    const platform::PackageClass* chart_class = classes.package_class("NoteChartRoot");
    ASSERT_NE(chart_class, nullptr);

    for (const auto& file : chart_files) {
        const std::string path = std::string("notas/notas_") + file.language;
        SCOPED_TRACE(path);
        nlohmann::json package = read_package(path);
        EXPECT_EQ(package.at("class"), "NoteChartRoot");
        // The order matters: `package` is not const, so `[]` on a missing key would insert a null.
        // `contains` is asked first and ends the check when the note is absent.
        ASSERT_TRUE(package.contains("note") && package["note"].is_string());
        // Only the `data` member goes to the parser; `class` and `note` belong to the wrapper
        // around it. The path goes along because the chart's language is checked against it.
        auto data = chart_class->parse(package.at("data"), path);
        // `parse` hands back a general description type, so the cast both reaches the chart's
        // fields and proves that the registered class parses to a chart.
        auto chart = std::dynamic_pointer_cast<const notes::ChartDescription>(data);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->language, file.language);
        EXPECT_EQ(chart->note_names[0], file.c_name);
        EXPECT_EQ(chart->note_names[1], file.c_sharp);

        // Both strip classes appear, and every page shows its title and some text.
        std::vector<std::string> strip_classes;
        for (const auto& page : chart->pages) {
            EXPECT_FALSE(page.lines.empty());
            // Collected over all pages, since the two strip classes may stand on different ones.
            for (const auto& strip : page.strips) strip_classes.push_back(strip.strip_class);
        }
        EXPECT_NE(std::find(strip_classes.begin(), strip_classes.end(), notes::KeyStrip::one_octave),
                  strip_classes.end());
        EXPECT_NE(std::find(strip_classes.begin(), strip_classes.end(), notes::KeyStrip::one_octave_and_c),
                  strip_classes.end());
        // Page 4 holds no strip, so its button_3 is the page button and nothing else.
        EXPECT_TRUE(chart->pages[3].strips.empty());

        // The registered class builds a chart root that stands on page 1.
        platform::Stage stage;
        platform::RecordingMixer mixer;
        platform::ListTrace trace;
        platform::SeededRandom random(1);
        platform::Context context{stage, classes, mixer, trace, random};
        auto root = chart_class->create(context, data);
        ASSERT_NE(root, nullptr);
        stage.add_child(root);
        root->start();
        EXPECT_EQ(root->current_frame(), 1);
        ASSERT_NE(root->child("btn_siguiente"), nullptr);
        // Exactly one handler: none would leave the button dead, and a count of two would mean it
        // had been wired twice.
        EXPECT_EQ(root->child("btn_siguiente")->handler_count(), 1u);
    }
}

// The same files by way of `PackageLoader` and one library shared by all the charts, so a chart is
// also loaded after others have gone through the same library and stage.
TEST(ChartPackages, EveryChartPathLoadsThroughAPackageLoader) {
    platform::ClassRegistry classes;
    notes::register_classes(classes);
    std::ostringstream diagnostics;
    platform::PackageLibrary library(PIANO_SOURCE_PACKAGES_DIR, classes, diagnostics);
    platform::Stage stage;
    platform::RecordingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random(1);
    platform::Context context{stage, classes, mixer, trace, random, &library};

    for (const auto& file : chart_files) {
        const std::string path = std::string("notas/notas_") + file.language;
        auto loader = platform::make_started<platform::PackageLoader>(context);
        stage.add_child(loader);
        loader->load(path);
        // Loading has to be settled before the root is read; `load` alone is not relied on to have
        // finished.
        library.settle();
        auto* root = dynamic_cast<notes::NoteChartRoot*>(loader->root());
        // A null here means either no root or a root of another class; the collected diagnostics
        // are printed to tell which.
        ASSERT_NE(root, nullptr) << path << ": " << diagnostics.str();
        EXPECT_EQ(root->chart().language, file.language);
        EXPECT_EQ(root->current_frame(), 1);
        EXPECT_FALSE(root->playing());
        // Takes this chart off the shared stage before the next one is added.
        loader->remove_from_parent();
    }
    // Checked once after the loop, so a message about any of the charts fails the test even when
    // its root was created.
    EXPECT_EQ(diagnostics.str(), "");
}
