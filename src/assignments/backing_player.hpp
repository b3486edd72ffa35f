#pragma once
// The backing of a run as it plays: content that the assignment root places on its frames
// from the start frame to the one before the end frame. Each frame it sounds what of the
// backing and of the targets' cues falls within the root's frame, on behalf of the root (as every sound of a package
// is, so that unloading the package stops them), and taken off (the end frame, the start
// screen, the slot's rewind) it releases what the root still sounds. It follows the root's
// own frame rather than counting: when the start button sends a run back to its start
// frame, it releases what sounds and plays on from there.

#include <memory>

#include "assignments/assignment_sounds.hpp"
#include "platform/clip.hpp"
#include "platform/sound_mixer.hpp"

namespace assignments {

class BackingPlayer : public platform::Clip {
public:
    static constexpr const char* class_id = "BackingPlayer";

    BackingPlayer(platform::SoundMixer& mixer, const platform::Clip& timeline,
                  std::shared_ptr<const AssignmentSounds> sounds);

protected:
    void taken_off() override;

private:
    void frame_1();
    platform::SoundOwner owner() const noexcept { return timeline_.serial(); }

    platform::SoundMixer& mixer_;
    const platform::Clip& timeline_;
    std::shared_ptr<const AssignmentSounds> sounds_;
    int last_frame_ = 0;  // the root's frame last played; 0 before the first
};

}  // namespace assignments
