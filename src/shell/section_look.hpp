#pragma once
// What the section pages draw with: the course's palette (0xRRGGBBAA) and the buttons and
// pictures of the section roots and content slots.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/button.hpp"
#include "platform/clip.hpp"
#include "platform/picture.hpp"

namespace shell::section_look {

constexpr std::uint32_t background = 0x1E2233FF;
constexpr std::uint32_t panel = 0x2B3048FF;
constexpr std::uint32_t button = 0x3C6FD8FF;
constexpr std::uint32_t accent = 0xF2B134FF;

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
    return {std::move(name), first, last, box, [label = std::move(label), fill]() -> platform::ObjectPtr {
                return std::make_shared<platform::Picture>("", label, fill);
            }};
}

}  // namespace shell::section_look
