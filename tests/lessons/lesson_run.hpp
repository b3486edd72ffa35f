#pragma once
// One lesson on a stage, as its slot holds it: the lesson root under a stand-in for the
// slot's loader, created from a parsed description, with recording services.

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lessons/lesson_control.hpp"
#include "lessons/lesson_root.hpp"
#include "lessons/lessons_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "platform/text_field.hpp"
#include "support/recording_platform.hpp"

namespace lessons_test {

inline nlohmann::json package_file(const std::string& path) {
    std::ifstream in(std::string(PIANO_SOURCE_PACKAGES_DIR) + "/" + path + ".json");
    if (!in) throw std::runtime_error("no package file " + path);
    return nlohmann::json::parse(in);
}

// Records each sound with the owner it was played for and the frame advance it came in,
// and each stop with its owner (none: a stop of all).
class OwnerMixer : public platform::SoundMixer {
public:
    struct Played {
        platform::Sound sound;
        platform::SoundOwner owner;
        std::uint64_t tick;
    };
    void play(const platform::Sound& sound, platform::SoundOwner owner) override {
        played.push_back({sound, owner, stage ? stage->ticks() : 0});
    }
    void stop_owned_by(platform::SoundOwner owner) override { stopped.push_back(owner); }
    void stop_all() override { stopped.push_back(0); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : played) out.push_back(p.sound.name);
        return out;
    }
    const platform::Stage* stage = nullptr;
    std::vector<Played> played;
    std::vector<platform::SoundOwner> stopped;
};

// A package document {"class": ..., "data": ...} already read.
struct PackageDocument {
    const nlohmann::json& file;
};

class LessonRun : public test_support::RecordingPlatform<OwnerMixer> {
public:
    // The lesson of a package file.
    explicit LessonRun(const std::string& path) : LessonRun(PackageDocument{package_file(path)}) {}

    explicit LessonRun(PackageDocument document) {
        const nlohmann::json& file = document.file;
        lessons::register_classes(classes);
        mixer.stage = &stage;
        const platform::PackageClass* root_class = classes.package_class(file.at("class").get<std::string>());
        if (!root_class) throw std::runtime_error("unknown root class");
        auto clip = root_class->create(context, root_class->parse(file.at("data"), file.at("data").at("package").get<std::string>()));
        root = std::dynamic_pointer_cast<lessons::LessonRoot>(clip);
        if (!root) throw std::runtime_error("the package root is no lesson root");
        loader->set_name("loader");
        stage.add_child(loader);
        root->set_name("root");
        loader->add_child(root);
        root->start();
    }

    platform::DisplayObject& object(std::string_view name) const {
        platform::DisplayObject* found = find(*root, name);
        if (!found) throw std::runtime_error("no object " + std::string(name));
        return *found;
    }
    platform::Clip& control_of(std::string_view button) const {
        return static_cast<platform::Clip&>(*object(button).parent());
    }
    void click(std::string_view name) { stage.click(object(name)); }
    void play_a() { click("button_play_blues_a"); }
    void play_c() { click("button_play_blues_c"); }
    void stop() { click("button_stop_blues"); }
    // A control's click, then the frame advance at which it acts.
    void press(std::string_view button) {
        click(button);
        stage.tick();
    }

    int frame() const { return root->current_frame(); }
    bool playing() const { return root->playing(); }
    bool armed(std::string_view button) const { return object(button).is_armed(lessons::LessonRoot::measure_key); }
    std::string status() const { return root->child_as<platform::TextField>("compas_txt")->text(); }
    const lessons::LessonDescription& description() const { return root->description(); }

    // Ticks until the root shows `target`; fails when the root stops first.
    void play_to(int target) {
        for (int guard = 0; root->current_frame() != target; ++guard) {
            ASSERT_TRUE(root->playing()) << "stopped at " << root->current_frame() << " before " << target;
            ASSERT_LT(guard, 5000) << "never reached " << target;
            stage.tick();
        }
    }
    // The frames the root shows over the next `ticks` frame advances.
    std::vector<int> frames_over(int ticks) {
        std::vector<int> out;
        for (int i = 0; i < ticks; ++i) {
            stage.tick();
            out.push_back(root->current_frame());
        }
        return out;
    }

    // What the lesson slot does: close takes the loader off the tree; entering hidden
    // stops all sounds and sends the root to frame 1; re-open puts the loader back.
    void hide() {
        stage.remove_child(loader.get());
        mixer.stop_all();
        root->go_to_and_stop(1);
    }
    void reopen() { stage.add_child(loader); }

    std::shared_ptr<platform::Clip> loader = std::make_shared<platform::Clip>("PackageLoader", 1);
    std::shared_ptr<lessons::LessonRoot> root;

private:
    static platform::DisplayObject* find(platform::DisplayObject& from, std::string_view name) {
        for (const auto& c : from.children()) {
            if (c->name() == name) return c.get();
            if (auto* found = find(*c, name)) return found;
        }
        return nullptr;
    }
};

// A frame range as a list: frames(35, 40) is {35, 36, 37, 38, 39, 40}.
inline std::vector<int> frames(int first, int last) {
    std::vector<int> out;
    for (int f = first; f <= last; ++f) out.push_back(f);
    return out;
}

}  // namespace lessons_test
