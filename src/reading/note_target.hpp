#pragma once
// A target of a reading piece: one written note. Its box is the note's hit area (its
// column of the page, around the head); inside it the note head, an oval, stands where the
// staff puts the note. Frame 1 shows the head waiting; frame 2, its hit frame, shows it hit
// and the note's name under the staff, so the learner sees what was read. Its own box
// draws nothing. It stands still unless the reading root moves it.

#include <cstdint>
#include <string>

#include "course/palette.hpp"
#include "platform/clip.hpp"
#include "platform/picture.hpp"

namespace reading {

class NoteTarget : public platform::Clip {
public:
    static constexpr const char* class_id = "NoteTarget";
    static constexpr std::uint32_t waiting_fill = course::palette::text;
    static constexpr std::uint32_t hit_fill = course::palette::success;

    // The head's and the name's boxes are in the target's own coordinates; the name may lie
    // outside the target's box (it is hidden until the note is hit).
    NoteTarget(std::string note_name, platform::Box head, platform::Box name, int name_size);

    const platform::Picture& head() const noexcept { return *head_; }
    const platform::Picture& name_tag() const noexcept { return *name_; }

private:
    void frame_1();
    void frame_2();

    std::shared_ptr<platform::Picture> head_;
    std::shared_ptr<platform::Picture> name_;
};

}  // namespace reading
