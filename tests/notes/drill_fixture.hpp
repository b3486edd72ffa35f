#pragma once
// A small course for the drill tests: a stage, the drill classes, a recording mixer, a
// list trace and a scripted random, with a stand-in for the notes section root.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "notes/notes_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/clip.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "platform/text_field.hpp"
#include "support/recording_platform.hpp"

namespace notes_test {

// Frames 1..20 like a section root, and no behaviour: tests read where it is sent, and
// `entered` (when set) sees each entry to content shown (10) and the show point (16).
class SectionRootStandIn : public platform::Clip {
public:
    SectionRootStandIn() : Clip("CLIPNOTASESP_4", 20) {
        script(1, [this] { stop(); });
        for (int frame : {10, 16})
            script(frame, [this, frame] {
                if (entered) entered(frame);
            });
    }
    std::function<void(int)> entered;
};

class DrillFixture : public ::testing::Test,
                     public test_support::RecordingPlatform<platform::RecordingMixer, platform::ScriptedRandom> {
protected:
    DrillFixture() { notes::register_drill_classes(classes); }

    // The section root on the stage at its page frame 5.
    SectionRootStandIn& section_root() {
        if (!root_) {
            root_ = std::make_shared<SectionRootStandIn>();
            stage.add_child(root_);
            root_->start();
            root_->go_to_and_stop(5);
        }
        return *root_;
    }

    // A started clip of the named class, on the section root.
    platform::Clip& add_to_root(const std::string& class_name) {
        auto clip = classes.make_clip(class_name, context);
        EXPECT_TRUE(clip) << class_name;
        section_root().add_child(clip);
        clip->start();
        return *clip;
    }

    platform::DisplayObject& at(const std::string& path) {
        auto match = platform::find_by_path(stage, path);
        if (!match) ADD_FAILURE() << path << ": " << match.error();
        return match ? *match.value() : static_cast<platform::DisplayObject&>(stage);
    }
    bool exists(const std::string& path) { return platform::find_by_path(stage, path).ok(); }
    platform::Clip& clip_at(const std::string& path) { return dynamic_cast<platform::Clip&>(at(path)); }
    void click(const std::string& path) { stage.click(at(path)); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage.tick();
    }
    std::string score_text(const std::string& drill_path) {
        return dynamic_cast<platform::TextField&>(at(drill_path + "/score_txt")).text();
    }


private:
    std::shared_ptr<SectionRootStandIn> root_;
};

}  // namespace notes_test
