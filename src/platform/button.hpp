#pragma once
#include "platform/display_object.hpp"

namespace platform {

// A control the learner clicks; its label is its look's text.
class Button : public DisplayObject {
public:
    explicit Button(std::string name, std::string label = {}) : DisplayObject(Kind::button, std::move(name)) {
        set_label(std::move(label));
    }
};

}  // namespace platform
