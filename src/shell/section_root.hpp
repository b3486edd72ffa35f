#pragma once
// A section root: the clip that hosts one section of a language screen. It rests, stopped,
// on one of six frames: the cover (1 on the first visit, 20 on later visits), the page (5
// before any content, 15 the quiet return, 16 the interstitial show point) and content
// shown (10). Its own section button and back button move it between cover and page; its
// page children (content slots, drill launchers) send it to 10, 15 and 16.
//
// Placement: the section button on frame 1 and, as another object, on frame 20; the back
// button as one object on frames 5 to 16, in the page's top bar, where whatever is on view
// covers it; the page's pictures on frames 5 to 16. The page children (slots, drill
// launchers) live on frames 1 to 20 and are shown on frames 5 to 16 only: the same clips
// for the root's whole life, so a slot keeps its package across visits to the cover and
// every child keeps the raise-on-click of the first page visit. Page children are made by
// class name; a class not registered gives none.

#include <cstdint>
#include <string>
#include <vector>

#include "course/language_table.hpp"
#include "platform/clip.hpp"
#include "shell/section_adverts.hpp"

namespace platform {
class ClassRegistry;
struct Context;
}  // namespace platform

namespace shell {

struct SectionRootParameters {
    std::string class_name;       // also the root's name
    std::string section_button;   // btn_funk, btn_notas
    platform::Box section_button_box;
    std::string section_button_label;
    std::string back_label{course::words_of(course::Language::spanish).back};  // in the root screen's language
    struct Caption {
        platform::Box box;
        std::string text;
        bool heading = false;  // a heading above a group of the page's buttons
    };
    std::vector<Caption> page_captions;   // drawn on the page, under its children
    std::vector<std::string> page_classes; // the page's children, bottom to top
};

class SectionRoot : public platform::Clip {
public:
    static constexpr const char* back_button = "btn_regresar";

    SectionRoot(platform::Context& context, SectionRootParameters parameters);

    const SectionRootParameters& parameters() const noexcept { return parameters_; }
    const SectionAdverts& adverts() const noexcept { return adverts_; }

    // Click handlers: each is one go to frame on the root itself.
    void section_button_to_page();          // armed at frame 1
    void section_button_to_quiet_return();  // armed at frame 20
    void back_button_to_cover();            // armed at frame 5
    void back_button_to_cover_again();      // armed at frame 15
    void back_button_from_show_point();     // armed at frame 16

private:
    void frame_1();
    void frame_5();
    void frame_10();
    void frame_15();
    void frame_16();
    void frame_20();

    void arm_placed(const std::string& name, const char* key, void (SectionRoot::*handler)());

    SectionRootParameters parameters_;
    SectionAdverts adverts_;
    std::int32_t loop_counter_ = 0;  // of frame 5's arming pass, and nothing else
};

// The lessons section root CLIPLECC0ESP_21, the notes section root CLIPNOTASESP_4 and the
// notes design's instance on the screen of each other language (its screen's root class,
// holding its chart slot).
SectionRootParameters lessons_section_root();
SectionRootParameters notes_section_root();
SectionRootParameters language_notes_section_root(course::Language language);

void register_section_root(platform::ClassRegistry& registry, SectionRootParameters parameters);

}  // namespace shell
