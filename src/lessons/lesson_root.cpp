#include "lessons/lesson_root.hpp"

#include <cmath>

#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "course/style_table.hpp"

#include "lessons/count_in_beat.hpp"
#include "lessons/lesson_control.hpp"
#include "lessons/measure_player.hpp"
#include "platform/assertion.hpp"
#include "platform/button.hpp"
#include "platform/picture.hpp"
#include "platform/text_field.hpp"

namespace lessons {

namespace {

using course::palette::accent;
using course::palette::background;
using course::palette::panel;

// Where the lesson draws, in its root's coordinates: a row of title and controls, the line
// telling what plays with the chord beside it, the piano roll over the keyboard, then a
// row of measure buttons for each part.
constexpr platform::Box title_box{40, 8, 520, 44};
constexpr platform::Box status_box{40, 60, 700, 44};
constexpr platform::Box chord_box{760, 60, 480, 44};
constexpr platform::Box roll_box{40, 108, 1200, 230};
constexpr platform::Box keyboard_box{40, 338, 1200, 130};
constexpr double part_a_row_y = 478;
constexpr double part_c_row_y = 540;
constexpr double measure_buttons_x = 200;
constexpr double measure_button_step = 88;  // 8 px between two buttons

std::string style_title(course::Style style) {
    return std::string(course::style_row(style).name(course::Language::spanish));
}

platform::PlacedChild picture(std::string name, int first, int last, platform::Box box, std::string label,
                              std::uint32_t fill) {
    return {std::move(name), first, last, box, [label = std::move(label), fill]() -> platform::ObjectPtr {
                return std::make_shared<platform::Picture>("", label, fill);
            }};
}

// The line that tells what plays, `compas_txt`: one text per span of frames (idle, a
// part's lead-in, each measure), so it changes with the frame and costs nothing per tick.
platform::PlacedChild status_text(int first, int last, std::string text) {
    return {"compas_txt", first, last, status_box, [text = std::move(text)]() -> platform::ObjectPtr {
                auto field = std::make_shared<platform::TextField>("", text);
                field->set_fill(panel);
                return field;
            }};
}

// The name of every C of the keyboard (C3, C4, C5) at the foot of its key, over the key's
// light, so that the learner knows where the hands are.
void name_c_keys(platform::DisplayObject& into, const course::KeyboardLayout& keyboard) {
    constexpr double name_height = 22;
    for (int key = keyboard.lowest(); key <= keyboard.highest(); ++key) {
        if (key % 12 != 0) continue;
        const platform::Box k = keyboard.key_box(key);
        auto name = std::make_shared<platform::Picture>("do_" + course::pitch_name(key), course::pitch_name(key));
        name->set_box({k.x, k.y + k.h - name_height - 2, k.w, name_height});
        name->set_text_size(course::type::key_name);
        name->set_ink(background);
        into.add_child(name);
    }
}

// The keyboard, whole octaves from the piece's lowest note to its highest.
course::KeyboardLayout keyboard_of(const Piece& piece) {
    const auto [low, high] = key_range(piece);
    return course::KeyboardLayout::covering(low, high, keyboard_box);
}

}  // namespace

std::string LessonRoot::measure_button_name(char part, std::size_t measure) {
    return "compas" + std::to_string(measure) + "_blues1" + part;
}

LessonRoot::LessonRoot(platform::Context& context, std::shared_ptr<const LessonDescription> description)
    : Clip(class_id, description->part_c.loop_frame),  // no later frame is ever shown
      context_(context), description_(std::move(description)), keyboard_(keyboard_of(description_->piece)) {
    set_box({0, 0, 1280, 660});
    set_fill(background);
    for (std::size_t k = 1; k <= description_->measure_count(); ++k) {
        buttons_a_.push_back(measure_button_name('a', k));
        buttons_c_.push_back(measure_button_name('c', k));
    }
    place_look();

    const PartDescription& a = description_->part_a;
    const PartDescription& c = description_->part_c;
    script(1, [this] { frame_1(); });
    script(a.arming_frame, [this] { arming_frame_a(); });
    script(a.loop_frame, [this] { loop_frame_a(); });
    script(c.arming_frame, [this] { arming_frame_c(); });
    script(c.loop_frame, [this] { loop_frame_c(); });
}

// Bottom to top: the title, the line that tells what plays and the three controls; the
// roll's backdrop and each part's measures playing over it; the keyboard, which the roll's
// bars pass under; the keys each measure lights; the names of the keyboard's Cs; each part's
// row of measure buttons and its count-in.
void LessonRoot::place_look() {
    const LessonDescription& d = *description_;
    const int last = total_frames();
    auto title = picture("lbl_leccion", 1, last, title_box,
                         style_title(d.style) + " · lección " + std::to_string(d.index), course::palette::none);
    place(std::move(title));
    place(status_text(1, 1, "En reposo: pulsa «Tocar parte A» o «Tocar parte C»"));

    const std::string control_a = part_a_control_class(d.part_a.part_start_frame);
    const std::string control_c = part_c_control_class(d.part_c.part_start_frame);
    place_clip<PlayControl>(control_a, 1, last, {580, 4, 220, 52}, control_a, std::string("button_play_blues_a"),
                            std::string("Tocar parte A"), 220.0, 52.0, d.part_a.part_start_frame);
    place_clip<PlayControl>(control_c, 1, last, {810, 4, 220, 52}, control_c, std::string("button_play_blues_c"),
                            std::string("Tocar parte C"), 220.0, 52.0, d.part_c.part_start_frame);
    place_clip<StopControl>(StopControl::class_id, 1, last, {1040, 4, 200, 52}, 200.0, 52.0);

    place(picture("fondo_rollo", 1, last, roll_box, "", panel));
    const auto measures_a = shared_measures(timed_measures(d, 'a'));
    const auto measures_c = shared_measures(timed_measures(d, 'c'));
    place_players(d.part_a, measures_a);
    place_players(d.part_c, measures_c);
    place({"teclado_piano", 1, last, {0, 0, 0, 0}, [keyboard = keyboard_]() -> platform::ObjectPtr {
               auto holder = std::make_shared<platform::Picture>("");
               course::draw_keyboard(*holder, keyboard);
               return holder;
           }});
    place_keys(d.part_a, measures_a);
    place_keys(d.part_c, measures_c);
    place({"nombres_do", 1, last, {0, 0, 0, 0}, [keyboard = keyboard_]() -> platform::ObjectPtr {
               auto holder = std::make_shared<platform::Picture>("");
               name_c_keys(*holder, keyboard);
               return holder;
           }});

    place_part(d.part_a, 'a', part_a_row_y);
    place_part(d.part_c, 'c', part_c_row_y);
    place(picture("lbl_ayuda", 1, last, {40, 602, 1200, 40},
                  "Pulsa un compás para saltar a él; cada parte se repite sin fin hasta que pulsas «Parar»",
                  course::palette::none));
}

std::vector<std::shared_ptr<const TimedMeasure>> LessonRoot::shared_measures(std::vector<TimedMeasure> measures) {
    std::vector<std::shared_ptr<const TimedMeasure>> out;
    for (auto& m : measures) out.push_back(std::make_shared<const TimedMeasure>(std::move(m)));
    return out;
}

// Each measure's player over its frames, and over the lead-in a preview of the first two.
void LessonRoot::place_players(const PartDescription& part,
                               const std::vector<std::shared_ptr<const TimedMeasure>>& measures) {
    if (measures.empty()) return;
    const auto& starts = part.measure_starts;
    PIANO_ASSERT(starts.size() == measures.size(), "a part's piece has a measure for each measure start");
    for (std::size_t k = 0; k < measures.size(); ++k)
        PIANO_ASSERT(starts[k] > part.return_frame && starts[k] + measures[k]->frames - 1 <= total_frames(),
                     "a part's measures lie on the timeline, after its return frame");
    auto& mixer = context_.mixer;
    const RollPlace roll{roll_box, chord_box};
    const auto next_of = [&](std::size_t k) { return k + 1 < measures.size() ? measures[k + 1] : nullptr; };
    place_clip<MeasurePlayer>("entrada", part.return_frame, starts.front() - 1, {0, 0, 0, 0}, &mixer, measures[0],
                              next_of(0), keyboard_, roll, MeasurePlayer::Motion::preview);
    for (std::size_t k = 0; k < measures.size(); ++k)
        place_clip<MeasurePlayer>("compas_sonando", starts[k], starts[k] + measures[k]->frames - 1, {0, 0, 0, 0},
                                  &mixer, measures[k], next_of(k), keyboard_, roll, MeasurePlayer::Motion::plays);
}

void LessonRoot::place_keys(const PartDescription& part,
                            const std::vector<std::shared_ptr<const TimedMeasure>>& measures) {
    for (std::size_t k = 0; k < measures.size(); ++k) {
        const int first = part.measure_starts[k];
        place({"teclas_compas", first, first + measures[k]->frames - 1, {0, 0, 0, 0},
               [measure = measures[k], keyboard = keyboard_]() -> platform::ObjectPtr {
                   return std::make_shared<MeasureKeys>(*measure, keyboard);
               }});
    }
}

// One part: its heading and measure buttons on every frame; on its own frames the line
// naming the lead-in or the measure on view, a mark under the button of that measure, and
// a CountInBeat on each beat of the count-in.
void LessonRoot::place_part(const PartDescription& part, char letter, double row_y) {
    const int last = total_frames();
    const std::string name = letter == 'a' ? "Parte A" : "Parte C";
    const auto& starts = part.measure_starts;
    const std::size_t count = starts.size();
    place(picture("lbl_parte_" + std::string(1, letter), 1, last, {40, row_y, 150, 50}, name, course::palette::none));
    const auto button_box = [&](std::size_t k) {
        return platform::Box{measure_buttons_x + measure_button_step * static_cast<double>(k), row_y, 80, 50};
    };
    for (std::size_t k = 1; k <= count; ++k) {
        place({measure_button_name(letter, k), 1, last, button_box(k - 1), [k]() -> platform::ObjectPtr {
                   auto b = std::make_shared<platform::Button>("", std::to_string(k));
                   b->set_fill(course::palette::button);
                   b->set_text_size(course::type::label);
                   return b;
               }});
    }

    place(status_text(part.return_frame, starts.front() - 1, name + " · entrada"));
    for (std::size_t k = 0; k < count; ++k) {
        const int first = starts[k];
        const int end = k + 1 < count ? starts[k + 1] : part.loop_frame + 1;  // one past the measure's last frame
        place(status_text(first, end - 1, name + " · compás " + std::to_string(k + 1) + " de " + std::to_string(count)));
        platform::Box mark = button_box(k);
        mark.y += 52;
        mark.h = 5;
        place(picture("marca_compas", first, end - 1, mark, "", accent));
    }
    for (double at : count_in_beats(*description_, letter)) {
        const int frame = static_cast<int>(std::floor(at));
        place_clip<CountInBeat>("cuenta", frame, frame, {696, 60, 44, 44}, &context_.mixer, serial(),
                                platform::seconds_of_frames(at - frame));
    }
}

void LessonRoot::frame_1() { stop(); }

void LessonRoot::arming_frame_a() { arm_measures(description_->part_a, buttons_a_); }

void LessonRoot::loop_frame_a() { go_to_and_play(description_->part_a.return_frame); }

void LessonRoot::arming_frame_c() { arm_measures(description_->part_c, buttons_c_); }

void LessonRoot::loop_frame_c() { go_to_and_play(description_->part_c.return_frame); }

void LessonRoot::arm_measures(const PartDescription& part, const std::vector<std::string>& buttons) {
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        platform::DisplayObject* button = placed(buttons[k]);
        if (!button || button->is_armed(measure_key)) continue;
        const int start = part.measure_starts[k];
        button->arm(measure_key, [this, start] { play_from_measure(start); });
    }
}

void LessonRoot::play_from_measure(int measure_start) { go_to_and_play(measure_start); }

}  // namespace lessons
