#include "lessons/beat_tone.hpp"

#include "course/palette.hpp"

namespace lessons {

BeatTone::BeatTone(platform::SoundMixer* mixer, platform::SoundOwner owner, bool accented)
    : Clip("BeatTone", 1), mixer_(mixer), owner_(owner), accented_(accented) {
    look.fill = accented ? course::palette::accent : course::palette::success;
    script(1, [this] { frame_1(); });
}

platform::Tone BeatTone::tone(bool accented) {
    return accented ? platform::Tone{"acento", 1320, 0.08, 0.6} : platform::Tone{"pulso", 880, 0.06, 0.35};
}

void BeatTone::frame_1() {
    stop();
    mixer_->play(tone(accented_), owner_);
}

}  // namespace lessons

#include "course/palette.hpp"