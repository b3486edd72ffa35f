/*
 * Builds a clip whose frames are the states of one section, and wires each state's buttons when
 * its frame is reached. The constructor places the pictures, captions, buttons and page children,
 * then gives six frames a script. A frame script arms a button through arm_placed, the button's
 * handler goes to another frame, and that frame's script arms the next button. The frame number is
 * therefore the only record of where the visitor stands. Adverts follow the same path: set up on
 * frame 1, requested on 10, shown on 16.
 */
#include "shell/section_root.hpp"

#include <utility>

#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "shell/raise_on_click.hpp"
#include "shell/section_frames.hpp"
#include "shell/section_look.hpp"

namespace shell {

namespace {

using namespace section_frame;

constexpr platform::Box page_box{0, 0, 1280, 750};
constexpr platform::Box top_bar_box{0, 0, 1280, 60};
constexpr platform::Box back_box{20, 4, 200, course::reach::button_height};
constexpr platform::Box no_area{0, 0, 0, 0};

// A page child lives as long as the root shows any of its frames, so it keeps its state,
// its package and the raise-on-click of the first page visit; it is shown on the page
// frames only.
platform::PlacedChild page_child(platform::Context& context, const std::string& class_name) {
    // The maker runs after this function has returned, so it holds its own copy of the class name.
    // It holds the context by reference, so the context must outlive the placement.
    return {class_name,
            cover,
            cover_again,
            no_area,
            [&context, class_name]() -> platform::ObjectPtr { return context.classes.make_clip(class_name, context); },
            page,
            interstitial_show_point};
}

}  // namespace

// The base class is initialised first, so class_name is read before the parameters are moved into
// the member.
SectionRoot::SectionRoot(platform::Context& context, SectionRootParameters parameters)
    : Clip(parameters.class_name, cover_again), parameters_(std::move(parameters)), adverts_(context, *this) {
    using section_look::button_row;
    using section_look::picture_row;
    // The argument has been moved from by now; everything below must read the stored member.
    const SectionRootParameters& p = parameters_;
    // The page covers what lies below it; its top bar holds the back button and the close
    // button of the slot on view.
    place(picture_row("fondo_pagina", page, interstitial_show_point, page_box, "", section_look::background));
    place(picture_row("barra", page, interstitial_show_point, top_bar_box, "", section_look::panel));
    for (std::size_t i = 0; i < p.page_captions.size(); ++i) {
        const auto& caption = p.page_captions[i];
        // Captions are numbered from 1: the first is rotulo_1.
        const std::string name = "rotulo_" + std::to_string(i + 1);
        place(caption.heading ? section_look::heading_row(name, page, interstitial_show_point, caption.box, caption.text)
                              : picture_row(name, page, interstitial_show_point, caption.box, caption.text, 0));
    }
    // Two rows share one name, but their single-frame ranges do not overlap, so a lookup by name
    // finds the button of the current cover.
    place(button_row(p.section_button, cover, cover, p.section_button_box, p.section_button_label));
    place(button_row(p.section_button, cover_again, cover_again, p.section_button_box, p.section_button_label));
    place(button_row(back_button, page, interstitial_show_point, back_box, p.back_label, section_look::button,
                     course::type::bar_button));
    for (const auto& class_name : p.page_classes) place(page_child(context, class_name));

    script(cover, [this] { frame_1(); });
    script(page, [this] { frame_5(); });
    script(content_shown, [this] { frame_10(); });
    script(quiet_return, [this] { frame_15(); });
    script(interstitial_show_point, [this] { frame_16(); });
    script(cover_again, [this] { frame_20(); });
}

// Looks the child up on the current frame; when none has that name, nothing is armed and no error
// is raised.
void SectionRoot::arm_placed(const std::string& name, const char* key, void (SectionRoot::*handler)()) {
    if (auto* control = placed(name)) control->arm(key, [this, handler] { (this->*handler)(); });
}

// Cover, first visit.
void SectionRoot::frame_1() {
    // Leaving frame 5 by the back button leads here again, so this script can run more than once.
    adverts_.set_up();
    // The clip starts out playing and would run on past the cover; the root's own handlers stop it
    // on the frames they go to.
    stop();
    arm_placed(parameters_.section_button, "section_root.section_button_to_page", &SectionRoot::section_button_to_page);
}

// Page, first visit.
void SectionRoot::frame_5() {
    arm_placed(back_button, "section_root.back_button_to_cover", &SectionRoot::back_button_to_cover);
    arm_raise_on_click_on_every_child(*this, loop_counter_);
}

// Content shown.
void SectionRoot::frame_10() { adverts_.request_fresh_interstitial(); }

// Quiet return.
void SectionRoot::frame_15() {
    arm_placed(back_button, "section_root.back_button_to_cover_again", &SectionRoot::back_button_to_cover_again);
}

// Interstitial show point.
void SectionRoot::frame_16() {
    adverts_.show_interstitial_if_loaded();
    arm_placed(back_button, "section_root.back_button_from_show_point", &SectionRoot::back_button_from_show_point);
}

// Cover, later visits: the root arrives here stopped; no advert set-up.
void SectionRoot::frame_20() {
    // From here the button leads to frame 15, not 5, so the raise-on-click pass is not repeated.
    arm_placed(parameters_.section_button, "section_root.section_button_to_quiet_return",
               &SectionRoot::section_button_to_quiet_return);
}

void SectionRoot::section_button_to_page() { go_to_and_stop(page); }
void SectionRoot::section_button_to_quiet_return() { go_to_and_stop(quiet_return); }
void SectionRoot::back_button_to_cover() { go_to_and_stop(cover); }
void SectionRoot::back_button_to_cover_again() { go_to_and_stop(cover_again); }
void SectionRoot::back_button_from_show_point() { go_to_and_stop(cover_again); }

void register_section_root(platform::ClassRegistry& registry, SectionRootParameters parameters) {
    // The name is copied out first: argument evaluation order is not fixed, so the move into the
    // capture could empty class_name before it was read.
    std::string name = parameters.class_name;
    registry.add_clip(std::move(name), [parameters = std::move(parameters)](platform::Context& context) {
        return std::make_shared<SectionRoot>(context, parameters);
    });
}

}  // namespace shell
