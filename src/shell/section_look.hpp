#pragma once
// What the section pages draw with: the course's palette (0xRRGGBBAA) and the buttons and
// pictures of the section roots and content slots.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/button.hpp"
#include "platform/clip.hpp"
#include "course/palette.hpp"
#include "shell/start_up_look.hpp"

namespace shell::section_look {

using course::palette::accent;
using course::palette::background;
using course::palette::button;
using course::palette::panel;

// A placement row for a labelled button drawn on a fill.
inline platform::PlacedChild button_row(std::string name, int first, int last, platform::Box box, std::string label,
                                        std::uint32_t fill = button) {
    return {std::move(name), first, last, box, [label = std::move(label), fill]() -> platform::ObjectPtr {
                auto made = std::make_shared<platform::Button>("", label);
                made->look.fill = fill;
                return made;
            }};
}

// A placement row for a picture: drawn, never clicked (a click on it reaches its parent).
inline platform::PlacedChild picture_row(std::string name, int first, int last, platform::Box box, std::string label,
                                         std::uint32_t fill) {
    return placed_picture(std::move(name), first, last, box, std::move(label), fill);
}

}  // namespace shell::section_look
