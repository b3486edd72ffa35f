#pragma once
// The keyboard as a clip of its own: the error control of the drill whose layout no error
// clip covers. Its button `btn_teclas` holds the drill's keyboard, under the note button of
// the note shown, so a press on any key but the right one reaches it: the drill takes the
// point and the clip says «Tecla equivocada»; the note shown stays.

#include "notes/drill_look.hpp"
#include "platform/clip.hpp"
#include "platform/context.hpp"

namespace notes {

class KeyboardClip : public platform::Clip {
public:
    explicit KeyboardClip(platform::Context& context);

    // At rest on frame 1; a wrong key plays the notice from frame 2 to the last frame.
    static constexpr int frames = 1 + look::error_notice_frames;

private:
    void frame_1();
    void wrong_key();
};

}  // namespace notes
