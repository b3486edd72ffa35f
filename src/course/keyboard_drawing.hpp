#pragma once
// A piano keyboard drawn as a real one: the white keys side by side, the black keys over
// the gaps between them, shorter and narrower. The lessons, the note drills and the charts
// draw their keyboards from it; it knows nothing of clicks.

#include <cstdint>
#include <string>

#include "platform/display_object.hpp"

namespace course {

class KeyboardLayout {
public:
    // The keys from `lowest` to `highest` (MIDI keys, each a white key: C..B or any white
    // key) laid over `area`, in the coordinates of whatever holds the keyboard.
    KeyboardLayout(int lowest, int highest, platform::Box area);

    // A keyboard of whole octaves, C to B, holding every key from `lowest` to `highest`.
    static KeyboardLayout covering(int lowest, int highest, platform::Box area);

    static bool is_black(int key) noexcept;

    int lowest() const noexcept { return lowest_; }
    int highest() const noexcept { return highest_; }
    bool holds(int key) const noexcept { return key >= lowest_ && key <= highest_; }
    const platform::Box& area() const noexcept { return area_; }
    double white_width() const noexcept { return white_width_; }

    // The key's box: a white key from the top of the keyboard to its bottom, a black key
    // over the gap it stands on, from the top, shorter.
    platform::Box key_box(int key) const;
    // Where a key lit while it sounds shows its colour: the part of a white key below the
    // black keys, the black key inset.
    platform::Box light_box(int key) const;
    // The key's column above the keyboard (for a piano roll): its x and width.
    platform::Box column(int key) const;

private:
    int white_index(int key) const noexcept;  // among the white keys from `lowest`

    int lowest_;
    int highest_;
    platform::Box area_;
    double white_width_ = 0;
};

// "tecla_C4", "tecla_Cs4": the picture of a key.
std::string key_picture_name(int key);

// Adds the keyboard's pictures to `into`, on top of its children: a backdrop, every white
// key, then every black key over them. Each key is a picture named key_picture_name(key)
// in its face colour.
void draw_keyboard(platform::DisplayObject& into, const KeyboardLayout& layout);

}  // namespace course
