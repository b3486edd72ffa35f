#include "notes/drill_launcher.hpp"

#include <string>

#include "platform/class_registry.hpp"

namespace notes {

DrillLauncher::DrillLauncher(platform::Context& context, const DrillLauncherParameters& parameters)
    : Clip(std::string(parameters.class_name), kDrillOpen), context_(context), parameters_(parameters) {
    // The launcher sits at the page's origin with no area of its own; its open button lies
    // in the launcher's cell of the page, and its drill below the page's top bar. The open
    // button is on frame 1 only: while a drill is open the launcher shows nothing of its
    // own, so each launcher opens one drill at a time. The page's back button stays in the
    // top bar above a drill that leaves the section root on its page (drill 1, and the sin
    // drills 4 and 5); going back to the cover takes the launcher off the page and its open
    // drill with it, and the page shown again has every launcher ready at its frame 1.
    box = {0, 0, 0, 0};
    place_button("btn_notas_jalar", kReady, kReady, parameters_.open_button, std::string(parameters_.label));
    script(kReady, [this] { frame_1(); });
}

void DrillLauncher::frame_1() {
    stop();
    if (auto* open = placed("btn_notas_jalar")) open->arm("drill_launcher.open", [this] { open_clicked(); });
}

void DrillLauncher::open_clicked() {
    auto drill = context_.classes.create_clip(parameters_.drill_class, context_);
    if (drill) add_child(drill);
    if (parameters_.open_sends_root_to_10)
        if (auto* section_root = dynamic_cast<platform::Clip*>(parent())) section_root->go_to_and_stop(10);
    go_to_and_stop(kDrillOpen);
}

}  // namespace notes
