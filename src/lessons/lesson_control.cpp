/*
 * Turns a button click into a jump of the lesson root's timeline. The base class runs the cycle:
 * frame 1 stops and arms the button, press plays from the pressed frame, and frame 6 returns to
 * rest and calls drive. The subclasses differ in drive, which sends the root to a part's start
 * frame playing or to frame 1 stopped. The two lookup functions at the end map start frames to
 * class names.
 */
#include "lessons/lesson_control.hpp"

#include "course/palette.hpp"
#include "lessons/lesson_root.hpp"
#include "platform/picture.hpp"

namespace lessons {

namespace {

constexpr double ring = 4;  // the pressed look: an accent ring around the button

}  // namespace

LessonControl::LessonControl(std::string class_name, std::string button, std::string label, double width,
                             double height)
    : Clip(std::move(class_name), act_frame), button_(std::move(button)) {
    // The accent picture fills the whole box during frames 5 and 6, and the button is inset by
    // `ring` on each side, so a control 100 wide holds a button 92 wide.
    place({"aro_pulsado", pressed_frame, act_frame, {0, 0, width, height}, []() -> platform::ObjectPtr {
               return std::make_shared<platform::Picture>("", "", course::palette::accent);
           }});
    place({button_, rest_frame, act_frame, {ring, ring, width - 2 * ring, height - 2 * ring},
           [label = std::move(label)]() -> platform::ObjectPtr {
               auto b = std::make_shared<platform::Button>("", label);
               b->set_fill(course::palette::button);
               b->set_text_size(course::type::label);
               return b;
           }});
    script(rest_frame, [this] { frame_1(); });
    script(act_frame, [this] { frame_6(); });
}

void LessonControl::frame_1() {
    stop();
    if (platform::DisplayObject* b = placed(button_)) b->arm(press_key, [this] { press(); });
}

void LessonControl::frame_6() {
    go_to_and_stop(rest_frame);
    if (platform::Clip* root = lesson_root()) drive(*root);
}

void LessonControl::press() { go_to_and_play(pressed_frame); }

// Walks up through the parents to the nearest LessonRoot. With none above the control the result
// is null, and frame 6 then only returns to rest.
platform::Clip* LessonControl::lesson_root() const noexcept {
    for (platform::DisplayObject* p = parent(); p; p = p->parent())
        if (auto* root = dynamic_cast<LessonRoot*>(p)) return root;
    return nullptr;
}

PlayControl::PlayControl(std::string class_name, std::string button, std::string label, double width,
                         double height, int part_start_frame)
    : LessonControl(std::move(class_name), std::move(button), std::move(label), width, height),
      part_start_frame_(part_start_frame) {}

void PlayControl::drive(platform::Clip& lesson_root) { lesson_root.go_to_and_play(part_start_frame_); }

StopControl::StopControl(double width, double height)
    : LessonControl(class_id, "button_stop_blues", "Parar", width, height) {}

void StopControl::drive(platform::Clip& lesson_root) { lesson_root.go_to_and_stop(1); }

// The seven play-control classes and the part start frames they play from.
std::string part_a_control_class(int part_start_frame) {
    // The cases match part_a_start_frames in lesson_description.hpp, so a new start frame has to
    // be added in both places.
    switch (part_start_frame) {
        case 40: return "CLIPPLAYA_3";
        case 20: return "CLIPPLAYA_14";
        case 25: return "CLIPPLAYA_3";
        default: return {};
    }
}

std::string part_c_control_class(int part_start_frame) {
    switch (part_start_frame) {
        case 540: return "CLIPPLAYC_5";
        case 520: return "CLIPPLAYC_16";
        case 740: return "CLIPPLAYC_15";
        case 525: return "CLIPPLAYC_5";
        default: return {};
    }
}

}  // namespace lessons
