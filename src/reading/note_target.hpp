#pragma once
// A target of a reading piece: one written note on the staff. Frame 1 shows the note head
// waiting; frame 2, its hit frame, shows it hit, with the note's name so the learner
// sees what was read. It stands still unless the reading root moves it.

#include <cstdint>
#include <string>

#include "course/palette.hpp"
#include "platform/clip.hpp"

namespace reading {

class NoteTarget : public platform::Clip {
public:
    static constexpr const char* class_id = "NoteTarget";
    static constexpr std::uint32_t waiting_fill = course::palette::text;
    static constexpr std::uint32_t hit_fill = course::palette::success;

    explicit NoteTarget(std::string note_name);

private:
    void frame_1();
    void frame_2();

    std::string note_name_;
};

}  // namespace reading
