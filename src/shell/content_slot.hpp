#pragma once
// A content slot: the clip on a section page through which the learner opens one content
// package (a lesson, an assignment, a reading piece, a note-name chart). Every slot is this
// one design; the slots differ only in their parameters.
//
// States, each a frame where the slot rests stopped: empty 1, shown 5, hidden 10, shown
// again 15. The open button loads the package on its first click and puts it on view above
// the slot; the close button takes it off view without unloading it and sends the section
// root back to its page; on entering hidden the slot stops all sounds and rewinds the
// package root to its frame 1; the re-open button shows the same package again.
//
// Placement: the open button on frame 1 only, in the slot's own cell of the page; the close
// button on frame 5 and, as another object, on frame 15, at the top bar's right end, over a
// backdrop that covers the whole page on the same frames; the re-open button on frame 10, in the
// slot's cell. The slot itself sits at the page's origin and its package loader at (0, 60),
// so a package on view covers the page below the bar.

#include <memory>
#include <string>

#include "course/language_table.hpp"
#include "platform/clip.hpp"
#include "platform/display_object.hpp"

namespace platform {
class ClassRegistry;
class PackageLoader;
struct Context;
}  // namespace platform

namespace shell {

// What makes one slot class what it is.
struct SlotParameters {
    std::string class_name;                     // e.g. CLIPLECC16_37; also the slot's name
    std::string package_path;                   // e.g. lecciones/blues1, without extension
    int first_close_frame = 16;                 // section root frame of the close from shown
    int second_close_frame = 16;                // section root frame of the close from shown again
    std::string open_button = "btn_funk_jalar"; // btn_notas_jalar on the chart slots
    platform::Box open_box;                     // the slot's cell on the page (page coordinates)
    std::string open_label;                     // what the open and re-open buttons read
    int open_text_size = 0;                     // their labels' size, alike in a row; 0: fitted
    std::string close_label{course::words_of(course::Language::spanish).close};  // in the slot screen's language
};

// The close rule: a slot numbered n closes to the quiet return (15) when (n - 1) mod 5 is
// 0 or 1, and to the interstitial show point (16) otherwise.
int close_frame_of_slot(int slot_number);

class ContentSlot : public platform::Clip {
public:
    static constexpr int empty_frame = 1;
    static constexpr int shown_frame = 5;
    static constexpr int hidden_frame = 10;
    static constexpr int shown_again_frame = 15;

    static constexpr const char* close_button = "btn_remove_child";
    static constexpr const char* reopen_button = "btn_readd_child";
    static constexpr const char* backdrop = "fondo_contenido";
    static constexpr const char* backdrop_bar = "barra_contenido";

    ContentSlot(platform::Context& context, SlotParameters parameters);
    ~ContentSlot() override;

    const SlotParameters& parameters() const noexcept { return parameters_; }
    // Made by the script of frame 1; null before the slot has started.
    platform::PackageLoader* loader() const noexcept { return loader_.get(); }
    // True exactly while the package loader is the slot's child.
    bool loader_on_view() const noexcept;

    // The four click handlers; each does three steps: the display tree, the parent's
    // frame, the slot's own frame.
    void open_handler();          // open button, armed at frame 1
    void first_close_handler();   // close button, armed at frame 5
    void reopen_handler();        // re-open button, armed at frame 10
    void second_close_handler();  // close button, armed at frame 15

private:
    void frame_1();
    void frame_5();
    void frame_10();
    void frame_15();

    void close_to(int section_frame);
    void send_parent_to(int frame);

    platform::Context& context_;
    SlotParameters parameters_;
    std::shared_ptr<platform::PackageLoader> loader_;
    std::weak_ptr<platform::Clip> package_root_;  // read anew at every entry to hidden
};

// Registers a slot class by its class name with these parameters.
void register_content_slot(platform::ClassRegistry& registry, SlotParameters parameters);

}  // namespace shell
