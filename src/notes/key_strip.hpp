#pragma once
// Key strips: keyboard clips of a note-name chart. The keyboard is drawn as the lessons draw
// theirs, and each key is a button in the shape of its key over it, with its name on its
// foot. Each key owns a block of two frames, 4 + 5k and 5 + 5k: a click plays the strip from
// the first, and the second stops it.
// The block lights the key, as the drills light a pressed key, shows the key's note name
// under the keyboard, and its first frame sounds the key's pitch (the tone is content of
// that frame, as a picture is).
//
//   CLIPPIANO1_10  12 keys, one octave from C to B
//   CLIPPIANO2_18  the same 12 keys and a thirteenth, button_17, the C above

#include <array>
#include <string>
#include <string_view>

#include "course/keyboard_drawing.hpp"
#include "notes/chart_description.hpp"
#include "platform/clip.hpp"
#include "platform/sound_mixer.hpp"

namespace notes {

// The sound of one key block: a one-frame clip whose frame 1 plays its tone on behalf of
// the chart root. It is placed on the block's first frame only, so a click on a key of a
// resting strip makes a fresh one and sounds again.
class KeyTone : public platform::Clip {
public:
    KeyTone(platform::SoundMixer& mixer, platform::SoundOwner owner, platform::Sound sound);

private:
    void frame_1();

    platform::SoundMixer& mixer_;
    platform::SoundOwner owner_;
    platform::Sound sound_;
};

class KeyStrip : public platform::Clip {
public:
    static constexpr std::string_view one_octave = "CLIPPIANO1_10";
    static constexpr std::string_view one_octave_and_c = "CLIPPIANO2_18";
    // The keys in key order; the numbers 7 and 8 are not used.
    static constexpr std::array<std::string_view, 13> key_names = {
        "button_3",  "button_4",  "button_5",  "button_6",  "button_9",  "button_10", "button_11",
        "button_12", "button_13", "button_14", "button_15", "button_16", "button_17"};

    // Number of keys of a strip class; 0 for a name that is no strip class.
    static int key_count_of(std::string_view strip_class) noexcept;
    // Width and height a strip of that class takes on its page.
    static platform::Box size_of(std::string_view strip_class) noexcept;
    // The keyboard a strip of that class draws at its top, from C of `octave`: key 0 of the
    // strip is the layout's lowest key.
    static course::KeyboardLayout keyboard_of(std::string_view strip_class, int octave);
    static int plays_from(int key) noexcept { return 4 + 5 * key; }
    static int stops_at(int key) noexcept { return 5 + 5 * key; }

    // `strip_class` must be one of the two strip classes. The keys are labelled with the
    // chart's note names and sound in `octave` (key 0 is C of that octave).
    KeyStrip(std::string_view strip_class, const NoteNames& names, int octave, platform::SoundMixer& mixer,
             platform::SoundOwner owner);

    int key_count() const noexcept { return keys_; }

private:
    void frame_1();
    void stop_frame();
    void play_key(int key);

    int keys_;
};

}  // namespace notes
