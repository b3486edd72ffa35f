#include "reading/note_target.hpp"

namespace reading {

NoteTarget::NoteTarget(std::string note_name) : Clip(class_id, 2), note_name_(std::move(note_name)) {
    look.fill = waiting_fill;
    script(1, [this] { frame_1(); });
    script(2, [this] { frame_2(); });
}

void NoteTarget::frame_1() {
    stop();
    look.fill = waiting_fill;
    look.label.clear();
}

void NoteTarget::frame_2() {
    stop();
    look.fill = hit_fill;
    look.label = note_name_;
}

}  // namespace reading
