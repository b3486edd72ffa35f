/*
 * Works out where each piano key lies and draws the keyboard from those boxes. The constructor
 * fixes the range and the width of a white key; key_box then places a key by counting the white
 * keys before it, and light_box and column are cut from key_box. Drawing uses the same layout, so
 * pictures, lights and columns line up.
 */
#include "course/keyboard_drawing.hpp"

#include <algorithm>
#include <memory>

#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "platform/picture.hpp"

namespace course {

namespace {

constexpr double black_share_of_width = 0.6;
constexpr double black_share_of_height = 0.62;
constexpr double gap = 1;  // between white keys

bool black(int key) noexcept {
    // The remainder of a negative number is negative in C++, so 12 is added and the remainder
    // taken again: key -1 gives 11, a white key.
    const int pc = ((key % 12) + 12) % 12;
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

}  // namespace

// A black key at either end is widened to its white neighbour, so the keyboard starts and ends on
// a whole key: 61 to 66 becomes 60 to 67.
KeyboardLayout::KeyboardLayout(int lowest, int highest, platform::Box area)
    : lowest_(black(lowest) ? lowest - 1 : lowest), highest_(black(highest) ? highest + 1 : highest), area_(area) {
    const int whites = white_index(highest_) + 1;
    // An empty range counts no white keys before its end; the floor of 1 keeps the divisor above
    // zero.
    white_width_ = area_.w / std::max(1, whites);
}

KeyboardLayout KeyboardLayout::covering(int lowest, int highest, platform::Box area) {
    // For 62 to 65 the remainders are 2 and 5, giving 60 to 71.
    const int low = lowest - ((lowest % 12) + 12) % 12;             // the C at or below
    const int high = highest + (11 - ((highest % 12) + 12) % 12);  // the B at or above
    return KeyboardLayout(low, high, area);
}

bool KeyboardLayout::is_black(int key) noexcept { return black(key); }

int KeyboardLayout::white_index(int key) const noexcept {
    int index = 0;
    for (int k = lowest_; k < key; ++k)
        if (!black(k)) ++index;
    return index;
}

platform::Box KeyboardLayout::key_box(int key) const {
    if (!black(key))
        return {area_.x + white_width_ * white_index(key), area_.y, white_width_ - gap, area_.h};
    // The white key above a black one starts where the two whites meet. With the layout starting
    // at 60, key 61 takes white_index(62) = 1, one white width from the left edge; half the gap is
    // then taken off to centre the key on the gap.
    const double boundary = area_.x + white_width_ * white_index(key + 1);
    const double w = white_width_ * black_share_of_width;
    return {boundary - w / 2 - gap / 2, area_.y, w, area_.h * black_share_of_height};
}

platform::Box KeyboardLayout::light_box(int key) const {
    const platform::Box k = key_box(key);
    if (black(key)) return {k.x + 2, k.y + k.h * 0.45, k.w - 4, k.h * 0.5};
    const double top = area_.h * black_share_of_height + 4;
    return {k.x + 2, k.y + top, k.w - 4, k.h - top - 4};
}

platform::Box KeyboardLayout::column(int key) const {
    const platform::Box k = key_box(key);
    return {k.x + 1, 0, k.w - 2, 0};
}

std::string key_picture_name(int key) {
    std::string name = pitch_name(key);
    if (const auto sharp = name.find('#'); sharp != std::string::npos) name[sharp] = 's';
    return "tecla_" + name;
}

void draw_keyboard(platform::DisplayObject& into, const KeyboardLayout& layout) {
    auto backdrop = std::make_shared<platform::Picture>("teclado", "", palette::black_key);
    const platform::Box area = layout.area();
    backdrop->set_box({area.x - 2, area.y - 2, area.w + 4, area.h + 4});
    into.add_child(backdrop);
    // Two passes, whites first: children added later lie on top, so a single pass would let the
    // next white key cover part of a black one.
    for (bool blacks : {false, true})
        for (int key = layout.lowest(); key <= layout.highest(); ++key) {
            if (KeyboardLayout::is_black(key) != blacks) continue;
            auto picture = std::make_shared<platform::Picture>(key_picture_name(key), "",
                                                               blacks ? palette::black_key : palette::white_key);
            picture->set_box(layout.key_box(key));
            into.add_child(picture);
        }
}

}  // namespace course
