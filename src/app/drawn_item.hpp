#pragma once
// One thing the window draws on the canvas: a rectangle filled in a shape, its outline and
// a label. Every object of the tree draws one (from its box and look), and so do the overlays
// of the simulated services; the painter paints them and the screen checks read them.

#include <SDL.h>

#include <cstdint>
#include <string_view>

#include "platform/display_object.hpp"

namespace app {

struct DrawnItem {
    SDL_FRect rect{};
    std::uint32_t fill = 0;     // 0xRRGGBBAA; alpha 0 fills nothing
    platform::Shape shape = platform::Shape::box;
    std::uint32_t outline = 0;  // alpha 0: no outline
    std::string_view label;     // empty: none
    int text_size = 0;          // the largest size the label takes
    std::uint32_t ink = 0;
    bool centred = true;        // false: left-aligned
    platform::Typeface face = platform::Typeface::sans;
};

// What an object draws of itself (not of its children), its box's origin at (x, y) on the
// canvas. The label is the object's own: the item lives no longer than the object's look.
DrawnItem drawn_item(const platform::DisplayObject& object, float x, float y);

}  // namespace app
