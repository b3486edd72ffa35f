#pragma once
// The pause control `CLIPPARAR_PLAY_16`: a small clip that sits directly on a reading root
// and stops it on its current frame, then sets it playing again from that frame. It acts on
// its parent alone: no sound, no score.
//
//   frame 1 (ready to pause): stop; arm the pause button.
//   frame 5 (paused): arm the resume button; stop the reading root.
//   frame 10 (resume, left at once): go to frame 1, stopped; set the reading root playing.

#include "platform/clip.hpp"

namespace reading {

class PauseControl : public platform::Clip {
public:
    static constexpr const char* class_id = "CLIPPARAR_PLAY_16";
    static constexpr int total = 10;

    PauseControl();

private:
    void frame_1();
    void frame_5();
    void frame_10();

    void pause_pressed();
    void resume_pressed();

    platform::Clip* reading_root() const noexcept;
};

}  // namespace reading
