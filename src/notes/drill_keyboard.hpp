#pragma once
// The keyboard of a note drill, E4 to E5: the lessons' drawing of it, a light on every key
// and, over them, every key as a pressable key. A key pressed here is a wrong one, since the
// note shown has its button over its key: it lights red and sounds its pitch. The drill lights
// the key of a right answer green through light().
//
// Its pictures are named as the drawing names them (`tecla_Fs4`), its lights `luz_Fs4` and
// its pressable keys `pulsar_Fs4`.

#include <cstdint>
#include <string>

#include "platform/display_object.hpp"
#include "platform/picture.hpp"
#include "platform/sound_mixer.hpp"

namespace notes {

class DrillKeyboard : public platform::Picture {
public:
    explicit DrillKeyboard(platform::SoundMixer& mixer);

    void light(int key, std::uint32_t colour);

    // The keyboard inside a drill, or null where the drill shows none.
    static DrillKeyboard* in(platform::DisplayObject& drill);

    // "Fs4": the end of the names of a key's light and pressable key.
    static std::string key_suffix(int key);

private:
    void wrong_key(int key);

    platform::SoundMixer& mixer_;
};

// A button over the keyboard area that holds a drill's keyboard: the error controls' keys.
platform::ObjectPtr button_holding_keyboard(std::string name, platform::SoundMixer& mixer);

// «Tecla equivocada», in red, for look::error_notice_box.
platform::ObjectPtr error_notice();

}  // namespace notes
