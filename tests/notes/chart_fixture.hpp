#pragma once
// A chart built straight from its data, on a stage of its own, with a recording mixer.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "notes/chart_description.hpp"
#include "notes/note_chart_root.hpp"
#include "platform/object_path.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace notes_test {

// Spanish names, a CLIPPIANO1_10 on page 1 and a CLIPPIANO2_18 on page 4.
inline nlohmann::json small_chart_data() {
    return nlohmann::json::parse(R"({
      "package": "notas/notas_esp",
      "language": "esp",
      "note_names": ["Do","Do#","Re","Re#","Mi","Fa","Fa#","Sol","Sol#","La","La#","Si"],
      "next_label": "Siguiente",
      "previous_label": "Anterior",
      "pages": [
        {"title": "Uno", "lines": ["a"], "strips": [{"class": "CLIPPIANO1_10", "name": "teclado_1", "x": 360, "y": 300, "octave": 4}]},
        {"title": "Dos", "lines": [], "strips": []},
        {"title": "Tres", "lines": ["b", "c"], "strips": []},
        {"title": "Cuatro", "lines": [], "strips": [{"class": "CLIPPIANO2_18", "name": "teclado_4", "x": 320, "y": 300, "octave": 4}]}
      ]
    })");
}

struct ChartOnStage : ::testing::Test {
    platform::Stage stage;
    platform::RecordingMixer mixer;
    std::shared_ptr<notes::NoteChartRoot> root;

    void SetUp() override { open(small_chart_data()); }

    void open(const nlohmann::json& data) {
        root = std::make_shared<notes::NoteChartRoot>(mixer, notes::parse_chart_description(data, "notas/notas_esp"));
        stage.add_child(root);
        root->start();
    }
    platform::DisplayObject* find(const std::string& path) {
        return platform::find_by_path(stage, path).value_or(nullptr);
    }
    // Clicks the object at the path; fails the test when there is none.
    void click(const std::string& path) {
        auto* object = find(path);
        ASSERT_NE(object, nullptr) << path;
        stage.click(*object);
    }
};

}  // namespace notes_test
