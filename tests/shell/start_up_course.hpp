#pragma once
// A course built for the start-up tests: a stage, the start-up classes in a registry of the
// test's own, recording doubles for the services, and settings with known store links.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/browser.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/random.hpp"
#include "platform/settings.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "shell/shell_classes.hpp"
#include "support/recording_platform.hpp"

namespace start_up_test {

// Stands in for a section root: a cover with one section button, which it arms itself.
class StandInSectionRoot : public platform::Clip {
public:
    StandInSectionRoot(std::string class_name, std::string button, platform::Box cell)
        : Clip(std::move(class_name), 1), button_(std::move(button)) {
        place_button(button_, 1, 1, cell, button_);
        script(1, [this] { stop(); });
    }
    int clicks = 0;
    void arm_own_button() {
        placed(button_)->arm("stand_in.section_button", [this] { ++clicks; });
    }

private:
    std::string button_;
};

inline std::vector<std::string> child_names(const platform::DisplayObject& parent) {
    std::vector<std::string> names;
    for (const auto& c : parent.children()) names.push_back(c->name());
    return names;
}

struct StartUpCourse : test_support::RecordingPlatform<> {
    platform::RecordingBrowser browser;
    platform::Settings settings;

    explicit StartUpCourse(bool with_section_roots = true) {
        settings.app_id = "app-id";
        settings.store_links = {"https://store.example/guitar", "https://store.example/bass",
                                "https://store.example/piano", "https://store.example/drums",
                                "https://store.example/reading"};
        context.browser = &browser;
        context.settings = &settings;
        shell::register_start_up_classes(classes);
        if (with_section_roots) {
            classes.add_clip("CLIPLECC0ESP_21", [](platform::Context&) {
                return std::make_shared<StandInSectionRoot>("CLIPLECC0ESP_21", "btn_funk",
                                                            platform::Box{100, 100, 200, 60});
            });
            classes.add_clip("CLIPNOTASESP_4", [](platform::Context&) {
                return std::make_shared<StandInSectionRoot>("CLIPNOTASESP_4", "btn_notas",
                                                            platform::Box{700, 100, 200, 60});
            });
        }
    }

    // The object a driver path names; fails the test when it names none or several.
    platform::DisplayObject& at(const std::string& path) {
        auto match = platform::find_by_path(stage, path);
        if (!match) ADD_FAILURE() << path << ": " << match.error();
        return match ? *match.value() : static_cast<platform::DisplayObject&>(stage);
    }
    bool exists(const std::string& path) { return platform::find_by_path(stage, path).ok(); }
    void click(const std::string& path) { stage.click(at(path)); }
    platform::Clip& clip(const std::string& path) { return dynamic_cast<platform::Clip&>(at(path)); }
};

}  // namespace start_up_test
