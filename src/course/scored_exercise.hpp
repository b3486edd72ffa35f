#pragma once
// The scored exercise: a package root with a start screen at frame 1, a start button, a
// back-to-start button, a miss area and numbered targets armed at fixed frames, a score
// step that each hit adds and each miss takes, and an end frame that stops the root.
// The assignment player is one setting of it and the reading player another; they
// differ only in the rules and the look handed to the constructor.
//
// Frame scripts, each step in this order:
//   frame 1 (start screen): stop; [stop all sounds]; `score` := 0 (the read-out keeps its
//     text); arm the controls whose arming frame is 1 (start button, then back-to-start).
//   any arming frame: arm the controls armed there (back-to-start button, miss area, then
//     the target of that frame), show that target armed and sound its cue.
//   end frame: stop.
//   each extra sound-stop frame: stop all sounds.
// Start button: the root plays from the start frame (score and read-out carry on).
// Back-to-start button: the root goes to frame 1, stopped.
// Hit on a target: score += step; read-out rewritten; that target to its hit frame,
//   stopped; "Mouse clicked" to the debug trace.
// Miss: score -= step; read-out rewritten; "Mouse clicked" to the debug trace.
// Handlers are never removed. The controls and the read-out are placed on every frame of
// the timeline, so they are the same objects from run to run: what a run armed stays
// armed, and a target that was hit keeps showing its hit frame until something moves it.
//
// A setting that draws or sounds more as the exercise goes (a target lit as it is armed, a
// mark where a miss was clicked) overrides the content hooks below; each runs after the
// steps above, and none changes the score, the read-out or what is armed.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "course/palette.hpp"
#include "platform/clip.hpp"
#include "platform/context.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/text_field.hpp"

namespace course {

// A target: the control named `name` (`clip_7`, `clip_9bis`, `clip_57`) that its arming
// frame's script arms with its own hit handler.
struct ScoredTarget {
    std::string name;
    int arming_frame = 0;
};

enum class MissAreaKind { clip, button };

// What the exercise does: names, frames and the score step.
struct ScoredExerciseRules {
    std::string class_name;  // the root's clip class
    int total_frames = 0;    // the timeline's length (at least the end frame and every frame below)

    std::string start_button = "button_30";
    int start_button_frame = 1;  // the frame whose script arms the start button
    int start_frame = 2;         // the start button plays the root from here

    std::string back_button = "button_98";
    int back_button_frame = 1;  // the frame whose script arms the back-to-start button

    std::string miss_area = "mc_fallo";
    MissAreaKind miss_area_kind = MissAreaKind::clip;
    int miss_area_frame = 0;

    std::vector<ScoredTarget> targets;  // in arming order
    int hit_frame = 2;
    double score_step = 1;
    int end_frame = 0;

    bool start_screen_stops_sounds = false;  // whether entering frame 1 stops all sounds
    std::vector<int> sound_stop_frames;      // further frames whose script stops all sounds
};

// How the exercise looks: boxes and labels of its controls in the root's own coordinates,
// and hooks for a setting that draws its targets or its miss area its own way. Everything
// has a default, so an empty look gives a plain but complete screen.
struct ScoredExerciseLook {
    platform::Box root_box{0, 0, 1280, 660};
    std::uint32_t root_fill = course::palette::background;

    platform::Box start_button_box{40, 20, 220, 50};
    std::string start_button_label = "Comenzar";
    platform::Box back_button_box{280, 20, 220, 50};
    std::string back_button_label = "Volver al inicio";

    platform::Box miss_area_box{40, 100, 1200, 540};
    std::uint32_t miss_area_fill = course::palette::panel;
    std::string miss_area_label;

    platform::Box score_box{1040, 20, 200, 50};
    std::string initial_score_text = "0";  // what the read-out shows before the first hit or miss

    // Box of each target, by its place in the arming order; targets beyond the list get
    // a cell of a default grid inside the miss area.
    std::vector<platform::Box> target_boxes;

    // Creates target number `order` (0-based, in arming order), not yet started; it must
    // have the hit frame. Default: a two-frame target clip labelled by its number.
    std::function<std::shared_ptr<platform::Clip>(std::size_t order, const ScoredTarget& target)> make_target;

    // Called once for each miss area made, to add drawn content (pictures) inside it;
    // content drawn inside the miss area passes its clicks to the miss area.
    std::function<void(platform::DisplayObject& miss_area)> dress_miss_area;

    // Shows, as target number `order` is armed, what the look says of it (the reading moves
    // its cursor to the note); nothing by default.
    std::function<void(std::size_t order)> show_armed_target;

    // The cue sounded as target number `order` is armed, or none.
    std::function<std::optional<platform::Sound>(std::size_t order, const ScoredTarget& target)> cue_of_target;
};

class ScoredExercise : public platform::Clip {
public:
    // The key under which the miss area holds the miss handler once armed.
    static constexpr const char* miss_handler_key = "scored_exercise.missed";

    ScoredExercise(platform::Context& context, ScoredExerciseRules rules, ScoredExerciseLook look = {});

    double score() const noexcept { return score_; }
    const ScoredExerciseRules& rules() const noexcept { return rules_; }
    // The read-out as it stands, or null (it is placed on every frame, so only null
    // before the root has started).
    platform::TextField* score_field() const noexcept;

    using platform::Clip::placed;

protected:
    platform::Context& context() const noexcept { return context_; }

    // Content hooks; each does nothing here.
    // Target number `order` (in arming order) has just been armed by its arming frame.
    virtual void target_armed(std::size_t order, platform::DisplayObject& target);
    // Target number `order` has been hit (it stands at its hit frame).
    virtual void target_hit(std::size_t order, platform::DisplayObject& target);
    // A click on the miss area has been a miss.
    virtual void miss_made();
    // A run is shown afresh: the start screen has been entered, or the start button has
    // played the root from the start frame.
    virtual void run_cleared();

private:
    struct FrameSteps {
        int frame = 0;
        bool stop_root = false;
        bool stop_sounds = false;
        bool reset_score = false;
        bool arm_start = false;
        bool arm_back = false;
        bool arm_miss = false;
        std::vector<std::size_t> arm_targets;  // by index into rules_.targets
    };

    void place_controls();
    void declare_scripts();
    FrameSteps& steps_of(int frame);
    void run_frame(std::size_t row);

    // Arming (one step each; arming again changes nothing).
    void arm_start_button();
    void arm_back_button();
    void arm_miss_area();
    void arm_target(std::size_t index);

    // Handlers.
    void start_pressed();
    void back_pressed();
    void missed();
    void hit(std::size_t index, platform::DisplayObject& target);

    void show_score();

    platform::Context& context_;
    ScoredExerciseRules rules_;
    ScoredExerciseLook look_;
    std::vector<FrameSteps> frames_;  // the scripted frames, by frame
    double score_ = 0;
};

}  // namespace course
