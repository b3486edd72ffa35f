/*
 * A clip that rests hidden on frame 1 and, once flashed, recolours itself on each later frame with
 * a weaker alpha.
 */
#include "reading/miss_flash.hpp"

#include "course/palette.hpp"

namespace reading {

namespace {
constexpr std::uint32_t brightest_alpha = 0x50;  // light enough that the note names read through it
constexpr std::uint32_t faintest_alpha = 0x18;
}  // namespace

MissFlash::MissFlash(platform::Box area) : Clip(class_id, total) {
    set_box(area);
    script(1, [this] { frame_1(); });
    for (int frame = 2; frame <= total; ++frame) script(frame, [this, frame] { frame_shown(frame); });
}

void MissFlash::flash() { go_to_and_play(2); }

std::uint32_t MissFlash::fill_on(int frame) noexcept {
    // Multiplying before dividing keeps the integer steps even: frame 2 takes off 0, frame 5 takes
    // 3 * 56 / 6 = 28, frame 8 the whole 56, landing on faintest_alpha.
    const std::uint32_t fading =
        static_cast<std::uint32_t>(frame - 2) * (brightest_alpha - faintest_alpha) / (total - 2);
    return (course::palette::error & 0xFFFFFF00u) | (brightest_alpha - fading);
}

void MissFlash::frame_1() {
    stop();
    set_visible(false);
}

void MissFlash::frame_shown(int frame) {
    set_visible(true);
    set_fill(fill_on(frame));
}

}  // namespace reading
