#include "notes/keyboard_clip.hpp"

#include "course/palette.hpp"
#include "notes/drill_look.hpp"

namespace notes {

KeyboardClip::KeyboardClip() : Clip("teclado", 1) {
    look.fill = course::palette::panel;
    look::draw_keys(*this);
    script(1, [this] { stop(); });
}

}  // namespace notes
