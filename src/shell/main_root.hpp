#pragma once
// The main root, root of the main package `2`: frame 1 is the language picker; frames 5,
// 10, 15, 20 and 25 are the Spanish, English, Italian, French and Portuguese screens. The
// five picker buttons stay on every frame as a language bar along the top.

#include <memory>

#include "platform/class_registry.hpp"
#include "platform/clip.hpp"

namespace platform {
struct Context;
}

namespace shell {

class MainRoot : public platform::Clip {
public:
    static constexpr const char* class_id = "MainRoot";

    explicit MainRoot(platform::Context& context);

    // The package root class of the main package: its data is an empty object.
    static platform::PackageClass package_class();

private:
    void frame_1();

    void language_picked(int screen_frame);
};

}  // namespace shell
