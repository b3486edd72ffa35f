#pragma once
// A stage with the reading classes, a recording mixer and a list trace, and a reading
// piece loaded from its package file as the stage's child `root`.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "platform/text_field.hpp"
#include "reading/reading_classes.hpp"
#include "reading/reading_root.hpp"
#include "support/recording_platform.hpp"

namespace reading_test {

inline std::filesystem::path package_file(const std::string& path) {
    return std::filesystem::path(PIANO_SOURCE_PACKAGES_DIR) / (path + ".json");
}

inline nlohmann::json read_package(const std::string& path) {
    std::ifstream in(package_file(path));
    if (!in) throw std::runtime_error("cannot open " + package_file(path).string());
    return nlohmann::json::parse(in);
}

class ReadingFixture : public ::testing::Test, public test_support::RecordingPlatform<> {
protected:
    ReadingFixture() { reading::register_classes(classes); }

    // Parses and creates the package's root as the stage's child `root`, and starts it.
    reading::ReadingRoot& load(const std::string& path) {
        const auto file = read_package(path);
        const auto* root_class = classes.package_class(file.at("class").get<std::string>());
        if (!root_class) throw std::runtime_error("unknown root class in " + path);
        auto clip = root_class->create(context, root_class->parse(file.at("data"), path));
        root = std::dynamic_pointer_cast<reading::ReadingRoot>(clip);
        if (!root) throw std::runtime_error("not a reading root: " + path);
        root->set_name("root");
        stage.add_child(root);
        root->start();
        return *root;
    }

    platform::DisplayObject& object(const std::string& path) {
        auto match = platform::find_by_path(stage, path);
        if (!match.object) throw std::runtime_error(match.error);
        return *match.object;
    }
    bool exists(const std::string& path) { return platform::find_by_path(stage, path).object != nullptr; }
    platform::Clip& clip(const std::string& path) { return dynamic_cast<platform::Clip&>(object(path)); }
    void click(const std::string& path) { stage.click(object(path)); }
    std::string score_text() { return dynamic_cast<platform::TextField&>(object("root/score_txt")).text(); }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) stage.tick();
    }
    // Ticks until the root stands at `frame` (it must be playing towards it).
    void tick_to(int frame) {
        for (int guard = 0; guard < 2000 && root->current_frame() != frame; ++guard) {
            ASSERT_TRUE(root->playing()) << "stopped at " << root->current_frame() << " before " << frame;
            stage.tick();
        }
        ASSERT_EQ(root->current_frame(), frame);
    }

    // From the start button on: each target is clicked once in the tick that arms it,
    // except the one at `left_out` (0-based; npos: none), until the end frame.
    void play_hitting_every_target(std::size_t left_out = std::string::npos) {
        click("root/button_30");
        const auto& piece = root->piece();
        std::size_t next = 0;
        while (root->playing()) {
            tick();
            if (next < piece.number_of_targets() && root->current_frame() == piece.arming_frames[next]) {
                if (next != left_out) click("root/" + reading::target_name(next + 1));
                ++next;
            }
        }
    }

    std::shared_ptr<reading::ReadingRoot> root;
};

}  // namespace reading_test
