#pragma once
// The light of one key of a drill's keyboard: dark at rest; lit, it shows a colour in the
// key's light box (where the lessons light their keys) for key_light_frames, then goes dark.

#include <cstdint>
#include <string>

#include "platform/clip.hpp"

namespace notes {

class KeyLight : public platform::Clip {
public:
    KeyLight(std::string name, platform::Box light_box);

    // Lit afresh in `colour`, whether it was dark or lit already.
    void light(std::uint32_t colour);
    std::uint32_t colour() const noexcept { return look().fill; }

private:
    void frame_1();
};

}  // namespace notes
