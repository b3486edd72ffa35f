#pragma once
// A key that takes a press: a control in the shape of one drawn key (its foot, and its neck
// as a picture inside it) that draws nothing itself, so the key drawn under it shows. A press
// runs the action its maker gave it.

#include <functional>
#include <string>

#include "platform/clip.hpp"

namespace notes {

class PressableKey : public platform::Clip {
public:
    // `foot` in the coordinates of the key's holder; `neck` in the foot's, 0 wide for none.
    PressableKey(std::string name, platform::Box foot, platform::Box neck, std::function<void()> pressed);

private:
    void frame_1();
    void press();

    std::function<void()> pressed_;
};

}  // namespace notes
