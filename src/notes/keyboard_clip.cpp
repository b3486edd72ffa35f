#include "notes/keyboard_clip.hpp"

#include "notes/drill_look.hpp"

namespace notes {

KeyboardClip::KeyboardClip() : Clip("teclado", 1) {
    look.fill = look::kPanel;
    look::draw_keys(*this);
    script(1, [this] { stop(); });
}

}  // namespace notes
