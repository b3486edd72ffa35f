#pragma once
// A drill launcher: sits on the notes page and starts one note drill. Its open button
// creates a new drill as its top child; the drill sends it back to frame 1 when it closes
// and then takes itself off.

#include <string_view>

#include "platform/clip.hpp"
#include "platform/context.hpp"

namespace notes {

// Where opening a drill sends the section root: nowhere, or to content shown.
enum class SectionOnOpen { stays, content_shown };

struct DrillLauncherParameters {
    std::string_view class_name;
    std::string_view drill_class;
    SectionOnOpen section_on_open = SectionOnOpen::stays;
    platform::Box open_button;  // its cell of the page, in the page's coordinates
    std::string_view label;
};

class DrillLauncher : public platform::Clip {
public:
    DrillLauncher(platform::Context& context, const DrillLauncherParameters& parameters);

    static constexpr int ready_frame = 1;
    static constexpr int drill_open_frame = 5;

private:
    void frame_1();
    void open_clicked();

    platform::Context& context_;
    DrillLauncherParameters parameters_;
};

}  // namespace notes
