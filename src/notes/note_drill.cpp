#include "notes/note_drill.hpp"

#include <memory>
#include <string>

#include "course/language_table.hpp"
#include "course/music_face.hpp"
#include "course/palette.hpp"
#include "course/score_readout.hpp"
#include "notes/drill_keyboard.hpp"
#include "notes/drill_look.hpp"
#include "notes/error_clip.hpp"
#include "notes/key_surface.hpp"
#include "notes/keyboard_clip.hpp"
#include "notes/note_names.hpp"
#include "notes/pressable_key.hpp"
#include "platform/assertion.hpp"
#include "platform/debug_trace.hpp"
#include "platform/picture.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/text_field.hpp"

namespace notes {

namespace {

using platform::Box;

platform::PlacedChild picture(std::string name, int first, int last, Box box, std::string label,
                              std::uint32_t fill = 0) {
    return {name, first, last, box, [name, label, fill] {
                return std::make_shared<platform::Picture>(name, label, fill);
            }};
}

// A sign of the notation: a label in the music face.
platform::ObjectPtr music_sign(std::string name, const char* symbol, int size) {
    auto sign = std::make_shared<platform::Picture>(std::move(name), symbol);
    sign->set_typeface(platform::Typeface::music);
    sign->set_text_size(size);
    return sign;
}

std::string title_of(const DrillParameters& p) {
    return "Ejercicio de notas " + std::to_string(p.number) +
           (p.kind == DrillKind::con ? " · con sonido" : " · sin sonido");
}

const ErrorClipClass& error_clip_class(int last_note_frame) {
    for (const auto& c : error_clip_classes)
        if (c.last_note_frame == last_note_frame) return c;
    return error_clip_classes.front();
}

}  // namespace

NoteDrill::NoteDrill(platform::Context& context, const DrillParameters& parameters)
    : Clip(std::string(parameters.class_name), parameters.removal_frame), context_(context),
      parameters_(parameters), last_note_frame_(last_note_frame(parameters.layout)) {
    PIANO_ASSERT(last_note_frame_ < parameters_.win_screen && parameters_.win_screen < parameters_.removal_frame,
                 "a drill's win screen follows its note frames and comes before its removal frame");
    for (const NoteFrame& nf : note_frames(parameters_.layout))
        PIANO_ASSERT(nf.frame >= 2 && nf.frame <= last_note_frame_, "a drill's note frames lie inside its layout");
    set_box(look::drill_box);
    set_fill(course::palette::background);
    lay_out();

    script(1, [this] { frame_1(); });
    for (const NoteFrame& nf : note_frames(parameters_.layout))
        script(nf.frame, [this, &nf] { note_frame(nf); });
    script(parameters_.win_screen, [this] { win_screen(); });
    script(parameters_.removal_frame, [this] { removal_frame(); });
}

// The drill's placed children, bottom to top. L is the last note frame, W the win screen.
//
// Which clips stand where is our choice of content:
// - the con drills 2, 3, 6 and 7 hold the auto-advance note clips of their layout, so
//   they move on by themselves 36 frames after each presentation; the other drills hold
//   the basic ones and wait for the answer;
// - in the sin drills the error control `btn_error_ej_esp_1` holds the keyboard, so every
//   wrong key reaches it. In drills 1 and 2 it is a `CLIPERROR_392` and in drills 4 to 7 a
//   `CLIPERROR_625`: a wrong key costs the point and moves on to a drawn note. No error
//   clip draws over the 50 frames of drill 3, so there it is the plain keyboard clip: a
//   wrong key costs the point and the note stays. Both say «Tecla equivocada»;
// - in the con drills the keyboard lies on the drill itself: a wrong key costs nothing;
// - in every drill a pressed key lights, green for the note shown and red for any other,
//   and a wrong key sounds its own pitch, as a keyboard does;
// - no note clip is on the win screen, so the clip that the winning answer starts can
//   never draw the drill back to a note.
void NoteDrill::lay_out() {
    const int L = last_note_frame_;
    const int W = parameters_.win_screen;
    const bool con = parameters_.kind == DrillKind::con;
    platform::Context* context = &context_;

    const course::ScreenWords& spanish = course::words_of(course::Language::spanish);
    // Centred over the staff, clear of its clef.
    place(picture("titulo", 1, W, {400, 10, 480, 40}, title_of(parameters_)));
    place(picture("puntos_etiqueta", 1, W, {880, 10, 140, 40}, std::string(spanish.points)));
    // Until the first scoring click the read-out shows the 0 a new drill starts from.
    place({"score_txt", 1, W, {1030, 8, 160, 44}, [] {
               auto field = std::make_shared<platform::TextField>("score_txt", "0");
               field->set_fill(course::palette::panel);
               return field;
           }});

    place({"clave_de_sol", 2, L, look::treble_clef_box(),
           [] { return music_sign("clave_de_sol", course::music_face::treble_clef, look::treble_clef_size()); }});
    for (int line = 0; line < 5; ++line)
        place(picture("linea_" + std::to_string(line + 1), 2, L,
                      {look::staff_left, look::staff_line_y(line) - 1, look::staff_width, 2}, "", course::palette::text));

    if (con) {
        place({"teclas", 2, L, look::keyboard_area,
               [context] { return std::make_shared<DrillKeyboard>(context->mixer); }});
    } else if (parameters_.error_control == ErrorControl::error_clip) {
        const ErrorClipClass* of_class = &error_clip_class(L);
        place({"btn_error_ej_esp_1", 1, L, look::keyboard_area,
               [of_class, context] { return std::make_shared<ErrorClip>(*of_class, *context); }});
    } else {
        place({"btn_error_ej_esp_1", 1, L, look::keyboard_area,
               [context] { return std::make_shared<KeyboardClip>(*context); }});
    }

    for (const NoteFrame& nf : note_frames(parameters_.layout)) lay_out_note_frame(nf);

    // Start screen.
    place(picture("pantalla_inicio", 1, 1, {0, 60, 1280, 600}, "", course::palette::panel));
    place(picture("instrucciones_1", 1, 1, {140, 140, 1000, 50},
                  "Busca en el teclado la nota que aparece en el pentagrama."));
    place(picture("instrucciones_2", 1, 1, {140, 200, 1000, 50},
                  con ? "Cada nota suena al aparecer. Cada acierto suma un punto."
                      : "Cada acierto suma un punto; cada tecla equivocada resta uno."));
    place(picture("instrucciones_3", 1, 1, {140, 260, 1000, 50}, "Con 100 puntos ganas."));
    place_button("btn_play_ej_esp_1", 1, 1, {540, 370, 200, 60}, "Empezar", course::type::label);
    if (con) {
        // No script arms it: it shows the drill's kind as a line of the start screen, a
        // button with no area of its own (so no face) around a label.
        place({"btn_play", 1, 1, {640, 470, 0, 0}, [] {
                   auto badge = std::make_shared<platform::Button>("btn_play");
                   auto label = std::make_shared<platform::Picture>("con_sonido", "♪ con sonido");
                   label->set_box({-100, -22, 200, 44});
                   badge->add_child(label);
                   return badge;
               }});
    }

    // Win screen.
    place(picture("pantalla_ganaste", W, W, {0, 60, 1280, 600}, "", course::palette::panel));
    // The win said as a message, large and in the colour of a right answer, on no box of its
    // own: nothing to press.
    place({"ganaste", W, W, {340, 200, 600, 90}, [] {
               auto message = std::make_shared<platform::Picture>("ganaste", "¡Ganaste!");
               message->set_text_size(course::type::message);
               message->set_ink(course::palette::success);
               return message;
           }});
    place(picture("ganaste_texto", W, W, {340, 310, 600, 50}, "Has llegado a 100 puntos."));

    // Drawn in the accent colour like the close buttons of the content slots.
    place({"btn_cerrar_ej", 1, W, look::close_box, [] {
               auto close = std::make_shared<platform::Button>(
                   "btn_cerrar_ej", std::string(course::words_of(course::Language::spanish).close));
               close->set_fill(course::palette::accent);
               close->set_text_size(course::type::bar_button);
               return close;
           }});
}

void NoteDrill::lay_out_note_frame(const NoteFrame& nf) {
    const int f = nf.frame;
    const auto& name = note_name_table.at(static_cast<std::size_t>(nf.note));
    const Box head = look::note_head_box(nf.note);
    platform::Context* context = &context_;
    const NoteClipClass* clip_class = &note_clip_class(last_note_frame_, parameters_.note_clips);
    const int note = nf.note;

    place({"nota_en_pentagrama", f, f, head, [] {
               auto head_picture = std::make_shared<platform::Picture>("nota_en_pentagrama", "", course::palette::accent);
               head_picture->set_shape(platform::Shape::oval);
               return head_picture;
           }});
    if (name.sharp)
        place({"sostenido", f, f, look::sharp_sign_box(nf.note),
               [] { return music_sign("sostenido", course::music_face::sharp, look::sharp_sign_size()); }});
    // The note's name is the answer: it shows only once the learner has pressed the note's key.
    const std::string answer = std::string(name.spanish) + " (" + std::string(name.letters) + ")";
    place({"nombre_nota", f, f, {look::staff_left, 244, look::staff_width, 48}, [answer] {
               auto line = std::make_shared<platform::Picture>("nombre_nota", answer);
               line->set_visible(false);
               return line;
           }});
    place({nf.clip_name, f, f, {head.x, head.y, 0, 0},
           [clip_class, context, note] { return std::make_shared<NoteClip>(*clip_class, *context, note); }});
    // The note button takes the shape of its key over the keyboard and draws nothing, so the
    // key and its light show through; a press on it lights the key green and shows the name.
    const KeySurface surface = surface_of(look::keyboard_in_drill(), note_key(note));
    place({nf.button_name, f, f, point_of(surface), [this, surface, note] {
               auto button = std::make_shared<platform::Button>("");
               auto key = std::make_shared<PressableKey>("tecla", foot_from_point(surface), neck_from_foot(surface),
                                                         [this, note] { show_right_key(note); });
               button->add_child(key);
               key->start();
               return button;
           }});
}

void NoteDrill::frame_1() {
    stop();
    if (parameters_.kind == DrillKind::con) {
        if (parameters_.start_screen_stops == StartScreenStop::all_nested) stop_all_nested();
        if (auto* close = placed("btn_cerrar_ej")) close->arm("note_drill.close", [this] { close_clicked(); });
        score_ = 0;
        if (auto* start = placed("btn_play_ej_esp_1")) start->arm("note_drill.start", [this] { start_clicked(); });
    } else {
        if (auto* close = placed("btn_cerrar_ej")) close->arm("note_drill.close", [this] { close_clicked(); });
        score_ = 0;
        if (auto* start = placed("btn_play_ej_esp_1")) start->arm("note_drill.start", [this] { start_clicked(); });
        if (auto* error = placed("btn_error_ej_esp_1")) error->arm("note_drill.error", [this] { error_clicked(); });
        trace_mouse_clicked();
    }
}

// A draw that gives the frame shown is a go to that frame, so this script runs again:
// arming changes nothing, a con drill presents the note once more and the trace is
// written again.
void NoteDrill::note_frame(const NoteFrame& nf) {
    // A note drawn again on its own frame is asked afresh: its name hides until its key.
    if (auto* answer = placed("nombre_nota")) answer->set_visible(false);
    if (parameters_.kind == DrillKind::con)
        if (auto* clip = dynamic_cast<platform::Clip*>(placed(nf.clip_name))) clip->go_to_and_play(11);
    if (auto* key = placed(nf.button_name)) key->arm("note_drill.right_answer", [this, &nf] { right_answer(nf); });
    if (nf.writes_trace) trace_mouse_clicked();
}

void NoteDrill::win_screen() {
    stop();
    context_.mixer.stop_all();
}

// A drill created by code takes itself off its drill launcher. Inside the close click the
// stage keeps the drill alive until the click has been delivered.
void NoteDrill::removal_frame() { remove_from_parent(); }

void NoteDrill::start_clicked() { go_to_and_stop(2); }

void NoteDrill::right_answer(const NoteFrame& nf) {
    score_ += 1;
    show_score();
    if (auto* clip = dynamic_cast<platform::Clip*>(placed(nf.clip_name))) clip->go_to_and_play(2);
    if (score_ > 99) go_to_and_stop(parameters_.win_screen);
}

void NoteDrill::error_clicked() {
    score_ -= 1;
    show_score();
}

void NoteDrill::close_clicked() {
    if (parameters_.section_on_close == SectionOnClose::show_point)
        if (DisplayObject* launcher = parent())
            if (auto* section_root = dynamic_cast<platform::Clip*>(launcher->parent())) section_root->go_to_and_stop(16);
    if (auto* launcher = dynamic_cast<platform::Clip*>(parent())) launcher->go_to_and_stop(1);
    go_to_and_stop(parameters_.removal_frame);
}

void NoteDrill::show_right_key(int note) {
    if (auto* keyboard = DrillKeyboard::in(*this)) keyboard->light(note_key(note), course::palette::success);
    if (auto* answer = placed("nombre_nota")) answer->set_visible(true);
}

void NoteDrill::show_score() {
    if (auto* field = dynamic_cast<platform::TextField*>(placed("score_txt")))
        field->set_text(course::score_readout(score_));
}

void NoteDrill::trace_mouse_clicked() { context_.trace.line("Mouse clicked"); }

}  // namespace notes
