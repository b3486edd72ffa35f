#include "notes/key_strip.hpp"

#include <cmath>
#include <string>

#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "platform/picture.hpp"

namespace notes {

namespace {

constexpr double natural_width = 80;
constexpr double sharp_width = 56;
constexpr double sharp_height = 70;
constexpr double natural_top = 75;
constexpr double natural_height = 90;
constexpr double name_top = 170;
constexpr double name_height = 40;


// Position of each semitone on the keyboard: naturals count 0..6 along the bottom row;
// a sharp sits over the gap after the natural below it.
constexpr std::array<int, 12> natural_index = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr std::array<bool, 12> is_sharp = {false, true, false, true, false, false,
                                         true,  false, true, false, true, false};

platform::Box key_box(int key) {
    const int semitone = key % 12;
    const double octave_x = (key / 12) * 7 * natural_width;
    const double natural_x = octave_x + natural_index[semitone] * natural_width;
    if (is_sharp[semitone])
        return {natural_x + natural_width - sharp_width / 2, 0, sharp_width, sharp_height};
    return {natural_x + 2, natural_top, natural_width - 4, natural_height};
}

}  // namespace

KeyTone::KeyTone(platform::SoundMixer& mixer, platform::SoundOwner owner, platform::Sound sound)
    : Clip("KeyTone", 1), mixer_(mixer), owner_(owner), sound_(std::move(sound)) {
    script(1, [this] { frame_1(); });
}

void KeyTone::frame_1() {
    stop();
    mixer_.play(sound_, owner_);
}

int KeyStrip::key_count_of(std::string_view strip_class) noexcept {
    if (strip_class == one_octave) return 12;
    if (strip_class == one_octave_and_c) return 13;
    return 0;
}

platform::Box KeyStrip::size_of(std::string_view strip_class) noexcept {
    const int keys = key_count_of(strip_class);
    const int naturals = keys == 13 ? 8 : 7;
    return {0, 0, naturals * natural_width, name_top + name_height};
}

KeyStrip::KeyStrip(std::string_view strip_class, const NoteNames& names, int octave, platform::SoundMixer& mixer,
                   platform::SoundOwner owner)
    : Clip(std::string(strip_class), 5 * key_count_of(strip_class)), keys_(key_count_of(strip_class)) {
    look.fill = course::palette::background;
    const platform::Box size = size_of(strip_class);
    box.w = size.w;
    box.h = size.h;

    // Placed children: every key on the whole timeline; each key block's name under the
    // keyboard on its two frames, and its tone on its first frame.
    for (int k = 0; k < keys_; ++k) {
        const bool sharp = is_sharp[k % 12];
        const std::string label = names[k % 12];
        place({std::string(key_names[k]), 1, total_frames(), key_box(k), [label, sharp]() -> platform::ObjectPtr {
                   auto key = std::make_shared<platform::Button>("", label);
                   key->look.fill = sharp ? course::palette::panel : course::palette::button;
                   return key;
               }});
    }
    for (int k = 0; k < keys_; ++k) {
        const std::string label = names[k % 12];
        place({"nota_pulsada", plays_from(k), stops_at(k), platform::Box{0, name_top, size.w, name_height},
               [label] { return std::make_shared<platform::Picture>("", label, course::palette::accent); }});
        const platform::Sound sound = course::piano_note(12 * (octave + 1) + k, 0.6);
        place({"sonido_tecla", plays_from(k), plays_from(k), platform::Box{},
               [&mixer, owner, sound] { return std::make_shared<KeyTone>(mixer, owner, sound); }});
    }

    script(1, [this] { frame_1(); });
    for (int k = 0; k < keys_; ++k) script(stops_at(k), [this] { stop_frame(); });
}

// Frame 1: the strip rests and every key is armed.
void KeyStrip::frame_1() {
    stop();
    for (int k = 0; k < keys_; ++k)
        if (auto* key = placed(key_names[k])) key->arm("key_strip.play_key", [this, k] { play_key(k); });
}

// Frames 5, 10, ... : the end of a key block.
void KeyStrip::stop_frame() { stop(); }

void KeyStrip::play_key(int key) { go_to_and_play(plays_from(key)); }

}  // namespace notes
