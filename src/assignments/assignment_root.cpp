#include "assignments/assignment_root.hpp"

#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "course/style_table.hpp"
#include "platform/picture.hpp"

namespace assignments {

namespace {

constexpr std::uint32_t text_only = course::palette::none;

}  // namespace

ScoredExerciseRules assignment_rules(const AssignmentDescription& d) {
    ScoredExerciseRules rules;
    rules.class_name = AssignmentRoot::class_id;
    rules.total_frames = d.end_frame;  // nothing after the end frame is ever entered
    rules.start_button = "button_30";
    rules.start_button_frame = 1;
    rules.start_frame = d.start_frame;
    rules.back_button = "button_98";
    rules.back_button_frame = 1;
    rules.miss_area = "mc_fallo";
    rules.miss_area_kind = MissAreaKind::clip;
    rules.miss_area_frame = d.miss_area_frame;
    rules.targets = d.targets;
    rules.hit_frame = 2;
    rules.score_step = d.score_step;
    rules.end_frame = d.end_frame;
    rules.start_screen_stops_sounds = false;
    return rules;
}

// The top bar holds the two buttons, the title and the read-out; below it a line of
// instructions, then the miss area with the targets laid out in their arming order, left
// to right and top to bottom, so the learner reads them in the order they come.
ScoredExerciseLook assignment_look(const AssignmentDescription&) {
    ScoredExerciseLook look;
    look.miss_area_box = {40, 140, 1200, 500};
    look.miss_area_label = "Fallo: haz clic solo en los objetivos";
    look.initial_score_text = "0";
    look.cue_of_target = [](std::size_t, const ScoredTarget& target) -> std::optional<platform::Sound> {
        return course::drum_sound("aviso " + target.name, course::drum::claves, 100);
    };
    return look;
}

AssignmentRoot::AssignmentRoot(platform::Context& context, std::shared_ptr<const AssignmentDescription> description)
    : ScoredExercise(context, assignment_rules(*description), assignment_look(*description)),
      description_(std::move(description)) {
    const std::string title = std::string(course::style_of_key(description_->style)->name(course::Language::spanish)) +
                              " · tarea " + std::to_string(description_->index);
    const int last = total_frames();
    place({"lbl_titulo", 1, last, {520, 20, 380, 50}, [title]() -> platform::ObjectPtr {
               return std::make_shared<platform::Picture>("", title, text_only);
           }});
    place({"lbl_puntos", 1, last, {920, 20, 110, 50}, []() -> platform::ObjectPtr {
               return std::make_shared<platform::Picture>("", "Puntos", text_only);
           }});
    place({"lbl_inicio", 1, 1, {40, 80, 1200, 50}, []() -> platform::ObjectPtr {
               return std::make_shared<platform::Picture>(
                   "", "Pulsa «Comenzar» y haz clic en cada objetivo cuando suene su aviso", text_only);
           }});
    place({"lbl_en_curso", 2, last, {40, 80, 1200, 50}, []() -> platform::ObjectPtr {
               return std::make_shared<platform::Picture>(
                   "", "Haz clic en cada objetivo cuando suene; «Volver al inicio» pone los puntos a 0", text_only);
           }});
}

}  // namespace assignments
