#pragma once
// The fills the start-up screens draw with: the course's one palette, as 0xRRGGBBAA.

#include <cstdint>

namespace shell::colours {

constexpr std::uint32_t background = 0x1E2233FF;
constexpr std::uint32_t panel = 0x2B3048FF;
constexpr std::uint32_t button = 0x3C6FD8FF;
constexpr std::uint32_t accent = 0xF2B134FF;

}  // namespace shell::colours

#include <memory>
#include <string>
#include <utility>

#include "platform/clip.hpp"
#include "platform/picture.hpp"

namespace shell {

// A placement row for a drawn picture: a label on a fill, nothing to click.
inline platform::PlacedChild placed_picture(std::string name, int first, int last, platform::Box box,
                                            std::string label, std::uint32_t fill = 0) {
    return {std::move(name), first, last, box, [label = std::move(label), fill]() -> platform::ObjectPtr {
                return std::make_shared<platform::Picture>("", label, fill);
            }};
}

}  // namespace shell
