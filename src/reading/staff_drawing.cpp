/*
 * Turns each laid-out mark into a picture held by the area, in the layout's order and with its box
 * unchanged.
 */
#include "reading/staff_drawing.hpp"

#include <memory>

#include "course/palette.hpp"
#include "platform/picture.hpp"

namespace reading {

void draw_staff(platform::DisplayObject& area, const StaffLayout& layout) {
    for (const StaffMark& mark : layout.marks) {
        auto picture = std::make_shared<platform::Picture>(mark.name);
        picture->set_box(mark.box);
        // An empty symbol marks a plain filled box; its size is 0, so no text size is set.
        if (mark.symbol.empty()) {
            picture->set_fill(course::palette::text);
        } else {
            picture->set_label(mark.symbol);
            picture->set_text_size(mark.size);
            picture->set_typeface(platform::Typeface::music);
        }
        area.add_child(std::move(picture));
    }
}

}  // namespace reading
