#pragma once
// What of a drawn key shows, and so takes a press: a black key whole; a white key's foot,
// below the black keys, and its neck, up between the black keys beside it. A white key with
// no black key beside it shows whole, as its foot.
//
// The keys a learner presses are laid over a keyboard drawn by course::draw_keyboard, each in
// the shape of its key, so that no key takes a press meant for its neighbour.

#include "course/keyboard_drawing.hpp"
#include "platform/display_object.hpp"

namespace notes {

struct KeySurface {
    platform::Box foot;
    platform::Box neck;  // 0 wide where the key has none
};

// In the layout's coordinates.
KeySurface surface_of(const course::KeyboardLayout& layout, int key);

// The middle of the key's foot: where a control in the shape of the key has its origin, its
// own box being that point. Such a control draws nothing of itself (a button with no area
// has no face), so the drawn key shows through it.
platform::Box point_of(const KeySurface& surface);

// The surface's two parts in the coordinates of a control whose origin is point_of(surface).
platform::Box foot_from_point(const KeySurface& surface);
platform::Box neck_from_foot(const KeySurface& surface);

}  // namespace notes
