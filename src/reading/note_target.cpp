/*
 * A two-frame clip whose frame scripts switch the head's fill and the name's visibility together.
 */
#include "reading/note_target.hpp"

namespace reading {

NoteTarget::NoteTarget(std::string note_name, platform::Box head, platform::Box name, int name_size)
    : Clip(class_id, 2), head_(std::make_shared<platform::Picture>("cabeza")),
      name_(std::make_shared<platform::Picture>("nombre", std::move(note_name))) {
    head_->set_box(head);
    head_->set_shape(platform::Shape::oval);
    // The constructor sets the same look as frame_1, so the target is right before any script has
    // run.
    head_->set_fill(waiting_fill);
    name_->set_box(name);
    name_->set_text_size(name_size);
    name_->set_ink(hit_fill);
    name_->set_visible(false);
    add_child(head_);
    add_child(name_);
    script(1, [this] { frame_1(); });
    script(2, [this] { frame_2(); });
}

// Undoes all that frame_2 changes, so a target sent back to frame 1 looks unread again.
void NoteTarget::frame_1() {
    stop();
    head_->set_fill(waiting_fill);
    name_->set_visible(false);
}

void NoteTarget::frame_2() {
    stop();
    head_->set_fill(hit_fill);
    name_->set_visible(true);
}

}  // namespace reading
