#pragma once
// The drawn controls of a scored exercise that are clips: a target with its hit frame,
// and the miss area. Both are content: they stand still unless the exercise moves them.

#include <cstdint>
#include <string>

#include "course/palette.hpp"
#include "platform/clip.hpp"

namespace assignments {

// A target: frame 1 shows it waiting, its hit frame (the last frame) shows it hit.
class TargetClip : public platform::Clip {
public:
    static constexpr std::uint32_t waiting_fill = course::palette::button;
    static constexpr std::uint32_t hit_fill = course::palette::success;

    TargetClip(std::string label, int hit_frame = 2);

private:
    void frame_1();
    void frame_hit();

    std::string label_;
};

// The miss area: one still frame; a click on it, once armed, is a miss.
class MissAreaClip : public platform::Clip {
public:
    MissAreaClip(std::uint32_t fill, std::string label);

private:
    void frame_1();
};

}  // namespace assignments
