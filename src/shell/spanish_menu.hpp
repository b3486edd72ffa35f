#pragma once
// The Spanish menu: the clip of the Spanish screen that holds the two section roots and
// the instructions and more-apps panels. Its only behaviour is raise-on-click: whichever
// child the learner clicks in comes in front of the others.

#include <cstdint>

#include "platform/clip.hpp"

namespace platform {
struct Context;
}

namespace shell {

class SpanishMenu : public platform::Clip {
public:
    static constexpr const char* class_id = "CLIPMENUESP_3";

    explicit SpanishMenu(platform::Context& context);

private:
    void frame_1();

    std::int32_t loop_counter_ = 0;
};

}  // namespace shell
