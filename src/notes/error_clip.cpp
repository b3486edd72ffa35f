#include "notes/error_clip.hpp"

#include <string>

#include "course/palette.hpp"
#include "notes/drill_look.hpp"
#include "notes/next_note_draw.hpp"
#include "platform/button.hpp"
#include "platform/picture.hpp"

namespace notes {

ErrorClip::ErrorClip(const ErrorClipClass& of_class, platform::Context& context)
    : Clip(std::string(of_class.name), error_frames), context_(context), class_(of_class) {
    look.fill = 0;
    place({"btn_play", 1, error_frames, {0, 0, look::keyboard_area.w, look::keyboard_area.h}, [] {
               auto button = std::make_shared<platform::Button>("btn_play");
               button->look.fill = course::palette::panel;
               look::draw_keys(*button);
               return button;
           }});
    // From the wrong key to the draw of the next note, a red notice beside the note's name
    // (above the keyboard) says the key was wrong.
    place({"aviso_error", 5, 9, {635, -50, 200, 40},
           [] { return std::make_shared<platform::Picture>("aviso_error", "Tecla equivocada", course::palette::error); }});
    script(1, [this] { frame_1(); });
    script(10, [this] { frame_10(); });
}

void ErrorClip::frame_1() {
    stop();
    if (auto* play = placed("btn_play")) play->arm("error_clip.play", [this] { play_clicked(); });
}

void ErrorClip::frame_10() { draw_next_note(*this, context_.random, class_.last_note_frame); }

void ErrorClip::play_clicked() { go_to_and_play(5); }

}  // namespace notes
