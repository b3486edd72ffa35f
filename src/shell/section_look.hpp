#pragma once
// What the section pages draw with: the course's palette (0xRRGGBBAA) and the buttons and
// pictures of the section roots and content slots.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "course/palette.hpp"
#include "platform/button.hpp"
#include "platform/clip.hpp"
#include "platform/picture.hpp"
#include "shell/start_up_look.hpp"

namespace shell::section_look {

using course::palette::accent;
using course::palette::background;
using course::palette::button;
using course::palette::panel;

// A placement row for a labelled button drawn on a fill, its label of the size given (0:
// fitted to the button).
inline platform::PlacedChild button_row(std::string name, int first, int last, platform::Box box, std::string label,
                                        std::uint32_t fill = button, int text_size = 0) {
    return {std::move(name), first, last, box, [label = std::move(label), fill, text_size]() -> platform::ObjectPtr {
                auto made = std::make_shared<platform::Button>("", label);
                made->set_fill(fill);
                made->set_text_size(text_size);
                return made;
            }};
}

// A placement row for a heading above a group of the page: a label in the accent colour.
inline platform::PlacedChild heading_row(std::string name, int first, int last, platform::Box box, std::string label) {
    return {std::move(name), first, last, box, [label = std::move(label)]() -> platform::ObjectPtr {
                auto made = std::make_shared<platform::Picture>("", label);
                made->set_text_size(course::type::heading);
                made->set_ink(accent);
                return made;
            }};
}

// A placement row for a picture: drawn, never clicked (a click on it reaches its parent).
inline platform::PlacedChild picture_row(std::string name, int first, int last, platform::Box box, std::string label,
                                         std::uint32_t fill) {
    return placed_picture(std::move(name), first, last, box, std::move(label), fill);
}

}  // namespace shell::section_look
