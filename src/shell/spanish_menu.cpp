#include "shell/spanish_menu.hpp"

#include "shell/placed_by_class.hpp"
#include "shell/raise_on_click.hpp"
#include "shell/start_up_look.hpp"

namespace shell {

SpanishMenu::SpanishMenu(platform::Context& context) : Clip(class_id, 1) {
    // The menu and its children have no area of their own (their faces draw what can be
    // clicked), so no child catches clicks meant for a sibling below it.
    // Bottom to top: the menu's caption, the lessons and notes section roots, the panels.
    place(placed_picture("rotulo_menu", 1, 1, {340, 745, 600, 45}, "Curso de piano en español"));
    place(placed_by_class(context, "CLIPLECC0ESP_21", 1, 1, {0, 50, 0, 0}));
    place(placed_by_class(context, "CLIPNOTASESP_4", 1, 1, {0, 50, 0, 0}));
    place(placed_by_class(context, "CLIPINSTEJERESP_207", 1, 1, {0, 0, 0, 0}));
    place(placed_by_class(context, "CLIPMASCOSASESP_229", 1, 1, {0, 0, 0, 0}));

    script(1, [this] { frame_1(); });
}

void SpanishMenu::frame_1() {
    stop();
    arm_raise_on_click_on_every_child(*this, loop_counter_);
}

}  // namespace shell
