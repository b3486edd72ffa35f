#pragma once
// A stage with the platform's recording doubles in one context, for tests of clips that
// need no package library or simulated services.

#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace test_support {

template <class Mixer = platform::RecordingMixer, class Draws = platform::SeededRandom>
struct RecordingPlatform {
    platform::ClassRegistry classes;
    Mixer mixer;
    platform::ListTrace trace;
    Draws random;
    platform::Stage stage;  // after the services: the tree goes first, before what its clips use
    platform::Context context{stage, classes, mixer, trace, random};
};

}  // namespace test_support
