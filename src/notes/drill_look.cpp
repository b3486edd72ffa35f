#include "notes/drill_look.hpp"

#include <array>
#include <string>

#include "notes/note_names.hpp"
#include "platform/picture.hpp"

namespace notes::look {

namespace {

constexpr double kWhiteWidth = 110, kKeyGap = 6, kWhiteTop = 125, kWhiteHeight = 175;
constexpr double kBlackWidth = 72, kBlackTop = 10, kBlackHeight = 110, kMargin = 12;

// Position of each note on the keyboard: white keys by their index among the whites,
// black keys by the white boundary they stand on (the D#5 key at the right end).
struct KeyPlace {
    bool black;
    int index;
};
constexpr std::array<KeyPlace, 12> kPlaces{{
    {false, 0}, {false, 1}, {true, 2}, {false, 2}, {true, 3}, {false, 3},
    {true, 4}, {false, 4}, {false, 5}, {true, 6}, {false, 6}, {true, 7},
}};

// The window draws a button with an outline 48 steps lighter than its face; the key
// pictures carry the same outline, so the answer's button cannot be told from the keys.
std::uint32_t outline_of(std::uint32_t face) {
    std::uint32_t out = 0xFF;
    for (int shift = 24; shift >= 8; shift -= 8) {
        const std::uint32_t c = std::min<std::uint32_t>(255, ((face >> shift) & 0xFF) + 48);
        out |= c << shift;
    }
    return out;
}

}  // namespace

platform::Box key_box(int note) {
    const auto place = kPlaces.at(static_cast<std::size_t>(note));
    if (!place.black) return {kMargin + (kWhiteWidth + kKeyGap) * place.index, kWhiteTop, kWhiteWidth, kWhiteHeight};
    const double boundary = kMargin + (kWhiteWidth + kKeyGap) * place.index - kKeyGap / 2;
    return {boundary - kBlackWidth / 2, kBlackTop, kBlackWidth, kBlackHeight};
}

platform::Box key_box_in_drill(int note) {
    auto b = key_box(note);
    b.x += kKeyboardArea.x;
    b.y += kKeyboardArea.y;
    return b;
}

std::uint32_t key_face(int note) {
    return kPlaces.at(static_cast<std::size_t>(note)).black ? kBlackKey : kWhiteKey;
}

void draw_keys(platform::DisplayObject& into) {
    for (int note = 0; note < kNotesPerSet; ++note) {
        auto key = std::make_shared<platform::Picture>("tecla_" + std::string(kNoteNames[static_cast<std::size_t>(note)].suffix),
                                                       "", outline_of(key_face(note)));
        key->box = key_box(note);
        auto face = std::make_shared<platform::Picture>("cara", "", key_face(note));
        face->box = {1, 1, key->box.w - 2, key->box.h - 2};
        key->add_child(face);
        into.add_child(key);
    }
}

std::shared_ptr<platform::DisplayObject> keyboard_picture() {
    auto keyboard = std::make_shared<platform::Picture>("teclado", "", kPanel);
    draw_keys(*keyboard);
    return keyboard;
}

double staff_line_y(int line) { return kStaffBottom - 2 * kStaffStep * line; }

platform::Box note_head_box(int note) {
    const int step = kNoteNames.at(static_cast<std::size_t>(note)).staff_step;
    const double centre = kStaffBottom - kStaffStep * step;
    return {kStaffLeft + kStaffWidth / 2 - 20, centre - kStaffStep + 1, 40, 2 * kStaffStep - 2};
}

platform::Box sharp_sign_box(int note) {
    auto head = note_head_box(note);
    return {head.x - 46, head.y - 16, 40, head.h + 32};
}

}  // namespace notes::look
