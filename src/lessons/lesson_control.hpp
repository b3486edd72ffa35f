#pragma once
// The lesson controls: small clips on a lesson root, each with one button. Frame 1 is the
// rest (stopped, button armed); a click plays the control from frame 5, the pressed look;
// entering frame 6 it goes back to rest and then drives its lesson root, so the root acts
// one frame after the click. A control reaches only the lesson root it sits on.

#include <string>

#include "platform/clip.hpp"

namespace lessons {

class LessonControl : public platform::Clip {
public:
    static constexpr int rest_frame = 1;
    static constexpr int pressed_frame = 5;
    static constexpr int act_frame = 6;
    static constexpr const char* press_key = "lesson_control.press";

    // `width` and `height` are the size of the box the root places the control in.
    LessonControl(std::string class_name, std::string button, std::string label, double width, double height);

    const std::string& button_name() const noexcept { return button_; }

protected:
    // What frame 6 does to the lesson root.
    virtual void drive(platform::Clip& lesson_root) = 0;

private:
    void frame_1();
    void frame_6();
    void press();
    platform::Clip* lesson_root() const noexcept;

    std::string button_;
};

// Sets the lesson root playing from its part's part start frame.
class PlayControl : public LessonControl {
public:
    PlayControl(std::string class_name, std::string button, std::string label, double width, double height,
                int part_start_frame);
    int part_start_frame() const noexcept { return part_start_frame_; }

private:
    void drive(platform::Clip& lesson_root) override;
    int part_start_frame_;
};

// Sends the lesson root to frame 1, where it idles. Holds no value of its lesson.
class StopControl : public LessonControl {
public:
    static constexpr const char* class_id = "CLIPPARARA_9";
    StopControl(double width, double height);

private:
    void drive(platform::Clip& lesson_root) override;
};

// The play-control class that starts part A (or part C) from `part_start_frame`; empty
// when no play control starts that part from there.
std::string part_a_control_class(int part_start_frame);
std::string part_c_control_class(int part_start_frame);

}  // namespace lessons
