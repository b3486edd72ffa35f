#pragma once
// The root of a note-name chart package: four pages at frames 1 to 4, turned by six
// page buttons, each armed by the script of the page that shows it.
//
//   page button     on page   sends the chart to
//   btn_siguiente   1         page 2
//   button_1        2         page 1
//   button_2        2         page 3
//   button_1bis     3         page 2
//   button_2bis     3         page 4
//   button_3        4         page 3
//
// Frame 1 stops the chart; every later move is a go to, so it never plays. Each page
// shows its title, its lines and its key strips; a strip is placed on its page only, so
// a page shown again starts its strips afresh at their frame 1.

#include <memory>
#include <string_view>

#include "notes/chart_description.hpp"
#include "platform/clip.hpp"
#include "platform/sound_mixer.hpp"

namespace notes {

class NoteChartRoot : public platform::Clip {
public:
    static constexpr const char* class_id = "NoteChartRoot";

    // The key strips sound through `mixer` on behalf of this chart root.
    NoteChartRoot(platform::SoundMixer& mixer, std::shared_ptr<const ChartDescription> chart);

    const ChartDescription& chart() const noexcept { return *chart_; }

private:
    void place_page(int page, const ChartPage& content, platform::SoundMixer& mixer);
    void arm_page_button(std::string_view button, std::string key, void (NoteChartRoot::*turn)());

    void frame_1();
    void frame_2();
    void frame_3();
    void frame_4();

    void turn_to_page_1();
    void turn_to_page_2();
    void turn_to_page_3();
    void turn_to_page_4();

    std::shared_ptr<const ChartDescription> chart_;
};

}  // namespace notes
