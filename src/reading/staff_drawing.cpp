#include "reading/staff_drawing.hpp"

#include <memory>

#include "course/palette.hpp"
#include "platform/picture.hpp"

namespace reading {

void draw_staff(platform::DisplayObject& area, const StaffLayout& layout) {
    for (const StaffMark& mark : layout.marks) {
        auto picture = std::make_shared<platform::Picture>(mark.name);
        picture->box = mark.box;
        if (mark.symbol.empty()) {
            picture->look.fill = course::palette::text;
        } else {
            picture->look.label = mark.symbol;
            picture->look.text_size = mark.size;
            picture->look.typeface = platform::Typeface::music;
        }
        area.add_child(std::move(picture));
    }
}

}  // namespace reading
