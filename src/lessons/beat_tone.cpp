#include "lessons/beat_tone.hpp"

#include "course/note_sounds.hpp"
#include "course/palette.hpp"

namespace lessons {

BeatTone::BeatTone(platform::SoundMixer* mixer, platform::SoundOwner owner, bool accented)
    : Clip("BeatTone", 1), mixer_(mixer), owner_(owner), accented_(accented) {
    look.fill = accented ? course::palette::accent : course::palette::success;
    script(1, [this] { frame_1(); });
}

// Wood blocks of the drum kit: the high one on the first beat of a measure, the low one on
// the others.
platform::Sound BeatTone::sound(bool accented) {
    return accented ? course::drum_sound("acento", course::drum::high_wood_block, 110)
                    : course::drum_sound("pulso", course::drum::low_wood_block, 80);
}

void BeatTone::frame_1() {
    stop();
    mixer_->play(sound(accented_), owner_);
}

}  // namespace lessons

#include "course/palette.hpp"