/*
 * Turns one display object into the rectangle, colours and label to paint for it. The object's
 * kind decides the fill and label, and the ink is settled last, because its default depends on the
 * fill chosen. A fresh item has no fill, outline or label, so the kinds add just what shows.
 */
#include "app/drawn_item.hpp"

#include <algorithm>

#include "course/contrast.hpp"
#include "course/palette.hpp"

namespace app {

namespace {

// Adds 48 to red, green and blue, capped at 255, and forces full alpha: 0x2040F080 becomes
// 0x5070FFFF.
std::uint32_t lighter(std::uint32_t rgba) {
    auto up = [](std::uint32_t c) { return std::min<std::uint32_t>(255, c + 48); };
    return (up(rgba >> 24 & 0xFF) << 24) | (up(rgba >> 16 & 0xFF) << 16) | (up(rgba >> 8 & 0xFF) << 8) | 0xFF;
}

}  // namespace

DrawnItem drawn_item(const platform::DisplayObject& object, float x, float y) {
    const auto& b = object.box();
    const auto& look = object.look();
    DrawnItem item;
    item.rect = {x, y, static_cast<float>(b.w), static_cast<float>(b.h)};
    item.shape = look.shape;
    // Without a size of its own the label gets 45% of the box height, cut to a whole number and
    // then clamped: a height of 50 gives 22 before the clamp.
    item.text_size =
        look.text_size > 0 ? look.text_size : std::clamp(static_cast<int>(b.h * 0.45), course::type::fitted_least, course::type::largest);
    item.face = look.typeface;
    const bool has_area = b.w > 0 && b.h > 0;
    const bool has_fill = (look.fill & 0xFF) != 0;
    switch (object.kind()) {
        case platform::Kind::button: {
            // A button with no fill of its own has the palette's button face.
            const std::uint32_t face = has_fill ? look.fill : course::palette::button;
            if (has_area) {
                item.fill = face;
                if (look.shape == platform::Shape::box) item.outline = lighter(face);
            }
            // Set outside the area test, so a button with no area keeps its label, unlike a
            // picture or clip.
            item.label = look.label;
            break;
        }
        case platform::Kind::text_field:
            if (has_area && has_fill) item.fill = look.fill;
            item.label = look.label;
            item.centred = false;
            break;
        case platform::Kind::picture:
        case platform::Kind::clip:
            if (has_area && has_fill) item.fill = look.fill;
            if (has_area) item.label = look.label;
            break;
        case platform::Kind::stage:
            break;
    }
    // A label that names no ink takes the one that stands out from its own fill.
    item.ink = (look.ink & 0xFF) ? look.ink : (item.fill & 0xFF) ? course::ink_on(item.fill) : course::palette::text;
    return item;
}

}  // namespace app
