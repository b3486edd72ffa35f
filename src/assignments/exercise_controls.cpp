/*
 * Clips whose scripts stop them on the frames they rest on, so a target shows its waiting or its
 * hit look until it is sent to another frame.
 */
#include "assignments/exercise_controls.hpp"

#include <algorithm>

namespace assignments {

// A hit frame below 2 is raised to 2, which keeps the hit script off frame 1.
TargetClip::TargetClip(std::string label, int hit_frame)
    : Clip("TargetClip", std::max(2, hit_frame)), label_(std::move(label)) {
    set_fill(waiting_fill);
    set_label(label_);
    script(1, [this] { frame_1(); });
    script(total_frames(), [this] { frame_hit(); });
}

void TargetClip::frame_1() {
    stop();
    set_fill(waiting_fill);
    set_label(label_);
}

void TargetClip::frame_hit() {
    stop();
    set_fill(hit_fill);
    set_label(label_ + " \u2713");
}

MissAreaClip::MissAreaClip(std::uint32_t fill, std::string label) : Clip("MissAreaClip", 1) {
    set_fill(fill);
    set_label(std::move(label));
    script(1, [this] { frame_1(); });
}

void MissAreaClip::frame_1() { stop(); }

}  // namespace assignments
