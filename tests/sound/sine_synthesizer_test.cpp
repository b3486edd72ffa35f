// The built-in sine engine: exact timing, drum sounds, smooth starts and stops, threads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/offline_render.hpp"
#include "app/sine_synthesizer.hpp"
#include "sound/signal_measures.hpp"

namespace {

using namespace sound_test;
using app::Instrument;
using app::NoteEvent;

// Fills one interleaved stereo buffer through successive renders, the last cut to what is left:
// 44100 frames in calls of 512 make 86 full calls and one of 68. `call` must not be zero, or the
// loop never advances. The engine's clock runs on between uses, so a second use continues where
// the first stopped.
std::vector<float> render_in_calls(app::Synthesizer& synth, std::size_t frames, std::size_t call) {
    std::vector<float> out(2 * frames);
    for (std::size_t done = 0; done < frames; done += call)
        synth.render(out.data() + 2 * done, static_cast<int>(std::min(call, frames - done)));
    return out;
}

// The later starts fall inside blocks, not on their edges: 4410 is 314 frames into a call of 512
// and 7 into a call of 37. Two notes share that start, so simultaneous starts are covered too.
const std::vector<NoteEvent> a_phrase{
    {Instrument::piano, 60, 100, 0.3, 0, 0},
    {Instrument::piano, 64, 90, 0.2, 4410, 0},
    {Instrument::bass, 36, 110, 0.5, 4410, 0},
    {Instrument::percussion, 42, 80, 0.1, 8821, 0},
    {Instrument::piano, 67, 127, 0.25, 13001, 0},
};

}  // namespace

// Notes start on their own sample, so the sound does not depend on how it is cut into calls.
TEST(SineSynthesizer, SoundIsTheSameWhateverTheCallSize) {
    std::vector<std::vector<float>> renders;
    // The first size renders the whole second in one call and serves as the reference for the
    // other two.
    for (std::size_t call : {44100u, 512u, 37u}) {
        app::SineSynthesizer synth;
        for (const auto& n : a_phrase) synth.schedule(n);
        renders.push_back(render_in_calls(synth, 44100, call));
    }
    // Without this, three silent renders would compare equal and pass.
    ASSERT_GT(peak(renders[0]), 0.05f);
    for (std::size_t r = 1; r < renders.size(); ++r) EXPECT_EQ(renders[r], renders[0]) << "render " << r;
}

TEST(SineSynthesizer, NoteStartsOnItsSampleAndAStartAlreadyPastStartsAtOnce) {
    app::SineSynthesizer synth;
    synth.schedule({Instrument::piano, 64, 100, 0.5, 1000, 0});
    const auto out = render_in_calls(synth, 2000, 300);
    // Indices count floats, two to a frame, so this covers both channels of frames 0 to 999. Frame
    // 1000 lies 100 frames into the fourth call of 300.
    EXPECT_EQ(peak(out, 0, 2 * 1000), 0.0f);
    EXPECT_GT(std::abs(out[2 * 1000]), 0.0f);

    // The first note, due to last until frame 23050, is still held here; both have owner 0, so the
    // one release ends both.
    synth.schedule({Instrument::piano, 64, 100, 0.5, 10, 0});  // the clock is at 2000
    synth.release_owned_by(0);
    const auto silent = render_in_calls(synth, 4410, 441);
    // Frame 4000 is about 90 ms after the release, well past 40 ms (1764 frames).
    EXPECT_LT(peak(silent, 2 * 4000), 1e-6f) << "released notes end within the 40 ms release";
    synth.schedule({Instrument::piano, 64, 100, 0.5, 10, 0});
    const auto late = render_in_calls(synth, 100, 100);
    EXPECT_GT(std::abs(late[0]), 0.0f);
}

// Every drum key sounds, and ends by itself: a hit, not a held tone.
TEST(SineSynthesizer, DrumKeysAreShortBursts) {
    for (int key : {35, 36, 37, 38, 40, 41, 42, 44, 46, 48, 49, 51, 56, 75, 76, 77}) {
        app::SineSynthesizer synth;
        // The note is held for 10 s but only 4 s are rendered, so the quiet at the end comes from
        // the drum's own decay, not from a release.
        const auto out = app::render_offline(synth, {{Instrument::percussion, key, 127, 10, 0, 0}}, {}, 4.0);
        EXPECT_GT(peak(out, 0, 2 * at_seconds(0.05)), 0.01f) << "drum key " << key;
        EXPECT_LT(peak(out, 2 * at_seconds(3.9)), 1e-4f) << "drum key " << key;
    }
}

// Every sound fades in from silence and, released, fades out to silence: its first
// samples and its last are small beside its peak.
TEST(SineSynthesizer, SoundsStartAndEndWithoutAClick) {
    const struct {
        const char* what;
        Instrument instrument;
        int key;
    } cases[] = {
        {"low piano", Instrument::piano, 28},  {"high piano", Instrument::piano, 96},
        {"bass", Instrument::bass, 33},        {"kick", Instrument::percussion, 36},
        {"snare", Instrument::percussion, 38}, {"closed hat", Instrument::percussion, 42},
        {"side stick", Instrument::percussion, 37},
    };
    for (const auto& c : cases) {
        app::SineSynthesizer synth;
        // 15 ms is about 661 frames, so the note starting at frame 100 is released near frame 761.
        const auto out = app::render_offline(synth, {{c.instrument, c.key, 127, 0.015, 100, 0}}, {}, 0.2);
        const auto channel = left(out, 0, out.size() / 2);
        const float loudest = peak(channel);
        ASSERT_GT(loudest, 0.01f) << c.what;
        EXPECT_EQ(channel[99], 0.0f) << c.what;
        EXPECT_LT(std::abs(channel[100]), 0.05f * loudest) << c.what << " starts with a click";
        EXPECT_LT(peak(channel, 100, 110), 0.3f * loudest) << c.what << " starts with a click";
        // Steps back over exact zeros to the last sample that sounds; a note that never ended
        // would leave this near frame 8819, past the 4410 allowed.
        std::size_t last = channel.size() - 1;
        while (last > 0 && channel[last] == 0.0f) --last;
        EXPECT_LT(last, at_seconds(0.1)) << c.what << " does not end";
        EXPECT_LT(std::abs(channel[last]), 0.01f * loudest) << c.what << " ends with a click";
    }
}

// Scheduling and releasing on one thread while another renders, as the window does.
TEST(SineSynthesizer, SchedulesWhileAnotherThreadRenders) {
    app::SineSynthesizer synth;
    std::atomic<bool> stop{false};
    std::thread audio([&] {
        std::vector<float> block(2 * 256);
        while (!stop) synth.render(block.data(), 256);
    });
    const platform::SoundOwner owners[4] = {1, 2, 3, 4};
    for (int i = 0; i < 2000; ++i) {
        // The clock may move on between being read and the note being scheduled, so a start can
        // already be past.
        synth.schedule({Instrument::piano, 40 + i % 40, 100, 0.05, synth.clock() + 100, owners[i % 4]});
        if (i % 7 == 0) synth.release_owned_by(owners[i % 4]);
        if (i % 500 == 0) synth.release_all();
    }
    synth.release_all();
    // Only the other thread's renders advance the clock, so this wait must come before `stop` is
    // set, or it would never end.
    const std::uint64_t released_at = synth.clock();
    while (synth.clock() < released_at + 44100) std::this_thread::yield();
    stop = true;
    // Joined first, so that the last render has the engine to itself.
    audio.join();
    std::vector<float> after(2 * 1024);
    synth.render(after.data(), 1024);
    EXPECT_EQ(peak(after), 0.0f);
}
