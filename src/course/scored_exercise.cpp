/*
 * Runs a scored click exercise from its rules and its look. The constructor checks the rules,
 * places the controls, gathers the steps of each scripted frame into one sorted row and registers
 * one script per row. When a script runs, run_frame arms controls, and their handlers change the
 * score and rewrite the read-out. The score and the text shown are kept apart: resetting the score
 * leaves the text alone, and a hit or a miss brings them together again.
 */
#include "course/scored_exercise.hpp"

#include <algorithm>
#include <cmath>

#include "course/exercise_controls.hpp"
#include "course/palette.hpp"
#include "course/score_readout.hpp"
#include "platform/assertion.hpp"
#include "platform/button.hpp"
#include "platform/debug_trace.hpp"

namespace course {

namespace {

constexpr const char* score_field_name = "score_txt";
constexpr const char* hit_trace = "Mouse clicked";

// "clip_9bis" gives "9bis"; a name without the prefix, or shorter than it, becomes the label
// whole.
std::string target_label(const std::string& name) {
    constexpr std::string_view prefix = "clip_";
    if (name.compare(0, prefix.size(), prefix) == 0) return name.substr(prefix.size());
    return name;
}

// A cell of an even grid over the miss area, for target number `order` of `count`.
platform::Box grid_cell(const platform::Box& area, std::size_t order, std::size_t count) {
    // With 7 targets in the default area (40, 100, 1200 x 540) there are 5 columns and 2 rows, so
    // cells are 240 wide and 250 high, the cap being below 540 / 2. Order 6 falls in column 1, row
    // 1: its box starts at (310, 400) and measures 180 x 150, the margins keeping neighbours
    // apart.
    const std::size_t columns = count <= 10 ? 5 : 10;
    const std::size_t rows = std::max<std::size_t>(1, (count + columns - 1) / columns);
    const double cell_w = area.w / static_cast<double>(columns);
    const double cell_h = std::min(250.0, area.h / static_cast<double>(rows));
    const double column = static_cast<double>(order % columns);
    const double row = static_cast<double>(order / columns);
    return {area.x + column * cell_w + cell_w * 0.125, area.y + row * cell_h + cell_h * 0.2, cell_w * 0.75,
            cell_h * 0.6};
}

}  // namespace

// The base class reads the rules before they are moved into rules_, which is why it uses the
// parameter. The timeline takes the larger of the two lengths: total_frames left at 0 with an end
// frame of 40 gives 40 frames.
ScoredExercise::ScoredExercise(platform::Context& context, ScoredExerciseRules rules, ScoredExerciseLook look)
    : Clip(rules.class_name, std::max(rules.total_frames, rules.end_frame)), context_(context),
      rules_(std::move(rules)), look_(std::move(look)) {
    // What the setting's checked description promises: every scripted frame on the timeline,
    // the targets in arming order after the miss area, a hit frame besides the waiting one.
    const int last = total_frames();
    PIANO_ASSERT(rules_.start_frame > 1 && rules_.start_frame <= last, "the start frame lies inside the timeline");
    PIANO_ASSERT(rules_.miss_area_frame >= 1 && rules_.miss_area_frame <= last,
                 "the miss area's frame lies inside the timeline");
    PIANO_ASSERT(rules_.end_frame > 1 && rules_.end_frame <= last, "the end frame lies inside the timeline");
    PIANO_ASSERT(rules_.hit_frame >= 2, "a target's hit frame comes after its waiting frame");
    // Equal frames pass: a target may share its frame with the miss area or with the target before
    // it. run_frame then arms the miss area first and the targets in list order.
    int previous = rules_.miss_area_frame;
    for (const ScoredTarget& target : rules_.targets) {
        PIANO_ASSERT(target.arming_frame >= previous && target.arming_frame < rules_.end_frame,
                     "a target's frame lies inside the timeline, in arming order before the end frame");
        previous = target.arming_frame;
    }
    set_box(look_.root_box);
    this->set_fill(look_.root_fill);
    place_controls();
    declare_scripts();
}

// The cast gives null when nothing is placed under the name and also when the object there is not
// a text field, so callers test the result.
platform::TextField* ScoredExercise::score_field() const noexcept {
    return dynamic_cast<platform::TextField*>(placed(score_field_name));
}

// Every control lies on the whole timeline, bottom to top: the miss area, the targets,
// the two buttons and the read-out.
void ScoredExercise::place_controls() {
    const int last = total_frames();

    if (rules_.miss_area_kind == MissAreaKind::clip) {
        // The factory captures copies of the look's values, so it does not depend on this
        // function's locals when it is called, and it dresses the area before handing it over.
        place({rules_.miss_area, 1, last, look_.miss_area_box,
               [fill = look_.miss_area_fill, label = look_.miss_area_label,
                dress = look_.dress_miss_area]() -> platform::ObjectPtr {
                   auto area = std::make_shared<MissAreaClip>(fill, label);
                   if (dress) dress(*area);
                   return area;
               }});
    } else {
        place({rules_.miss_area, 1, last, look_.miss_area_box,
               [fill = look_.miss_area_fill, label = look_.miss_area_label,
                dress = look_.dress_miss_area]() -> platform::ObjectPtr {
                   auto area = std::make_shared<platform::Button>("", label);
                   area->set_fill(fill);
                   if (dress) dress(*area);
                   return area;
               }});
    }

    const std::size_t count = rules_.targets.size();
    for (std::size_t order = 0; order < count; ++order) {
        const ScoredTarget& target = rules_.targets[order];
        // A default cell is worked out from the target's place among all targets, not among those
        // without a box, so giving boxes to the first few does not shift the others.
        const platform::Box cell =
            order < look_.target_boxes.size() ? look_.target_boxes[order] : grid_cell(look_.miss_area_box, order, count);
        // `target` is a reference, but capturing it by value copies the whole ScoredTarget into
        // the factory.
        place({target.name, 1, last, cell,
               [order, target, make = look_.make_target, hit_frame = rules_.hit_frame]() -> platform::ObjectPtr {
                   if (make) return make(order, target);
                   return std::make_shared<TargetClip>(target_label(target.name), hit_frame);
               }});
    }

    place_button(rules_.start_button, 1, last, look_.start_button_box, look_.start_button_label);
    place_button(rules_.back_button, 1, last, look_.back_button_box, look_.back_button_label);
    place({score_field_name, 1, last, look_.score_box, [text = look_.initial_score_text]() -> platform::ObjectPtr {
               auto field = std::make_shared<platform::TextField>("", text);
               field->set_fill(course::palette::panel);
               return field;
           }});
}

// Finds the row of a frame or inserts an empty one, keeping frames_ sorted with one row per frame.
// An insertion can move the rows, so the returned reference holds only until the next call.
ScoredExercise::FrameSteps& ScoredExercise::steps_of(int frame) {
    auto it = std::lower_bound(frames_.begin(), frames_.end(), frame,
                               [](const FrameSteps& s, int f) { return s.frame < f; });
    if (it == frames_.end() || it->frame != frame) {
        it = frames_.insert(it, FrameSteps{});
        it->frame = frame;
    }
    return *it;
}

// Steps that fall on the same frame merge into one row: with the default rules both buttons are
// armed by the row of frame 1. start_screen is used up before the next steps_of call, which could
// leave it dangling.
void ScoredExercise::declare_scripts() {
    FrameSteps& start_screen = steps_of(1);
    start_screen.stop_root = true;
    start_screen.stop_sounds = rules_.start_screen_stops_sounds;
    start_screen.reset_score = true;
    steps_of(rules_.start_button_frame).arm_start = true;
    steps_of(rules_.back_button_frame).arm_back = true;
    steps_of(rules_.miss_area_frame).arm_miss = true;
    for (std::size_t i = 0; i < rules_.targets.size(); ++i) steps_of(rules_.targets[i].arming_frame).arm_targets.push_back(i);
    steps_of(rules_.end_frame).stop_root = true;
    for (int frame : rules_.sound_stop_frames) steps_of(frame).stop_sounds = true;

    // Registered last, because a later insertion would shift the row numbers that the scripts
    // capture.
    for (std::size_t row = 0; row < frames_.size(); ++row) script(frames_[row].frame, [this, row] { run_frame(row); });
}

// The order matters: sounds stop before a target is armed, so a cue that starts on this frame is
// not cut off, and run_cleared comes last, when the score is already 0 and the frame's controls
// are armed.
void ScoredExercise::run_frame(std::size_t row) {
    const FrameSteps& steps = frames_[row];
    if (steps.stop_root) stop();
    if (steps.stop_sounds) context_.mixer.stop_all();
    if (steps.reset_score) score_ = 0;  // the read-out keeps the text it shows
    if (steps.arm_start) arm_start_button();
    if (steps.arm_back) arm_back_button();
    if (steps.arm_miss) arm_miss_area();
    for (std::size_t index : steps.arm_targets) arm_target(index);
    if (steps.reset_score) run_cleared();
}

void ScoredExercise::arm_start_button() {
    if (auto* button = placed(rules_.start_button))
        button->arm("scored_exercise.start_pressed", [this] { start_pressed(); });
}

void ScoredExercise::arm_back_button() {
    if (auto* button = placed(rules_.back_button))
        button->arm("scored_exercise.back_pressed", [this] { back_pressed(); });
}

void ScoredExercise::arm_miss_area() {
    if (auto* area = placed(rules_.miss_area))
        area->arm(miss_handler_key, [this] { missed(); });
}

// The look's marker and cue depend only on the index and run even if no object is placed under the
// target's name; the handler and the target_armed hook need the object. An empty optional from
// cue_of_target means silence.
void ScoredExercise::arm_target(std::size_t index) {
    const ScoredTarget& target = rules_.targets[index];
    auto* object = placed(target.name);
    if (object) object->arm("scored_exercise.hit", [this, index, object] { hit(index, *object); });
    if (look_.show_armed_target) look_.show_armed_target(index);
    if (look_.cue_of_target)
        if (auto cue = look_.cue_of_target(index, target)) context_.mixer.play(*cue, serial());
    if (object) target_armed(index, *object);
}

// Does not touch the score; only the steps of frame 1 reset it.
void ScoredExercise::start_pressed() {
    go_to_and_play(rules_.start_frame);
    run_cleared();
}

// Resetting the score and calling run_cleared are left to the script of frame 1.
void ScoredExercise::back_pressed() { go_to_and_stop(1); }

// There is no floor: a miss at 0 with a step of 1 shows "-1".
void ScoredExercise::missed() {
    score_ -= rules_.score_step;
    show_score();
    context_.trace.line(hit_trace);
    miss_made();
}

// Keeps no record of earlier hits, so each call adds a full step. The hook runs last and finds the
// score, the read-out and the target's frame already updated.
void ScoredExercise::hit(std::size_t index, platform::DisplayObject& target) {
    score_ += rules_.score_step;
    show_score();
    // The kind check is what makes the static_cast valid; an object of another kind scores but has
    // no hit frame to go to.
    if (target.kind() == platform::Kind::clip) static_cast<platform::Clip&>(target).go_to_and_stop(rules_.hit_frame);
    context_.trace.line(hit_trace);
    target_hit(index, target);
}

// Empty bodies rather than pure virtuals, so the class also works without a subclass.
void ScoredExercise::target_armed(std::size_t, platform::DisplayObject&) {}
void ScoredExercise::target_hit(std::size_t, platform::DisplayObject&) {}
void ScoredExercise::miss_made() {}
void ScoredExercise::run_cleared() {}

void ScoredExercise::show_score() {
    if (auto* field = score_field()) field->set_text(course::score_readout(score_));
}

}  // namespace course
