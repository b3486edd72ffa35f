/*
 * Answers a wrong key by playing through the frames that show the error notice, without touching
 * the parent drill.
 */
#include "notes/keyboard_clip.hpp"

#include <memory>

#include "notes/drill_keyboard.hpp"

namespace notes {

KeyboardClip::KeyboardClip(platform::Context& context) : Clip("KeyboardClip", frames) {
    platform::SoundMixer* mixer = &context.mixer;
    place({"btn_teclas", 1, frames, {0, 0, look::keyboard_area.w, look::keyboard_area.h},
           [mixer] { return button_holding_keyboard("btn_teclas", *mixer); }});
    place({"aviso_error", 2, frames, look::error_notice_box, [] { return error_notice(); }});
    script(1, [this] { frame_1(); });
}

void KeyboardClip::frame_1() {
    stop();
    // Playing past the last frame leads back here, where stop ends the run and the notice, placed
    // from frame 2, is gone.
    if (auto* keys = placed("btn_teclas")) keys->arm("keyboard_clip.wrong_key", [this] { wrong_key(); });
}

void KeyboardClip::wrong_key() { go_to_and_play(2); }

}  // namespace notes
