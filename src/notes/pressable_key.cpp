/*
 * Builds a clip whose own box is the foot and whose optional child picture is the neck; its frame
 * 1 script arms the press, so it answers only once started.
 */
#include "notes/pressable_key.hpp"

#include <memory>

#include "platform/picture.hpp"

namespace notes {

PressableKey::PressableKey(std::string name, platform::Box foot, platform::Box neck, std::function<void()> pressed)
    : Clip("PressableKey", 1), pressed_(std::move(pressed)) {
    set_name(std::move(name));
    set_box(foot);
    if (neck.w > 0) {
        auto picture = std::make_shared<platform::Picture>("cuello");
        picture->set_box(neck);
        add_child(picture);
    }
    script(1, [this] { frame_1(); });
}

void PressableKey::frame_1() {
    stop();
    arm("pressable_key.press", [this] { press(); });
}

void PressableKey::press() {
    // Calling an empty std::function would throw.
    if (pressed_) pressed_();
}

}  // namespace notes
