// Rendering in the steady state allocates nothing: the request queues and the note table
// keep their room. Counted by the allocation counter this test program
// is built with (FluidSynth's own C allocations are not counted).
#include <gtest/gtest.h>

#include "sound/engines.hpp"
#include "support/allocation_count.hpp"

namespace {

// A second of a busy screen: notes of two owners every tenth of a second, one owner
// released now and then, rendered in calls of 512 frames.
void play_a_second(app::Synthesizer& synth, std::vector<float>& block) {
    static const platform::SoundOwner owners[2] = {1, 2};
    for (int tenth = 0; tenth < 10; ++tenth) {
        for (int i = 0; i < 6; ++i)
            synth.schedule({i % 3 == 0 ? app::Instrument::bass : app::Instrument::piano, 45 + 5 * i, 100, 0.3,
                            synth.clock() + 100, owners[i % 2]});
        synth.schedule({app::Instrument::percussion, 42, 90, 0.1, synth.clock(), owners[0]});
        if (tenth % 4 == 3) synth.release_owned_by(owners[1]);
        for (int frames = 0; frames < 4410; frames += 512) synth.render(block.data(), 512);
    }
}

struct SteadyRender : ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(SteadyRender, AllocatesNothing) {
    auto synth = sound_test::engine(GetParam());
    std::vector<float> block(2 * 512);
    play_a_second(*synth, block);  // warm up
    const long before = test_support::allocations_so_far();
    for (int second = 0; second < 3; ++second) play_a_second(*synth, block);
    EXPECT_EQ(test_support::allocations_so_far() - before, 0);
    float loudest = 0;
    for (float s : block) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.0f) << "nothing was rendered";
}

INSTANTIATE_TEST_SUITE_P(Engines, SteadyRender, ::testing::Values("soundfont", "sine"),
                         [](const auto& info) { return info.param; });
