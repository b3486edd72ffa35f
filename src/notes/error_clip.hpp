#pragma once
// Error clips: in the drills that count errors, the error control is one of these. Its
// button `btn_play` is the keyboard of the drill as drawn behind the note shown, so a click
// on any key but the right one reaches it: the drill takes the point, and five frames
// later the error clip sends the drill on to a drawn note.

#include <array>
#include <string_view>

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

    static constexpr int error_frames = 15;

private:
    void frame_1();
    void frame_10();
    void play_clicked();

    platform::Context& context_;
    ErrorClipClass class_;
};

}  // namespace notes
