#include "notes/key_strip.hpp"

#include <memory>
#include <string>

#include "course/keyboard_drawing.hpp"
#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "notes/key_surface.hpp"
#include "platform/picture.hpp"

namespace notes {

namespace {

constexpr double white_width = 80;
constexpr double keyboard_height = 165;
constexpr double name_top = 170;
constexpr double name_height = 40;
constexpr int white_name_size = course::type::label;
constexpr int black_name_size = course::type::small_label;
constexpr double black_name_height = 36;

int whites_of(int keys) { return keys == 13 ? 8 : 7; }

// A key of the strip: a button in the shape of its key over the drawn keyboard, with no face
// of its own, and the key's name on its foot (at the foot of a black key, in white).
platform::ObjectPtr key_button(const KeySurface& surface, bool black, const std::string& name) {
    auto key = std::make_shared<platform::Button>("");
    auto foot = std::make_shared<platform::Picture>("cara");
    foot->set_box(foot_from_point(surface));
    key->add_child(foot);
    if (surface.neck.w > 0) {
        auto neck = std::make_shared<platform::Picture>("cuello");
        neck->set_box(neck_from_foot(surface));
        foot->add_child(neck);
    }
    auto label = std::make_shared<platform::Picture>("nombre", name);
    label->set_box(black ? platform::Box{0, foot->box().h - black_name_height, foot->box().w, black_name_height}
                       : platform::Box{0, 0, foot->box().w, foot->box().h});
    label->set_text_size(black ? black_name_size : white_name_size);
    label->set_ink(black ? course::palette::text : course::palette::black_key);
    foot->add_child(label);
    return key;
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
    return {0, 0, whites_of(key_count_of(strip_class)) * white_width, name_top + name_height};
}

course::KeyboardLayout KeyStrip::keyboard_of(std::string_view strip_class, int octave) {
    const int keys = key_count_of(strip_class);
    const int lowest = 12 * (octave + 1);
    return course::KeyboardLayout(lowest, lowest + keys - 1, {0, 0, whites_of(keys) * white_width, keyboard_height});
}

KeyStrip::KeyStrip(std::string_view strip_class, const NoteNames& names, int octave, platform::SoundMixer& mixer,
                   platform::SoundOwner owner)
    : Clip(std::string(strip_class), 5 * key_count_of(strip_class)), keys_(key_count_of(strip_class)) {
    set_fill(course::palette::background);
    const platform::Box size = size_of(strip_class);
    set_box({box().x, box().y, size.w, box().h});
    set_box({box().x, box().y, box().w, size.h});

    // Placed children: the keyboard drawn as the lessons draw it and every key over it on the
    // whole timeline; each key block's name under the keyboard on its two frames, and its
    // tone on its first frame.
    const course::KeyboardLayout keyboard = keyboard_of(strip_class, octave);
    place({"piano", 1, total_frames(), {}, [keyboard] {
               auto drawing = std::make_shared<platform::Picture>("piano");
               course::draw_keyboard(*drawing, keyboard);
               return drawing;
           }});
    for (int k = 0; k < keys_; ++k) {
        const int key = keyboard.lowest() + k;
        const KeySurface surface = surface_of(keyboard, key);
        const bool black = course::KeyboardLayout::is_black(key);
        const std::string label = names[k % 12];
        place({std::string(key_names[k]), 1, total_frames(), point_of(surface),
               [surface, black, label] { return key_button(surface, black, label); }});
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
