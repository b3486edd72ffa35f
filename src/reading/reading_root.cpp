/*
 * Builds the page for one reading piece and ties its reactions to the scored exercise. The public
 * constructor lays the staff out first and hands it on, so that look and drawing share one layout.
 * reading_rules turns the piece into frames, names and points; look_of supplies boxes and the
 * callbacks that reach back into the root. Arming a target moves the cursor and gives its tone,
 * while a click on the page goes through mark_miss and the end line follows the score. One 0-based
 * order indexes arming frames, written notes and note places.
 */
#include "reading/reading_root.hpp"

#include "course/language_table.hpp"
#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "course/score_readout.hpp"
#include "platform/assertion.hpp"
#include "platform/button.hpp"
#include "platform/context.hpp"
#include "reading/note_target.hpp"
#include "reading/pause_control.hpp"
#include "reading/staff_drawing.hpp"

namespace reading {

namespace {

using course::palette::accent;
using course::palette::background;
using course::palette::panel;

// The miss area's handler that the scored exercise arms at frame 9: a click on the area
// before it is armed is no miss and is not marked.
constexpr const char* miss_handler = "scored_exercise.missed";

// The line under the page that says the piece has ended.
constexpr platform::Box end_line_box{290, ReadingRoot::staff_area.y + staff::height + 3, 700, 34};
constexpr int end_line_size = course::type::label;

platform::Box on_root(platform::Box box) {
    return {box.x + ReadingRoot::staff_area.x, box.y + ReadingRoot::staff_area.y, box.w, box.h};
}

// `box` in the coordinates of `frame`'s top-left corner.
platform::Box within(platform::Box box, const platform::Box& frame) {
    // Both boxes must be in the same coordinates: a head at x 110 in a hit area at x 100 gives 10.
    return {box.x - frame.x, box.y - frame.y, box.w, box.h};
}

course::ScoredExerciseRules reading_rules(const ReadingPiece& piece) {
    course::ScoredExerciseRules rules;
    rules.class_name = ReadingRoot::class_id;
    rules.total_frames = ReadingRoot::total;
    rules.start_button = "button_30";
    rules.start_button_frame = 1;
    rules.start_frame = ReadingRoot::start_frame;
    rules.back_button = "button_132";
    rules.back_button_frame = ReadingRoot::back_button_frame;
    rules.miss_area = "btn_fallo";
    rules.miss_area_kind = course::MissAreaKind::button;
    rules.miss_area_frame = ReadingRoot::miss_area_frame;
    rules.targets.reserve(piece.number_of_targets());
    // Names count from 1 and the order from 0: order 0 is clip_1 at frame 39, and order 50 is
    // position 51, clip_57.
    for (std::size_t order = 0; order < piece.number_of_targets(); ++order)
        rules.targets.push_back({target_name(order + 1), piece.arming_frames[order]});
    rules.hit_frame = 2;
    rules.score_step = piece.score_step;
    rules.end_frame = ReadingRoot::end_frame;
    rules.start_screen_stops_sounds = true;
    // The latest possible arming frame is 39 + 16 * 63 + 8 = 1055, which leaves a last tone 45
    // frames before this stop.
    rules.sound_stop_frames = {ReadingRoot::silence_frame};
    return rules;
}

}  // namespace

// Runs while the base class is still being built, when piece_ and layout_ do not exist yet. Boxes
// therefore come from the `layout` argument and `root` is only captured; the callbacks may run
// only once the two members are set.
course::ScoredExerciseLook ReadingRoot::look_of(const StaffLayout& layout, ReadingRoot* root) {
    course::ScoredExerciseLook look;
    // The controls stand in a row from y 10 to 50, above the page that starts at 60; x 410 to 1060
    // is left for what the constructor places.
    look.start_button_box = {20, 10, 170, 40};
    look.start_button_label = "Comenzar";
    look.back_button_box = {200, 10, 200, 40};
    look.back_button_label = "Volver al inicio";
    look.miss_area_box = staff_area;
    look.miss_area_fill = panel;
    look.score_box = {1060, 10, 200, 40};
    look.initial_score_text = "0";

    look.target_boxes.reserve(layout.notes.size());
    for (const NotePlace& note : layout.notes) look.target_boxes.push_back(on_root(note.hit_area));

    look.make_target = [root](std::size_t order, const course::ScoredTarget&) -> std::shared_ptr<platform::Clip> {
        const NotePlace& note = root->layout().notes[order];
        return std::make_shared<NoteTarget>(root->piece().notes[order].spanish_name(), within(note.head, note.hit_area),
                                            within(note.name, note.hit_area), staff::name_size);
    };
    look.dress_miss_area = [root](platform::DisplayObject& area) { root->dress_staff_area(area); };
    // The arming frame of a note is where the cursor reaches it and the note sounds.
    look.show_armed_target = [root](std::size_t order) { root->move_cursor(order); };
    look.cue_of_target = [root](std::size_t order, const course::ScoredTarget&) -> std::optional<platform::Sound> {
        return course::piano_note(root->piece().notes[order].key(), 0.3, 80);
    };
    return look;
}

ReadingRoot::ReadingRoot(platform::Context& context, std::shared_ptr<const ReadingPiece> piece)
    : ReadingRoot(context, piece, std::make_shared<const StaffLayout>(lay_out_staff(*piece))) {}

// The base is initialised before the members, so reading_rules and look_of read both pointers
// before they are moved from. Moving them earlier would leave null pointers to dereference.
ReadingRoot::ReadingRoot(platform::Context& context, std::shared_ptr<const ReadingPiece> piece,
                         std::shared_ptr<const StaffLayout> layout)
    : course::ScoredExercise(context, reading_rules(*piece), look_of(*layout, this)), piece_(std::move(piece)),
      layout_(std::move(layout)) {
    // head_box, hit_area and the callbacks index without a bounds check and rely on these equal
    // lengths.
    PIANO_ASSERT(piece_->notes.size() == piece_->number_of_targets() && layout_->notes.size() == piece_->notes.size(),
                 "a reading piece writes one note for each of its targets");
    const int last = total_frames();
    const std::string title = std::string(piece_->clef == Clef::treble ? "Lectura en clave de sol " : "Lectura en clave de fa ") +
                              std::to_string(piece_->number);
    // A button of the piece's content that nothing arms: it carries the piece's title, drawn
    // on the page's own colour so that it reads as a title rather than as a control.
    place({"boton", 1, last, {710, 10, 240, 40}, [title] {
               auto button = std::make_shared<platform::Button>("boton", title);
               button->set_fill(background);
               return button;
           }});
    place_clip<PauseControl>(PauseControl::class_id, 1, last, {410, 10, 290, 40});
    place({"puntos", 1, last, {960, 10, 100, 40}, [] {
               return std::make_shared<platform::Picture>("", std::string(course::words_of(course::Language::spanish).points));
           }});
    place({"fin", end_frame, last, end_line_box, [this] {
               auto line = std::make_shared<platform::Picture>("", end_text(score()), accent);
               line->set_ink(background);
               line->set_text_size(end_line_size);
               return line;
           }});
    // Every click inside the piece ends here, after the exercise's own handlers.
    arm("reading_root.show_end_points", [this] { show_end_points(); });
}

platform::Box ReadingRoot::head_box(std::size_t order) const noexcept { return on_root(layout_->notes[order].head); }

platform::Box ReadingRoot::hit_area(std::size_t order) const noexcept { return on_root(layout_->notes[order].hit_area); }

std::string ReadingRoot::end_text(double score) { return "Fin de la pieza: " + course::points_said(score); }

void ReadingRoot::dress_staff_area(platform::DisplayObject& area) {
    draw_staff(area, *layout_);
    auto cursor = std::make_shared<platform::Picture>("cursor", "", accent);
    // cursor_at indexes the notes directly, so a piece without targets must skip it.
    if (!layout_->notes.empty()) cursor->set_box(layout_->cursor_at(0));
    // The area owns the picture. This weak pointer is taken before the move below empties
    // `cursor`, and move_cursor does nothing once the picture is gone.
    cursor_ = cursor;
    area.add_child(std::move(cursor));
    auto flash = platform::make_started<MissFlash>(platform::Box{0, 0, staff_area.w, staff_area.h});
    flash->set_name("marca_fallo");
    flash_ = flash;
    area.add_child(std::move(flash));
    area.arm("reading_root.mark_miss", [this, &area] { mark_miss(area); });
}

void ReadingRoot::move_cursor(std::size_t order) {
    if (auto cursor = cursor_.lock()) cursor->set_box(layout_->cursor_at(order));
}

void ReadingRoot::mark_miss(platform::DisplayObject& area) {
    // mark_miss is armed as soon as the area is dressed, the exercise's own miss handler only at
    // frame 9; without this test an early click would flash and sound.
    if (!area.is_armed(miss_handler)) return;
    if (auto flash = flash_.lock()) flash->flash();
    context().mixer.play(course::drum_sound("fallo", miss_drum, 100), serial());
}

void ReadingRoot::show_end_points() {
    // Before frame 1070 the line is not placed and the pointer is null; the line's factory reads
    // the score itself when it builds it.
    if (auto* line = placed("fin")) line->set_label(end_text(score()));
}

}  // namespace reading
