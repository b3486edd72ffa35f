#pragma once
#include "platform/display_object.hpp"

namespace platform {

// A field of text; what it shows is its look's label.
class TextField : public DisplayObject {
public:
    explicit TextField(std::string name, std::string text = {}) : DisplayObject(Kind::text_field, std::move(name)) {
        set_label(std::move(text));
    }
    const std::string& text() const noexcept { return look().label; }
    void set_text(std::string text) { set_label(std::move(text)); }
};

}  // namespace platform
