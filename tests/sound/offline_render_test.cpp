#include <gtest/gtest.h>

#include "app/offline_render.hpp"
#include "app/sine_synthesizer.hpp"
#include "sound/signal_measures.hpp"

namespace {

using namespace sound_test;
using app::Instrument;
using app::NoteEvent;

const platform::SoundOwner owner = 1;

NoteEvent note(int key, std::uint64_t start, double seconds = 0.3) {
    return {Instrument::piano, key, 100, seconds, start, owner};
}

// The power of each key's fundamental in [from, to) seconds.
double heard(const std::vector<float>& out, int key, double from, double to) {
    return power_at(left(out, at_seconds(from), at_seconds(to)), key_hz(key));
}

}  // namespace

TEST(OfflineRender, RendersTheLengthAskedFromTheSynthesizersClock) {
    app::SineSynthesizer synth;
    EXPECT_EQ(app::render_offline(synth, {}, {}, 0.5).size(), 2 * at_seconds(0.5));
    EXPECT_EQ(synth.clock(), at_seconds(0.5));
    // Start samples are on the synthesizer's clock: this note starts 0.1 s into the render.
    const auto out = app::render_offline(synth, {note(64, at_seconds(0.6))}, {}, 0.5);
    EXPECT_EQ(peak(out, 0, 2 * at_seconds(0.1)), 0.0f);
    EXPECT_GT(peak(out, 2 * at_seconds(0.1)), 0.05f);
    EXPECT_EQ(synth.clock(), at_seconds(1.0));
}

// A release point reaches the notes that started before it, not those that start at it or
// later, as when a screen stops its sounds and then plays new ones.
TEST(OfflineRender, ReleasePointsReachOnlyNotesStartedBeforeThem) {
    app::SineSynthesizer synth;
    const std::vector<NoteEvent> notes{note(64, 0, 2.0), note(57, at_seconds(0.5), 1.0), note(60, at_seconds(1.0))};
    const auto out = app::render_offline(synth, notes, {{at_seconds(0.5), owner}, {at_seconds(2.0), std::nullopt}}, 2.5);
    EXPECT_GT(heard(out, 64, 0.1, 0.5), 1e-5);
    EXPECT_LT(heard(out, 64, 0.6, 1.0), 1e-6 * heard(out, 64, 0.1, 0.5)) << "E4 was not released";
    EXPECT_GT(heard(out, 57, 0.6, 1.0), 1e-5) << "A3, started at the release, was released with it";
    EXPECT_GT(heard(out, 60, 1.0, 1.3), 1e-5) << "C4 started after the release and sounds";
    EXPECT_LT(heard(out, 57, 1.6, 2.0), 1e-6 * heard(out, 57, 0.6, 1.0)) << "A3 ended after its second";
}
