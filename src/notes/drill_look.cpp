#include "notes/drill_look.hpp"

#include <array>
#include <string>

#include "course/palette.hpp"
#include "notes/note_names.hpp"
#include "platform/picture.hpp"

namespace notes::look {

namespace {

constexpr double white_width = 110, key_gap = 6, white_top = 125, white_height = 175;
constexpr double black_width = 72, black_top = 10, black_height = 110, key_margin = 12;

// Position of each note on the keyboard: white keys by their index among the whites,
// black keys by the white boundary they stand on (the D#5 key at the right end).
struct KeyPlace {
    bool black;
    int index;
};
constexpr std::array<KeyPlace, 12> key_places{{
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
    const auto place = key_places.at(static_cast<std::size_t>(note));
    if (!place.black) return {key_margin + (white_width + key_gap) * place.index, white_top, white_width, white_height};
    const double boundary = key_margin + (white_width + key_gap) * place.index - key_gap / 2;
    return {boundary - black_width / 2, black_top, black_width, black_height};
}

platform::Box key_box_in_drill(int note) {
    auto b = key_box(note);
    b.x += keyboard_area.x;
    b.y += keyboard_area.y;
    return b;
}

std::uint32_t key_face(int note) {
    return key_places.at(static_cast<std::size_t>(note)).black ? course::palette::black_key : course::palette::white_key;
}

void draw_keys(platform::DisplayObject& into) {
    for (int note = 0; note < notes_per_set; ++note) {
        auto key = std::make_shared<platform::Picture>("tecla_" + std::string(note_name_table[static_cast<std::size_t>(note)].suffix),
                                                       "", outline_of(key_face(note)));
        key->box = key_box(note);
        auto face = std::make_shared<platform::Picture>("cara", "", key_face(note));
        face->box = {1, 1, key->box.w - 2, key->box.h - 2};
        key->add_child(face);
        into.add_child(key);
    }
}

std::shared_ptr<platform::DisplayObject> keyboard_picture() {
    auto keyboard = std::make_shared<platform::Picture>("teclado", "", course::palette::panel);
    draw_keys(*keyboard);
    return keyboard;
}

double staff_line_y(int line) { return staff_bottom - 2 * staff_step_height * line; }

platform::Box note_head_box(int note) {
    const int step = note_name_table.at(static_cast<std::size_t>(note)).staff_step;
    const double centre = staff_bottom - staff_step_height * step;
    return {staff_left + staff_width / 2 - 20, centre - staff_step_height + 1, 40, 2 * staff_step_height - 2};
}

platform::Box sharp_sign_box(int note) {
    auto head = note_head_box(note);
    return {head.x - 46, head.y - 16, 40, head.h + 32};
}

}  // namespace notes::look
