/*
 * Builds a whole chart in its constructor from a shared description, then leaves the page turning
 * to the frame scripts. Everything is placed for a single frame, so moving to another frame is
 * what swaps one page's content for the next. Entering a frame runs its script, which arms the
 * buttons found there; a press calls a turn_to_page method, and that enters the next frame.
 */
#include "notes/note_chart_root.hpp"

#include <string>

#include "course/palette.hpp"
#include "notes/key_strip.hpp"
#include "platform/picture.hpp"

namespace notes {

namespace {


constexpr platform::Box previous_box{20, 604, 200, 44};
// Mirrors previous_box on a root 1280 wide: 1060 + 200 ends at 1260, leaving the same margin of
// 20.
constexpr platform::Box next_box{1060, 604, 200, 44};

platform::ObjectPtr page_button(std::string label) {
    auto button = std::make_shared<platform::Button>("", std::move(label));
    button->set_fill(course::palette::button);
    return button;
}

}  // namespace

NoteChartRoot::NoteChartRoot(platform::SoundMixer& mixer, std::shared_ptr<const ChartDescription> chart)
    : Clip(std::string(class_id), chart_pages), chart_(std::move(chart)) {
    set_box({0, 0, 1280, 660});
    set_fill(course::palette::background);

    // Pages count from 1 to match the frames, while the description's array counts from 0.
    for (int page = 1; page <= chart_pages; ++page) place_page(page, chart_->pages[page - 1], mixer);

    const std::string& next = chart_->next_label;
    const std::string& previous = chart_->previous_label;
    // The lambda captures a copy of the string, although next is a reference, so each factory
    // keeps its own label.
    place({"btn_siguiente", 1, 1, next_box, [next] { return page_button(next); }});
    place({"button_1", 2, 2, previous_box, [previous] { return page_button(previous); }});
    place({"button_2", 2, 2, next_box, [next] { return page_button(next); }});
    place({"button_1bis", 3, 3, previous_box, [previous] { return page_button(previous); }});
    place({"button_2bis", 3, 3, next_box, [next] { return page_button(next); }});
    place({"button_3", 4, 4, previous_box, [previous] { return page_button(previous); }});

    script(1, [this] { frame_1(); });
    script(2, [this] { frame_2(); });
    script(3, [this] { frame_3(); });
    script(4, [this] { frame_4(); });
}

void NoteChartRoot::place_page(int page, const ChartPage& content, platform::SoundMixer& mixer) {
    const std::string title = content.title;
    place({"titulo", page, page, platform::Box{40, 20, 1200, 56},
           [title] { return std::make_shared<platform::Picture>("", title, course::palette::panel); }});
    // Lines are 44 apart and 40 high: the first is at y 90, the third at 178. The eleventh ends at
    // 570, but a twelfth would reach 614 and run into the page buttons at 604.
    for (std::size_t i = 0; i < content.lines.size(); ++i) {
        const std::string line = content.lines[i];
        place({"linea_" + std::to_string(i + 1), page, page,
               platform::Box{40, 90 + 44.0 * static_cast<double>(i), 1200, 40},
               [line] { return std::make_shared<platform::Picture>("", line); }});
    }
    for (const ChartStrip& strip : content.strips) {
        // The tones of every strip are played under this root's serial, not under one of the
        // strip's own.
        const platform::SoundOwner owner = serial();
        const NoteNames* names = &chart_->note_names;  // the description lives as long as this root
        // The strip's data is copied into the factory, but the mixer is held by reference and so
        // has to outlive this root.
        place({strip.name, page, page, strip.box, [strip, names, &mixer, owner] {
                   return std::make_shared<KeyStrip>(strip.strip_class, *names, strip.octave, mixer, owner);
               }});
    }
}

void NoteChartRoot::arm_page_button(std::string_view button, std::string key, void (NoteChartRoot::*turn)()) {
    // A button that is not placed on the current frame is skipped, so arming has to happen in the
    // script of the page that shows it.
    if (auto* control = placed(button)) control->arm(std::move(key), [this, turn] { (this->*turn)(); });
}

void NoteChartRoot::frame_1() {
    stop();
    arm_page_button("btn_siguiente", "chart.turn_to_page_2", &NoteChartRoot::turn_to_page_2);
}

void NoteChartRoot::frame_2() {
    arm_page_button("button_1", "chart.turn_to_page_1", &NoteChartRoot::turn_to_page_1);
    arm_page_button("button_2", "chart.turn_to_page_3", &NoteChartRoot::turn_to_page_3);
}

void NoteChartRoot::frame_3() {
    arm_page_button("button_1bis", "chart.turn_to_page_2", &NoteChartRoot::turn_to_page_2);
    arm_page_button("button_2bis", "chart.turn_to_page_4", &NoteChartRoot::turn_to_page_4);
}

void NoteChartRoot::frame_4() { arm_page_button("button_3", "chart.turn_to_page_3", &NoteChartRoot::turn_to_page_3); }

// The scripts of frames 2 to 4 do not call stop, so these moves have to stop the clip themselves;
// with go_to_and_play the chart would run on through the pages.
void NoteChartRoot::turn_to_page_1() { go_to_and_stop(1); }
void NoteChartRoot::turn_to_page_2() { go_to_and_stop(2); }
void NoteChartRoot::turn_to_page_3() { go_to_and_stop(3); }
void NoteChartRoot::turn_to_page_4() { go_to_and_stop(4); }

}  // namespace notes
