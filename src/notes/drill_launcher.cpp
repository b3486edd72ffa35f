#include "notes/drill_launcher.hpp"

#include <string>

#include "course/palette.hpp"
#include "notes/drill_look.hpp"
#include "platform/button.hpp"
#include "platform/class_registry.hpp"
#include "platform/picture.hpp"

namespace notes {

DrillLauncher::DrillLauncher(platform::Context& context, const DrillLauncherParameters& parameters)
    : Clip(std::string(parameters.class_name), drill_open_frame), context_(context), parameters_(parameters) {
    // The launcher sits at the page's origin with no area of its own; its open button lies
    // in the launcher's cell of the page, and its drill below the page's top bar. The open
    // button is on frame 1 only, so each launcher opens one drill at a time. While a drill
    // is open a backdrop under it covers the whole page, its top bar and the section root's
    // back button with it: a drill is closed before the page can be left.
    set_box({0, 0, 0, 0});
    place({"btn_notas_jalar", ready_frame, ready_frame, parameters_.open_button, [label = parameters_.label] {
               auto open = std::make_shared<platform::Button>("", std::string(label));
               open->set_text_size(course::type::item_button);
               return open;
           }});
    place({"fondo_contenido", drill_open_frame, drill_open_frame, {0, 0, 1280, 750},
           [] { return std::make_shared<platform::Picture>("", "", course::palette::background); }});
    place({"barra_contenido", drill_open_frame, drill_open_frame, {0, 0, 1280, 60},
           [] { return std::make_shared<platform::Picture>("", "", course::palette::panel); }});
    script(ready_frame, [this] { frame_1(); });
}

void DrillLauncher::frame_1() {
    stop();
    if (auto* open = placed("btn_notas_jalar")) open->arm("drill_launcher.open", [this] { open_clicked(); });
}

void DrillLauncher::open_clicked() {
    auto drill = context_.classes.create_clip(parameters_.drill_class, context_);
    if (drill) add_child(drill);
    if (parameters_.section_on_open == SectionOnOpen::content_shown)
        if (auto* section_root = dynamic_cast<platform::Clip*>(parent())) section_root->go_to_and_stop(10);
    go_to_and_stop(drill_open_frame);
}

}  // namespace notes
