/*
 * Builds the drill keyboard as layers of children and reacts to wrong keys. The drawing goes in
 * first, then the lights, then the pressable keys, so the keys lie on top and take the press.
 * Lights are found again by name, which is why key_suffix must give the same text when a light is
 * made and when it is lit.
 */
#include "notes/drill_keyboard.hpp"

#include <memory>

#include "course/keyboard_drawing.hpp"
#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "notes/drill_look.hpp"
#include "notes/key_light.hpp"
#include "notes/key_surface.hpp"
#include "notes/pressable_key.hpp"
#include "platform/button.hpp"

namespace notes {

DrillKeyboard::DrillKeyboard(platform::SoundMixer& mixer) : Picture("teclas"), mixer_(mixer) {
    const course::KeyboardLayout layout = look::keyboard_in_area();
    set_box(layout.area());
    course::draw_keyboard(*this, layout);
    for (int key = layout.lowest(); key <= layout.highest(); ++key) {
        auto light = std::make_shared<KeyLight>("luz_" + key_suffix(key), layout.light_box(key));
        add_child(light);
        light->start();
    }
    for (int key = layout.lowest(); key <= layout.highest(); ++key) {
        const KeySurface surface = surface_of(layout, key);
        // The callback holds a bare this, which is sound because the key is a child of the
        // keyboard it calls.
        auto pressable = std::make_shared<PressableKey>("pulsar_" + key_suffix(key), surface.foot,
                                                        neck_from_foot(surface), [this, key] { wrong_key(key); });
        add_child(pressable);
        pressable->start();
    }
}

void DrillKeyboard::light(int key, std::uint32_t colour) {
    // A key outside the keyboard's range has no light, and the call then does nothing.
    if (auto* lamp = child_as<KeyLight>("luz_" + key_suffix(key))) lamp->light(colour);
}

// Searches depth first and returns the first keyboard met, however deep, such as one inside a
// button from button_holding_keyboard. The object passed in is not itself tested.
DrillKeyboard* DrillKeyboard::in(platform::DisplayObject& drill) {
    for (const auto& child : drill.children()) {
        if (auto* keyboard = dynamic_cast<DrillKeyboard*>(child.get())) return keyboard;
        if (auto* keyboard = in(*child)) return keyboard;
    }
    return nullptr;
}

std::string DrillKeyboard::key_suffix(int key) {
    std::string name = course::pitch_name(key);
    // Only the sharp sign changes: "F#4" becomes "Fs4", and "E4" stays as it is.
    if (const auto sharp = name.find('#'); sharp != std::string::npos) name[sharp] = 's';
    return name;
}

void DrillKeyboard::wrong_key(int key) {
    light(key, course::palette::error);
    mixer_.play(course::piano_note(key, 0.5, 70), serial());
}

platform::ObjectPtr button_holding_keyboard(std::string name, platform::SoundMixer& mixer) {
    auto button = std::make_shared<platform::Button>(std::move(name));
    button->set_fill(course::palette::panel);
    button->add_child(std::make_shared<DrillKeyboard>(mixer));
    return button;
}

platform::ObjectPtr error_notice() {
    return std::make_shared<platform::Picture>("aviso_error", "Tecla equivocada", course::palette::error);
}

}  // namespace notes
