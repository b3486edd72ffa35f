#pragma once
// Error clips: in the drills that count errors, the error control is one of these. Its
// button `btn_play` holds the drill's keyboard, under the note button of the note shown, so
// a press on any key but the right one reaches it: the drill takes the point, the error clip
// says «Tecla equivocada» and five frames later sends the drill on to a drawn note.

#include <array>
#include <string_view>

#include "notes/drill_look.hpp"
#include "platform/clip.hpp"
#include "platform/context.hpp"

namespace notes {

struct ErrorClipClass {
    std::string_view name;
    int last_note_frame;  // N of the draw
};

inline constexpr std::array<ErrorClipClass, 2> error_clip_classes{{
    {"CLIPERROR_625", 13},
    {"CLIPERROR_392", 25},
}};

class ErrorClip : public platform::Clip {
public:
    ErrorClip(const ErrorClipClass& of_class, platform::Context& context);

    // The notice stays from frame 5, where a wrong key starts the clip, to the last frame.
    static constexpr int error_frames = 4 + look::error_notice_frames;

private:
    void frame_1();
    void frame_10();
    void play_clicked();

    platform::Context& context_;
    ErrorClipClass class_;
};

}  // namespace notes
