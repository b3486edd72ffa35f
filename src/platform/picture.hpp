#pragma once
#include "platform/display_object.hpp"

namespace platform {

// Drawn content with no behaviour; clicks on it reach its parent.
class Picture : public DisplayObject {
public:
    explicit Picture(std::string name, std::string label = {}, std::uint32_t fill = 0)
        : DisplayObject(Kind::picture, std::move(name)) {
        set_label(std::move(label));
        set_fill(fill);
    }
};

}  // namespace platform
