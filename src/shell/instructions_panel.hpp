#pragma once
// The instructions panel of the Spanish menu: a cover (frame 1) whose forward button turns
// to a page of instructions (frame 5), whose return button turns back to the cover.

#include "platform/clip.hpp"

namespace shell {

class InstructionsPanel : public platform::Clip {
public:
    static constexpr const char* class_id = "CLIPINSTEJERESP_207";

    InstructionsPanel();

private:
    void frame_1();
    void frame_5();

    void forward_clicked();
    void return_clicked();
};

}  // namespace shell
