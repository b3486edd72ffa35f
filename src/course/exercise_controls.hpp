#pragma once
// The drawn controls of a scored exercise that are clips: a target with its hit frame, the
// miss area, and the spots that mark a miss where it was clicked. All are content: they
// stand still unless the exercise moves them.

#include <cstdint>
#include <string>

#include "course/palette.hpp"
#include "platform/clip.hpp"

namespace course {

// A target, drawn as a round pad: frame 1 shows it waiting, its hit frame (the last frame)
// shows it hit. Besides its frame it carries a mark for the run on view: waiting, live (lit
// up: it has been armed in this run and not hit since) or hit. A new run clears the mark
// whatever frame the target shows; arming it again lights it unless it was hit in this run.
class TargetClip : public platform::Clip {
public:
    enum class Mark { waiting, live, hit };

    static constexpr std::uint32_t waiting_fill = course::palette::rule;
    static constexpr std::uint32_t live_fill = course::palette::accent;
    static constexpr std::uint32_t hit_fill = course::palette::success;
    static constexpr int label_size = course::type::figure;

    TargetClip(std::string label, int hit_frame = 2);

    Mark mark() const noexcept { return mark_; }
    void light();
    void clear_mark();

private:
    void frame_1();
    void frame_hit();
    void show(Mark mark);

    std::string label_;
    Mark mark_ = Mark::waiting;
};

// The miss area: a still frame 1, and a short flash (frames 2 on, back to frame 1) that marks
// a miss where no spot under the pointer is known (a click that names the area itself).
class MissAreaClip : public platform::Clip {
public:
    MissAreaClip(std::uint32_t fill, std::string label);

    void flash() { go_to_and_play(2); }

private:
    void frame_1();
    void frame_flash(int frame);

    std::uint32_t fill_;
};

// A cell of the miss area that knows where a miss was clicked: a clear clip that never plays,
// so a click on it reaches the miss area through it, and while the miss area is armed (it
// holds `miss_key`) the cell takes note that it was the one under the pointer. The
// exercise's miss then asks which cell that was and flashes the area's one mark there.
class MissCell : public platform::Clip {
public:
    static constexpr const char* class_id = "MissCell";

    explicit MissCell(std::string miss_key);

    // True once after a click on this cell counted as a miss.
    bool take_pointed() noexcept;

private:
    void pointed();

    std::string miss_key_;
    bool pointed_ = false;
};

// The red mark of a miss, one for the whole miss area: it flashes over the cell a miss was
// clicked on, and fades in a third of a second.
class MissMark : public platform::Clip {
public:
    static constexpr const char* class_id = "MissMark";

    MissMark();

    void flash_at(const platform::Box& cell);

private:
    void frame_1();
    void frame_flash(int frame);
};

}  // namespace course
