#include "lessons/lesson_root.hpp"

#include "course/palette.hpp"
#include "course/style_table.hpp"
#include "lessons/beat_tone.hpp"
#include "lessons/lesson_control.hpp"
#include "platform/button.hpp"
#include "platform/picture.hpp"
#include "platform/text_field.hpp"

namespace lessons {

namespace {

using course::palette::accent;
using course::palette::background;
using course::palette::panel;
constexpr int beats_per_measure = 4;

std::string style_title(const std::string& style) {
    return std::string(course::style_of_key(style)->name(course::Language::spanish));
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
    return {"compas_txt", first, last, {40, 80, 800, 40}, [text = std::move(text)]() -> platform::ObjectPtr {
                auto field = std::make_shared<platform::TextField>("", text);
                field->look.fill = panel;
                return field;
            }};
}

}  // namespace

std::string LessonRoot::measure_button_name(char part, std::size_t measure) {
    return "compas" + std::to_string(measure) + "_blues1" + part;
}

LessonRoot::LessonRoot(platform::Context& context, std::shared_ptr<const LessonDescription> description)
    : Clip(class_id, description->part_c.loop_frame),  // no later frame is ever shown
      context_(context), description_(std::move(description)) {
    box = {0, 0, 1280, 660};
    look.fill = background;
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

// The title, the line that tells what plays, the three controls, then each part's row of
// measure buttons with the part's lines and beats.
void LessonRoot::place_look() {
    const LessonDescription& d = *description_;
    const int last = total_frames();
    place(picture("lbl_leccion", 1, last, {40, 20, 800, 50},
                  style_title(d.style) + " · lección " + std::to_string(d.index), course::palette::none));
    place(status_text(1, 1, "En reposo: pulsa «Tocar parte A» o «Tocar parte C»"));

    const std::string control_a = part_a_control_class(d.part_a.part_start_frame);
    const std::string control_c = part_c_control_class(d.part_c.part_start_frame);
    place_clip<PlayControl>(control_a, 1, last, {40, 140, 260, 60}, control_a, std::string("button_play_blues_a"),
                            std::string("Tocar parte A"), 260.0, 60.0, d.part_a.part_start_frame);
    place_clip<PlayControl>(control_c, 1, last, {320, 140, 260, 60}, control_c, std::string("button_play_blues_c"),
                            std::string("Tocar parte C"), 260.0, 60.0, d.part_c.part_start_frame);
    place_clip<StopControl>(StopControl::class_id, 1, last, {600, 140, 200, 60}, 200.0, 60.0);

    place_part(d.part_a, 'a', 280);
    place_part(d.part_c, 'c', 430);
    place(picture("lbl_ayuda", 1, last, {40, 560, 1200, 40},
                  "Pulsa un compás para saltar a él; cada parte se repite sin fin hasta que pulsas «Parar»",
                  course::palette::none));
}

// One part: its heading and measure buttons on every frame; on its own frames the line
// naming the lead-in or the measure on view, a mark under the button of that measure,
// and a BeatTone on each beat of a measure.
void LessonRoot::place_part(const PartDescription& part, char letter, double buttons_y) {
    const int last = total_frames();
    const std::string name = letter == 'a' ? "Parte A" : "Parte C";
    const auto& starts = part.measure_starts;
    const std::size_t count = starts.size();
    // The heading spans the part's row of buttons, so it reads centred over them.
    const double row_w = 100.0 * static_cast<double>(count) - 10;
    place(picture("lbl_parte_" + std::string(1, letter), 1, last, {40, buttons_y - 40, row_w, 36},
                  name + ": compases", course::palette::none));
    for (std::size_t k = 1; k <= count; ++k) {
        place({measure_button_name(letter, k), 1, last, {40 + 100.0 * static_cast<double>(k - 1), buttons_y, 90, 60},
               [k]() -> platform::ObjectPtr {
                   auto b = std::make_shared<platform::Button>("", std::to_string(k));
                   b->look.fill = course::palette::button;
                   return b;
               }});
    }

    place(status_text(part.return_frame, starts.front() - 1, name + " · entrada"));
    const int beat = description_->measure_length / beats_per_measure;
    const auto* owner = static_cast<const platform::Clip*>(this);
    for (std::size_t k = 0; k < count; ++k) {
        const int first = starts[k];
        const int end = k + 1 < count ? starts[k + 1] : part.loop_frame + 1;  // one past the measure's last frame
        place(status_text(first, end - 1, name + " · compás " + std::to_string(k + 1) + " de " + std::to_string(count)));
        place(picture("marca_compas", first, end - 1, {40 + 100.0 * static_cast<double>(k), buttons_y + 64, 90, 6}, "",
                      accent));
        for (int b = 0; b < beats_per_measure && first + b * beat < end; ++b)
            place_clip<BeatTone>("pulso", first + b * beat, first + b * beat, {860, 80, 40, 40}, &context_.mixer,
                                 static_cast<platform::SoundOwner>(owner), b == 0);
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
