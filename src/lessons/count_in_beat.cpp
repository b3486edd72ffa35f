/*
 * Plays one count-in sound as soon as frame 1 runs: the constructor keeps the mixer, owner and
 * offset, and frame_1 stops the clip and hands the mixer a side stick delayed by that offset.
 */
#include "lessons/count_in_beat.hpp"

#include "course/note_sounds.hpp"
#include "course/palette.hpp"

namespace lessons {

CountInBeat::CountInBeat(platform::SoundMixer* mixer, platform::SoundOwner owner, double offset_seconds)
    : Clip("CountInBeat", 1), mixer_(mixer), owner_(owner), offset_seconds_(offset_seconds) {
    set_fill(course::palette::accent);
    script(1, [this] { frame_1(); });
}

platform::Sound CountInBeat::sound(double offset_seconds) {
    return course::drum_sound("cuenta", course::drum::side_stick, 100, offset_seconds);
}

void CountInBeat::frame_1() {
    stop();
    mixer_->play(sound(offset_seconds_), owner_);
}

}  // namespace lessons
