#include "reading/note_target.hpp"

namespace reading {

NoteTarget::NoteTarget(std::string note_name, platform::Box head, platform::Box name, int name_size)
    : Clip(class_id, 2), head_(std::make_shared<platform::Picture>("cabeza")),
      name_(std::make_shared<platform::Picture>("nombre", std::move(note_name))) {
    head_->box = head;
    head_->look.shape = platform::Shape::oval;
    head_->look.fill = waiting_fill;
    name_->box = name;
    name_->look.text_size = name_size;
    name_->look.ink = hit_fill;
    name_->visible = false;
    add_child(head_);
    add_child(name_);
    script(1, [this] { frame_1(); });
    script(2, [this] { frame_2(); });
}

void NoteTarget::frame_1() {
    stop();
    head_->look.fill = waiting_fill;
    name_->visible = false;
}

void NoteTarget::frame_2() {
    stop();
    head_->look.fill = hit_fill;
    name_->visible = true;
}

}  // namespace reading
