#include "reading/reading_root.hpp"

#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "platform/button.hpp"
#include "platform/picture.hpp"
#include "reading/note_target.hpp"
#include "reading/pause_control.hpp"

namespace reading {

namespace {

// The staff area is the miss area: a click anywhere on it but on a note head is a miss.
constexpr platform::Box miss_area_box{0, 60, 1280, 600};
constexpr int beats_per_staff = 16;
constexpr double staff_height = 150;      // one staff of sixteen beats per band
constexpr double bottom_line_y = 100;     // within a band
constexpr double line_spacing = 12;
constexpr double staff_left = 98;  // the clef's name stands left of the lines
constexpr double first_beat_x = 110;
constexpr double beat_width = 72;
constexpr double note_w = 26, note_h = 11;  // a head fits between two lines

constexpr std::uint32_t staff_ink = course::palette::text;
using course::palette::accent;
using course::palette::background;
using course::palette::panel;

struct GridPlace {
    int staff = 0;
    double x = 0;  // left edge of the note head, in the miss area
};

GridPlace grid_place(int frame) {
    const int eighths = (frame - first_beat_frame) / frames_per_eighth;
    const int beat = eighths / 2;
    GridPlace p;
    p.staff = beat / beats_per_staff;
    p.x = first_beat_x + beat_width * (beat % beats_per_staff) + (eighths % 2 ? beat_width / 2 : 0);
    return p;
}

double band_top(int staff) { return staff_height * staff; }

// Centre height of a staff step (0: bottom line) in the miss area.
double step_y(int staff, int step) { return band_top(staff) + bottom_line_y - step * line_spacing / 2; }

platform::Box cursor_box(const ReadingPiece& piece, std::size_t order) {
    const GridPlace p = grid_place(piece.arming_frames[order]);
    return {p.x + note_w / 2 - 2, band_top(p.staff) + 20, 4, 112};
}

std::shared_ptr<platform::Picture> picture(std::string name, platform::Box box, std::uint32_t fill,
                                           std::string label = {}) {
    auto pic = std::make_shared<platform::Picture>(std::move(name), std::move(label), fill);
    pic->box = box;
    return pic;
}

// What the staff's drawing shares with the arming tones: the cursor, once drawn.
struct Staff {
    std::weak_ptr<platform::Picture> cursor;
};

void draw_staves(platform::DisplayObject& area, const ReadingPiece& piece, Staff& staff) {
    const int staves = piece.arming_frames.empty() ? 1 : grid_place(piece.arming_frames.back()).staff + 1;
    const std::string clef_label = piece.clef == Clef::treble ? "Clave de sol" : "Clave de fa";
    for (int s = 0; s < staves; ++s) {
        const std::string n = std::to_string(s + 1);
        area.add_child(picture("clave_" + n, {4, step_y(s, 8), 90, 4 * line_spacing}, 0, clef_label));
        for (int line = 0; line < 5; ++line)
            area.add_child(picture("linea_" + n + "_" + std::to_string(line + 1),
                                   {staff_left, step_y(s, 2 * line) - 1, 1260 - staff_left, 2}, staff_ink));
        for (int bar = 1; bar <= beats_per_staff / 4; ++bar)
            area.add_child(picture("barra_" + n + "_" + std::to_string(bar),
                                   {first_beat_x + beat_width * 4 * bar - 12, step_y(s, 8), 2, 4 * line_spacing},
                                   staff_ink));
    }
    // Ledger lines of the notes above and below the staff.
    for (std::size_t order = 0; order < piece.notes.size(); ++order) {
        const GridPlace p = grid_place(piece.arming_frames[order]);
        const int step = piece.notes[order].staff_step(piece.clef);
        const std::string name = "adicional_" + std::to_string(order + 1) + "_";
        for (int ledger = -2; ledger >= step; ledger -= 2)
            area.add_child(picture(name + std::to_string(ledger), {p.x - 6, step_y(p.staff, ledger) - 1, note_w + 12, 2},
                                   staff_ink));
        for (int ledger = 10; ledger <= step; ledger += 2)
            area.add_child(picture(name + std::to_string(ledger), {p.x - 6, step_y(p.staff, ledger) - 1, note_w + 12, 2},
                                   staff_ink));
    }
    auto cursor = picture("cursor", piece.arming_frames.empty() ? platform::Box{} : cursor_box(piece, 0), accent);
    staff.cursor = cursor;
    area.add_child(std::move(cursor));
}

assignments::ScoredExerciseRules reading_rules(const ReadingPiece& piece) {
    assignments::ScoredExerciseRules rules;
    rules.class_name = ReadingRoot::class_id;
    rules.total_frames = ReadingRoot::total;
    rules.start_button = "button_30";
    rules.start_button_frame = 1;
    rules.start_frame = ReadingRoot::start_frame;
    rules.back_button = "button_132";
    rules.back_button_frame = ReadingRoot::back_button_frame;
    rules.miss_area = "btn_fallo";
    rules.miss_area_kind = assignments::MissAreaKind::button;
    rules.miss_area_frame = ReadingRoot::miss_area_frame;
    rules.targets.reserve(piece.number_of_targets());
    for (std::size_t order = 0; order < piece.number_of_targets(); ++order)
        rules.targets.push_back({target_name(order + 1), piece.arming_frames[order]});
    rules.hit_frame = 2;
    rules.score_step = piece.score_step;
    rules.end_frame = ReadingRoot::end_frame;
    rules.start_screen_stops_sounds = true;
    rules.sound_stop_frames = {ReadingRoot::silence_frame};
    return rules;
}

assignments::ScoredExerciseLook reading_look(const std::shared_ptr<const ReadingPiece>& piece) {
    assignments::ScoredExerciseLook look;
    look.start_button_box = {20, 10, 170, 40};
    look.start_button_label = "Comenzar";
    look.back_button_box = {200, 10, 200, 40};
    look.back_button_label = "Volver al inicio";
    look.miss_area_box = miss_area_box;
    look.miss_area_fill = panel;
    look.score_box = {1060, 10, 200, 40};
    look.initial_score_text = "0";

    look.target_boxes.reserve(piece->number_of_targets());
    for (std::size_t order = 0; order < piece->number_of_targets(); ++order)
        look.target_boxes.push_back(note_head_box(*piece, order));

    look.make_target = [piece](std::size_t order, const assignments::ScoredTarget&) -> std::shared_ptr<platform::Clip> {
        return std::make_shared<NoteTarget>(piece->notes[order].spanish_name());
    };

    auto staff = std::make_shared<Staff>();
    look.dress_miss_area = [piece, staff](platform::DisplayObject& area) { draw_staves(area, *piece, *staff); };

    // The arming frame of a note is where the cursor reaches it and the note sounds.
    look.show_armed_target = [piece, staff](std::size_t order) {
        if (auto cursor = staff->cursor.lock()) cursor->box = cursor_box(*piece, order);
    };
    look.cue_of_target = [piece](std::size_t order, const assignments::ScoredTarget&) -> std::optional<platform::Sound> {
        return course::piano_note(piece->notes[order].key(), 0.3, 80);
    };
    return look;
}

}  // namespace

platform::Box note_head_box(const ReadingPiece& piece, std::size_t order) {
    const GridPlace p = grid_place(piece.arming_frames[order]);
    const double y = step_y(p.staff, piece.notes[order].staff_step(piece.clef));
    return {miss_area_box.x + p.x, miss_area_box.y + y - note_h / 2, note_w, note_h};
}

ReadingRoot::ReadingRoot(platform::Context& context, std::shared_ptr<const ReadingPiece> piece)
    : ScoredExercise(context, reading_rules(*piece), reading_look(piece)), piece_(std::move(piece)) {
    const int last = total_frames();
    const std::string title = std::string(piece_->clef == Clef::treble ? "Lectura en clave de sol " : "Lectura en clave de fa ") +
                              std::to_string(piece_->number);
    // A button of the piece's content that nothing arms: it carries the piece's title, drawn
    // on the page's own colour so that it reads as a title rather than as a control.
    place({"boton", 1, last, {710, 10, 240, 40}, [title] {
               auto button = std::make_shared<platform::Button>("boton", title);
               button->look.fill = background;
               return button;
           }});
    place_clip<PauseControl>(PauseControl::class_id, 1, last, {410, 10, 290, 40});
    place({"puntos", 1, last, {960, 10, 100, 40}, [] { return std::make_shared<platform::Picture>("", "Puntos"); }});
}

}  // namespace reading
