#include "assignments/assignment_root.hpp"

#include <cmath>

#include "assignments/backing_player.hpp"
#include "course/exercise_controls.hpp"
#include "course/language_table.hpp"
#include "course/palette.hpp"
#include "course/score_readout.hpp"
#include "course/style_table.hpp"
#include "platform/picture.hpp"

namespace assignments {

namespace {

constexpr std::uint32_t text_only = course::palette::none;

// The miss area below the help lines; the pads stand in two rows in it, in arming order.
constexpr platform::Box miss_area_box{40, 150, 1200, 490};
constexpr double pad_size = 150;
// The cells that find where a miss was clicked: about 60 pixels square.
constexpr int spot_columns = 20;
constexpr int spot_rows = 8;

// The two help lines under the buttons.
constexpr platform::Box first_line{40, 78, 1200, 32};
constexpr platform::Box second_line{40, 112, 1200, 30};
constexpr int help_size = course::type::help;
constexpr int end_size = course::type::result;

constexpr const char* end_banner = "lbl_fin";

std::vector<platform::Box> pad_boxes(std::size_t count) {
    const std::size_t columns = (count + 1) / 2;
    const double cell_w = miss_area_box.w / static_cast<double>(columns);
    std::vector<platform::Box> boxes;
    for (std::size_t order = 0; order < count; ++order) {
        const double cx = miss_area_box.x + cell_w * (static_cast<double>(order % columns) + 0.5);
        const double cy = miss_area_box.y + miss_area_box.h * (static_cast<double>(order / columns) + 0.5) / 2;
        boxes.push_back({cx - pad_size / 2, cy - pad_size / 2, pad_size, pad_size});
    }
    return boxes;
}

// The glow behind the pad lit last, the one to hit now: at the bottom of the miss area, under
// the cells (which are clear), so a click on it still finds its cell.
constexpr const char* glow_name = "halo";
constexpr const char* mark_name = "marca_fallo";
constexpr double glow_margin = 14;
constexpr std::uint32_t glow_fill = (course::palette::accent & 0xFFFFFF00u) | 0x98u;

void add_miss_spots(platform::DisplayObject& area) {
    auto glow = std::make_shared<platform::Picture>(glow_name, "", glow_fill);
    glow->set_shape(platform::Shape::oval);
    glow->set_visible(false);
    area.add_child(std::move(glow));
    // The mark lies under the cells too: they are clear, and they take every click.
    auto mark = platform::make_started<course::MissMark>();
    mark->set_name(mark_name);
    area.add_child(std::move(mark));
    const double w = miss_area_box.w / spot_columns, h = miss_area_box.h / spot_rows;
    for (int row = 0; row < spot_rows; ++row)
        for (int column = 0; column < spot_columns; ++column) {
            auto cell = std::make_shared<course::MissCell>(course::ScoredExercise::miss_handler_key);
            cell->set_name("punto_" + std::to_string(column + 1) + "_" + std::to_string(row + 1));
            cell->set_box({column * w, row * h, w, h});
            area.add_child(std::move(cell));
        }
}

std::shared_ptr<platform::Picture> help_line(const std::string& text, int size, std::uint32_t ink) {
    auto line = std::make_shared<platform::Picture>("", text, text_only);
    line->set_text_size(size);
    line->set_ink(ink);
    return line;
}

platform::PlacedChild help_row(std::string name, int first, int last, platform::Box box, std::string text) {
    return {std::move(name), first, last, box,
            [text = std::move(text)]() -> platform::ObjectPtr { return help_line(text, help_size, course::palette::help); }};
}

}  // namespace

course::ScoredExerciseRules assignment_rules(const AssignmentDescription& d) {
    course::ScoredExerciseRules rules;
    rules.class_name = AssignmentRoot::class_id;
    rules.total_frames = d.end_frame;  // nothing after the end frame is ever entered
    rules.start_button = "button_30";
    rules.start_button_frame = 1;
    rules.start_frame = d.start_frame;
    rules.back_button = "button_98";
    rules.back_button_frame = 1;
    rules.miss_area = "mc_fallo";
    rules.miss_area_kind = course::MissAreaKind::clip;
    rules.miss_area_frame = d.miss_area_frame;
    rules.targets = d.targets;
    rules.hit_frame = 2;
    rules.score_step = d.score_step;
    rules.end_frame = d.end_frame;
    rules.start_screen_stops_sounds = false;
    return rules;
}

// The top bar holds the two buttons, the title and the read-out; below it two lines of
// help, then the miss area with the pads laid out in their arming order, left to right and
// top to bottom, so the learner reads them in the order they come.
course::ScoredExerciseLook assignment_look(const AssignmentDescription& d) {
    course::ScoredExerciseLook look;
    look.miss_area_box = miss_area_box;
    look.initial_score_text = "0";
    look.target_boxes = pad_boxes(d.targets.size());
    look.dress_miss_area = add_miss_spots;
    return look;
}

AssignmentRoot::AssignmentRoot(platform::Context& context, std::shared_ptr<const AssignmentDescription> description)
    : AssignmentRoot(context, description, std::make_shared<const AssignmentSounds>(*description)) {}

AssignmentRoot::AssignmentRoot(platform::Context& context, std::shared_ptr<const AssignmentDescription> description,
                               std::shared_ptr<const AssignmentSounds> sounds)
    : course::ScoredExercise(context, assignment_rules(*description), assignment_look(*description)),
      description_(std::move(description)), sounds_(std::move(sounds)) {
    const std::string title = std::string(course::style_row(description_->style).name(course::Language::spanish)) +
                              " · tarea " + std::to_string(description_->index);
    const int last = total_frames();
    place({"lbl_titulo", 1, last, {520, 20, 380, 50}, [title]() -> platform::ObjectPtr {
               return std::make_shared<platform::Picture>("", title, text_only);
           }});
    place({"lbl_puntos", 1, last, {920, 20, 110, 50}, []() -> platform::ObjectPtr {
               return std::make_shared<platform::Picture>("", std::string(course::words_of(course::Language::spanish).points),
                                                       text_only);
           }});
    place_help_lines();
    place({"acompanamiento", description_->start_frame, description_->end_frame - 1, {},
           [this]() -> platform::ObjectPtr {
               return std::make_shared<BackingPlayer>(this->context().mixer, *this, sounds_);
           }});
}

// The start screen says what to do and what the read-out shows; the run, what a click does;
// the end frame, that the run is over and with how many points.
void AssignmentRoot::place_help_lines() {
    const int start = description_->start_frame, end = description_->end_frame;
    place(help_row("lbl_inicio", 1, 1, first_line,
                   "Pulsa «Comenzar»: cada objetivo se enciende al sonar su aviso; haz clic en él mientras está "
                   "encendido."));
    place(help_row("lbl_inicio_puntos", 1, 1, second_line,
                   "Los puntos de la vez anterior siguen a la vista hasta tu primer acierto o fallo."));
    place(help_row("lbl_en_curso", start, end - 1, first_line,
                   "Haz clic en los objetivos encendidos; un clic fuera de ellos es un fallo y resta puntos."));
    place(help_row("lbl_en_curso_puntos", start, end - 1, second_line,
                   "«Volver al inicio» detiene la tarea; los puntos siguen a la vista hasta el próximo acierto o fallo."));
    place({end_banner, end, end, first_line, [this]() -> platform::ObjectPtr {
               return help_line(end_of_run_text(score()), end_size, course::palette::accent);
           }});
    place(help_row("lbl_fin_ayuda", end, end, second_line,
                   "Pulsa «Comenzar» para repetirla; los puntos siguen a la vista hasta el próximo acierto o fallo."));
}

std::string AssignmentRoot::end_of_run_text(double score) { return "Fin de la tarea: " + course::points_said(score); }

// Hits and misses still count once the run has ended: the end line follows them.
void AssignmentRoot::show_end_of_run() {
    if (auto* banner = placed(end_banner)) banner->set_label(end_of_run_text(score()));
}

void AssignmentRoot::target_armed(std::size_t order, platform::DisplayObject& target) {
    if (auto* pad = dynamic_cast<course::TargetClip*>(&target)) pad->light();
    if (auto* shine = glow()) {
        const platform::Box& pad = target.box();
        const platform::Box& area = miss_area_box;
        shine->set_box({pad.x - area.x - glow_margin, pad.y - area.y - glow_margin, pad.w + 2 * glow_margin,
                          pad.h + 2 * glow_margin});
        shine->set_visible(true);
        glowing_ = order;
    }
}

void AssignmentRoot::target_hit(std::size_t order, platform::DisplayObject&) {
    for (const platform::Sound& note : sounds_->hit(order))
        context().mixer.play(note, serial());
    if (auto* shine = glow(); shine && glowing_ == order) shine->set_visible(false);
    show_end_of_run();
}

platform::DisplayObject* AssignmentRoot::glow() const {
    auto* area = placed(rules().miss_area);
    return area ? area->child(glow_name) : nullptr;
}

// The red mark goes where the click was, or over the whole area when the click named the
// area itself (the driver, a test).
void AssignmentRoot::miss_made() {
    bool marked = false;
    if (auto* area = placed(rules().miss_area)) {
        auto* mark = dynamic_cast<course::MissMark*>(area->child(mark_name));
        for (const auto& child : area->children())
            if (auto* cell = dynamic_cast<course::MissCell*>(child.get()); cell && cell->take_pointed() && mark) {
                mark->flash_at(cell->box());
                marked = true;
            }
        if (!marked)
            if (auto* clip = dynamic_cast<course::MissAreaClip*>(area)) clip->flash();
    }
    context().mixer.play(AssignmentSounds::miss(), serial());
    show_end_of_run();
}

void AssignmentRoot::run_cleared() {
    for (const course::ScoredTarget& target : rules().targets)
        if (auto* pad = dynamic_cast<course::TargetClip*>(placed(target.name))) pad->clear_mark();
    if (auto* shine = glow()) shine->set_visible(false);
}

}  // namespace assignments
