#include "notes/key_light.hpp"

#include "course/palette.hpp"
#include "notes/drill_look.hpp"

namespace notes {

// Frame 1 is dark; frames 2 to 1 + key_light_frames are lit, and the clip plays through them
// back to frame 1.
KeyLight::KeyLight(std::string name, platform::Box light_box) : Clip("KeyLight", 1 + look::key_light_frames) {
    set_name(std::move(name));
    set_box(light_box);
    script(1, [this] { frame_1(); });
}

void KeyLight::light(std::uint32_t colour) {
    set_fill(colour);
    go_to_and_play(2);
}

void KeyLight::frame_1() {
    stop();
    set_fill(course::palette::none);
}

}  // namespace notes
