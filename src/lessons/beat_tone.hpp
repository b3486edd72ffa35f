#pragma once
// The sound of one beat: drawn content placed on the lesson root on the frame where a
// beat begins. Made fresh each time the root enters that frame, its frame 1 plays a short
// tone, accented on the first beat of a measure, for the lesson root. It shows a small
// light for the frame it lives.

#include "platform/clip.hpp"
#include "platform/sound_mixer.hpp"

namespace lessons {

class BeatTone : public platform::Clip {
public:
    BeatTone(platform::SoundMixer* mixer, platform::SoundOwner owner, bool accented);

    static platform::Sound sound(bool accented);

private:
    void frame_1();

    platform::SoundMixer* mixer_;
    platform::SoundOwner owner_;
    bool accented_;
};

}  // namespace lessons
