#pragma once
// Note clips: the small clips, one on each note frame of a drill, that sound their note
// and then send the drill on to the next note by the next-note draw.
//
// A run from frame 2 (a right answer) draws at frame 10, eight frames later. A run from
// frame 11 is the presentation of the note: the basic clip plays it out and ends idle at
// frame 1, so the drill waits for the answer; the auto-advance clip draws by itself at
// frame 47, 36 frames into the presentation, unless a right answer has started it again.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/clip.hpp"
#include "platform/context.hpp"

namespace notes {

enum class NoteClipVariant { basic, auto_advance };

struct NoteClipClass {
    std::string_view name;
    int last_note_frame;  // N of the draw
    NoteClipVariant variant;
};

inline constexpr std::array<NoteClipClass, 6> note_clip_classes{{
    {"A4copy12_614", 13, NoteClipVariant::basic},
    {"A4copy16_589", 13, NoteClipVariant::auto_advance},
    {"A4_395", 25, NoteClipVariant::basic},
    {"A4biscopy2_379", 25, NoteClipVariant::auto_advance},
    {"A4biscopy_549", 50, NoteClipVariant::basic},
    {"A4biscopy6_510", 50, NoteClipVariant::auto_advance},
}};

// The class of a layout's last note frame and a variant.
const NoteClipClass& note_clip_class(int last_note_frame, NoteClipVariant variant);

class NoteClip : public platform::Clip {
public:
    // `note` (0 E4 .. 11 D#5) is the pitch it sounds.
    NoteClip(const NoteClipClass& of_class, platform::Context& context, int note);

    static constexpr int basic_frames = 24;
    static constexpr int auto_advance_frames = 48;

private:
    void frame_1();
    void run_begins();  // frames 2 and 11: the note sounds
    void frame_10();
    void frame_47();

    platform::Context& context_;
    NoteClipClass class_;
    int note_;
    std::uint64_t runs_ = 0;
};

}  // namespace notes
