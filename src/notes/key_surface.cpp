/*
 * Splits a drawn key into the rectangles that show, then shifts them from layout coordinates to
 * the key's point and the foot's corner, so that they can be nested as foot and neck.
 */
#include "notes/key_surface.hpp"

namespace notes {

KeySurface surface_of(const course::KeyboardLayout& layout, int key) {
    const platform::Box box = layout.key_box(key);
    if (course::KeyboardLayout::is_black(key)) return {box, {}};
    const bool black_left = layout.holds(key - 1) && course::KeyboardLayout::is_black(key - 1);
    const bool black_right = layout.holds(key + 1) && course::KeyboardLayout::is_black(key + 1);
    if (!black_left && !black_right) return {box, {}};
    // Either black neighbour gives the neck's bottom, which relies on both reaching equally low.
    // For a white box {80, 0, 80, 165} between blacks {60, 0, 40, 100} and {145, 0, 40, 100}, the
    // foot is {80, 100, 80, 65} and the neck {100, 0, 45, 100}.
    const platform::Box beside = layout.key_box(black_left ? key - 1 : key + 1);
    const double neck_bottom = beside.y + beside.h;
    const double left = black_left ? layout.key_box(key - 1).x + beside.w : box.x;
    const double right = black_right ? layout.key_box(key + 1).x : box.x + box.w;
    return {{box.x, neck_bottom, box.w, box.y + box.h - neck_bottom}, {left, box.y, right - left, neck_bottom - box.y}};
}

platform::Box point_of(const KeySurface& surface) {
    return {surface.foot.x + surface.foot.w / 2, surface.foot.y + surface.foot.h / 2, 0, 0};
}

platform::Box foot_from_point(const KeySurface& surface) {
    return {-surface.foot.w / 2, -surface.foot.h / 2, surface.foot.w, surface.foot.h};
}

platform::Box neck_from_foot(const KeySurface& surface) {
    return {surface.neck.x - surface.foot.x, surface.neck.y - surface.foot.y, surface.neck.w, surface.neck.h};
}

}  // namespace notes
