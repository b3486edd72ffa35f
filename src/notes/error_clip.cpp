#include "notes/error_clip.hpp"

#include <string>

#include "notes/drill_keyboard.hpp"
#include "notes/drill_look.hpp"
#include "notes/next_note_draw.hpp"

namespace notes {

ErrorClip::ErrorClip(const ErrorClipClass& of_class, platform::Context& context)
    : Clip(std::string(of_class.name), error_frames), context_(context), class_(of_class) {
    set_fill(0);
    platform::SoundMixer* mixer = &context.mixer;
    place({"btn_play", 1, error_frames, {0, 0, look::keyboard_area.w, look::keyboard_area.h},
           [mixer] { return button_holding_keyboard("btn_play", *mixer); }});
    // From the wrong key on, past the draw of the next note, a red notice beside the note's
    // name (above the keyboard) says the key was wrong.
    place({"aviso_error", 5, error_frames, look::error_notice_box, [] { return error_notice(); }});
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
