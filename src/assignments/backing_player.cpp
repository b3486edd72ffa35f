#include "assignments/backing_player.hpp"

#include <algorithm>

namespace assignments {

// One frame that plays on: its script runs as it is made and at every tick after.
BackingPlayer::BackingPlayer(platform::SoundMixer& mixer, const platform::Clip& timeline,
                             std::shared_ptr<const AssignmentSounds> sounds)
    : Clip(class_id, 1), mixer_(mixer), timeline_(timeline), sounds_(std::move(sounds)) {
    script(1, [this] { frame_1(); });
}

// What falls within the root's frames since the last one played. A frame caught up late (the
// one the start button went back to) sounds at once.
void BackingPlayer::frame_1() {
    const int frame = timeline_.current_frame();
    int from = last_frame_ == 0 ? frame : last_frame_ + 1;
    if (last_frame_ != 0 && frame < last_frame_) {
        mixer_.stop_owned_by(owner());
        from = std::max(sounds_->start_frame(), frame - 1);
    }
    for (int f = from; f <= frame; ++f) {
        auto sounds = sounds_->backing_of_frame(f);
        for (platform::Sound& cue : sounds_->cues_of_frame(f)) sounds.push_back(std::move(cue));
        for (platform::Sound sound : sounds) {
            if (f < frame) sound.offset_seconds = 0;
            mixer_.play(sound, owner());
        }
    }
    last_frame_ = frame;
}

void BackingPlayer::taken_off() { mixer_.stop_owned_by(owner()); }

}  // namespace assignments
