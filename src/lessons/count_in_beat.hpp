#pragma once
// A beat of a part's count-in: drawn content placed on the lesson root on the frame where
// the beat falls. Made fresh each time the root enters that frame, its frame 1 sounds a
// side stick of the drum kit, the fraction of a frame after the frame's start where the
// beat lies, for the lesson root. It shows a small light for the frame it lives.

#include "platform/clip.hpp"
#include "platform/sound_mixer.hpp"

namespace lessons {

class CountInBeat : public platform::Clip {
public:
    CountInBeat(platform::SoundMixer* mixer, platform::SoundOwner owner, double offset_seconds);

    static platform::Sound sound(double offset_seconds);

private:
    void frame_1();

    platform::SoundMixer* mixer_;
    platform::SoundOwner owner_;
    double offset_seconds_;
};

}  // namespace lessons
