#include "shell/content_slot.hpp"

#include <utility>

#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/package_loader.hpp"
#include "platform/sound_mixer.hpp"
#include "shell/section_frames.hpp"
#include "shell/section_look.hpp"

namespace shell {

namespace {

// The close button sits at the right end of the page's top bar, the same place for every
// slot, so a package on view never hides what closes it. While the package is on view (and
// while it is still loading) a backdrop covers the whole page, its top bar and the section
// root's back button with it.
constexpr platform::Box close_box{1060, 4, 200, course::reach::button_height};
constexpr platform::Box backdrop_box{0, 0, 1280, 750};
constexpr platform::Box bar_box{0, 0, 1280, 60};
// The package shows below the top bar.
constexpr platform::Box loader_box{0, 60, 0, 0};

}  // namespace

int close_frame_of_slot(int slot_number) {
    const int remainder = ((slot_number - 1) % 5 + 5) % 5;
    return remainder <= 1 ? section_frame::quiet_return : section_frame::interstitial_show_point;
}

ContentSlot::ContentSlot(platform::Context& context, SlotParameters parameters)
    : Clip(parameters.class_name, shown_again_frame), context_(context), parameters_(std::move(parameters)) {
    using section_look::button_row;
    const SlotParameters& p = parameters_;
    place(button_row(p.open_button, empty_frame, empty_frame, p.open_box, p.open_label, p.open_fill,
                     p.open_text_size));
    for (int on_view : {shown_frame, shown_again_frame}) {
        place(section_look::picture_row(backdrop, on_view, on_view, backdrop_box, "", section_look::background));
        place(section_look::picture_row(backdrop_bar, on_view, on_view, bar_box, "", section_look::panel));
    }
    place(button_row(close_button, shown_frame, shown_frame, close_box, p.close_label, section_look::accent,
                     course::type::bar_button));
    place(button_row(reopen_button, hidden_frame, hidden_frame, p.open_box, p.open_label, section_look::accent,
                     p.open_text_size));
    place(button_row(close_button, shown_again_frame, shown_again_frame, close_box, p.close_label, section_look::accent,
                     course::type::bar_button));

    script(empty_frame, [this] { frame_1(); });
    script(shown_frame, [this] { frame_5(); });
    script(hidden_frame, [this] { frame_10(); });
    script(shown_again_frame, [this] { frame_15(); });
}

ContentSlot::~ContentSlot() = default;

bool ContentSlot::loader_on_view() const noexcept { return loader_ && loader_->parent() == this; }

// Empty: nothing is loaded here; the first click of the open button loads the package.
void ContentSlot::frame_1() {
    stop();
    if (auto* open = placed(parameters_.open_button)) open->arm("content_slot.open", [this] { open_handler(); });
    if (!loader_) {
        loader_ = std::make_shared<platform::PackageLoader>(context_);
        loader_->set_box(loader_box);
    }
}

// Shown.
void ContentSlot::frame_5() {
    if (auto* close = placed(close_button)) close->arm("content_slot.first_close", [this] { first_close_handler(); });
}

// Hidden: silence everything, rewind the package, offer the re-open button.
void ContentSlot::frame_10() {
    context_.mixer.stop_all();
    package_root_.reset();
    if (platform::Clip* root = loader_ ? loader_->root() : nullptr)
        package_root_ = std::static_pointer_cast<platform::Clip>(root->shared_from_this());
    if (auto root = package_root_.lock()) root->go_to_and_stop(1);
    if (auto* reopen = placed(reopen_button)) reopen->arm("content_slot.reopen", [this] { reopen_handler(); });
}

// Shown again.
void ContentSlot::frame_15() {
    if (auto* close = placed(close_button))
        close->arm("content_slot.second_close", [this] { second_close_handler(); });
}

void ContentSlot::open_handler() {
    if (!loader_) return;
    if (!loader_on_view()) {
        loader_->load(parameters_.package_path);
        add_child(loader_);
    } else {
        loader_->unload_and_stop();
        remove_child(loader_.get());
    }
    send_parent_to(section_frame::content_shown);
    go_to_and_stop(shown_frame);
}

void ContentSlot::first_close_handler() { close_to(parameters_.first_close_frame); }

void ContentSlot::reopen_handler() {
    if (!loader_) return;
    add_child(loader_);
    send_parent_to(section_frame::content_shown);
    go_to_and_stop(shown_again_frame);
}

void ContentSlot::second_close_handler() { close_to(parameters_.second_close_frame); }

// A close while the package is off view changes nothing: this is also the second of two
// close handlers on one button, right after the first has closed.
void ContentSlot::close_to(int section_frame) {
    if (!loader_on_view()) return;
    remove_child(loader_.get());
    send_parent_to(section_frame);
    go_to_and_stop(hidden_frame);
}

void ContentSlot::send_parent_to(int frame) {
    if (auto* section_root = dynamic_cast<platform::Clip*>(parent())) section_root->go_to_and_stop(frame);
}

void register_content_slot(platform::ClassRegistry& registry, SlotParameters parameters) {
    std::string name = parameters.class_name;
    registry.add_clip(std::move(name), [parameters = std::move(parameters)](platform::Context& context) {
        return std::make_shared<ContentSlot>(context, parameters);
    });
}

}  // namespace shell
