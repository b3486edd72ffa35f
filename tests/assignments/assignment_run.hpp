#pragma once
// One assignment package loaded from its file into a stage, as its slot holds it: the
// package root under a stand-in for the slot's loader, with recording services.

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assignments/assignment_root.hpp"
#include "assignments/assignments_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "platform/text_field.hpp"
#include "support/recording_platform.hpp"

namespace assignments_test {

inline nlohmann::json package_file(const std::string& path) {
    std::ifstream in(std::string(PIANO_SOURCE_PACKAGES_DIR) + "/" + path + ".json");
    if (!in) throw std::runtime_error("no package file " + path);
    return nlohmann::json::parse(in);
}

class AssignmentRun : public test_support::RecordingPlatform<> {
public:
    explicit AssignmentRun(const std::string& path) {
        assignments::register_classes(classes);
        const nlohmann::json file = package_file(path);
        const platform::PackageClass* root_class = classes.package_class(file.at("class").get<std::string>());
        if (!root_class) throw std::runtime_error("unknown root class in " + path);
        auto data = root_class->parse(file.at("data"), path);
        auto clip = root_class->create(context, data);
        root = std::dynamic_pointer_cast<assignments::AssignmentRoot>(clip);
        if (!root) throw std::runtime_error("the root of " + path + " is no assignment root");
        loader->set_name("loader");
        stage.add_child(loader);
        loader->add_child(root);
        root->set_name("root");
        root->start();
    }

    platform::DisplayObject& control(std::string_view name) const {
        platform::DisplayObject* object = root->child(name);
        if (!object) throw std::runtime_error("no control " + std::string(name));
        return *object;
    }
    void click(std::string_view name) { stage.click(control(name)); }
    void start() { click("button_30"); }
    void back_to_start() { click("button_98"); }

    int frame() const { return root->current_frame(); }
    int frame_of(std::string_view name) const {
        return static_cast<const platform::Clip&>(control(name)).current_frame();
    }
    std::string readout() const { return root->child_as<platform::TextField>("score_txt")->text(); }
    const assignments::AssignmentDescription& description() const { return root->description(); }

    // Ticks until the root shows `frame`; fails when the root stops first.
    void play_to(int target_frame) {
        for (int guard = 0; root->current_frame() != target_frame; ++guard) {
            ASSERT_TRUE(root->playing()) << "stopped at " << root->current_frame() << " before " << target_frame;
            ASSERT_LT(guard, 5000);
            stage.tick();
        }
    }
    // Ticks until the root stops (at its end frame).
    void play_out() {
        for (int guard = 0; root->playing(); ++guard) {
            ASSERT_LT(guard, 5000);
            stage.tick();
        }
    }
    // Hides and shows the package again as its slot does: loader off, all sounds stopped,
    // root to frame 1, loader back on.
    void close_and_reopen() {
        stage.remove_child(loader.get());
        mixer.stop_all();
        root->go_to_and_stop(1);
        stage.add_child(loader);
    }

    std::shared_ptr<platform::Clip> loader = std::make_shared<platform::Clip>("Loader", 1);
    std::shared_ptr<assignments::AssignmentRoot> root;
};

}  // namespace assignments_test
