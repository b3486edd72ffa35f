#pragma once
// The mark of a miss: a red wash over the staff area that fades out in a third of a
// second. It rests hidden at frame 1; a miss plays it from frame 2, and past its last
// frame it wraps to frame 1 and hides again.

#include <cstdint>

#include "platform/clip.hpp"

namespace reading {

class MissFlash : public platform::Clip {
public:
    static constexpr const char* class_id = "MissFlash";
    static constexpr int total = 8;

    explicit MissFlash(platform::Box area);

    // Shows the flash from its brightest frame, also while one is fading.
    void flash();

    // The wash's colour on frame `frame` (2 .. total), fading towards the last.
    static std::uint32_t fill_on(int frame) noexcept;

private:
    void frame_1();
    void frame_shown(int frame);
};

}  // namespace reading
