// The window's mixer turns the course's sounds into notes of its synthesizer on the audio
// clock: sounds of a frame on the frame grid plus their offsets, sounds between frames at
// once; stops become releases. The synthesizer here is the sine engine, rendered by hand
// with the device paused, so only the mixer's own arithmetic is under test.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/sdl_mixer.hpp"
#include "app/sine_synthesizer.hpp"

namespace {

// Counts the samples before the first one above a threshold, from the clock's position.
std::size_t silence_before_sound(app::Synthesizer& synthesizer, std::size_t frames) {
    std::vector<float> out(2 * frames);
    synthesizer.render(out.data(), static_cast<int>(frames));
    for (std::size_t i = 0; i < frames; ++i)
        if (std::abs(out[2 * i]) > 1e-3f) return i;
    return frames;
}

struct Mixer : ::testing::Test {
    app::SdlMixer mixer{std::make_unique<app::SineSynthesizer>(), false};
    app::Synthesizer& synthesizer = mixer.synthesizer();
};

}  // namespace

TEST_F(Mixer, SoundsOfAFrameStartOnTheGridPlusTheirOffsets) {
    mixer.begin_frame();
    const double first = mixer.frame_start();
    mixer.end_frame();
    mixer.begin_frame();
    EXPECT_DOUBLE_EQ(mixer.frame_start(), first + 44100.0 / 24) << "the next frame, 1/24 s later";
    auto sound = platform::Sound{"E4", platform::Instrument::piano, 64, 100, 0.2, 0.01};
    mixer.play(sound, 0);
    mixer.end_frame();
    const std::size_t expected = static_cast<std::size_t>(first + 44100.0 / 24 + 441);
    const std::size_t silent = silence_before_sound(synthesizer, expected + 2000);
    EXPECT_NEAR(static_cast<double>(silent), static_cast<double>(expected), 8.0) << "within the attack's first samples";
}

TEST_F(Mixer, TheGridIsSetAnewWhenTheAudioHasPassedIt) {
    mixer.begin_frame();
    mixer.end_frame();
    std::vector<float> out(2 * 44100);
    synthesizer.render(out.data(), 44100);  // a second of audio, no frame meanwhile
    mixer.begin_frame();
    EXPECT_GT(mixer.frame_start(), static_cast<double>(synthesizer.clock()));
    EXPECT_LT(mixer.frame_start(), static_cast<double>(synthesizer.clock()) + 44100.0 / 24);
}

TEST_F(Mixer, ASoundBetweenFramesStartsAtOnceAndStopsRelease) {
    const platform::SoundOwner owner = 7;
    mixer.play({"A4", platform::Instrument::piano, 69, 100, 5.0, 0}, owner);
    EXPECT_LT(silence_before_sound(synthesizer, 4410), 200u);
    mixer.stop_owned_by(owner);
    std::vector<float> out(2 * 44100);
    synthesizer.render(out.data(), 44100);
    float tail = 0;
    for (std::size_t i = 2 * 22050; i < out.size(); ++i) tail = std::max(tail, std::abs(out[i]));
    EXPECT_LT(tail, 1e-4f) << "released, not held for its five seconds";
}

namespace {

// The sine engine, noting where its clock stood when each note started.
class NoteStarts : public app::SineSynthesizer {
public:
    std::atomic<int> started{0};
    std::atomic<std::uint64_t> last_start_clock{0};

protected:
    void start_voice(std::uint32_t voice, const app::NoteEvent& note) override {
        last_start_clock.store(clock());
        started.fetch_add(1);
        SineSynthesizer::start_voice(voice, note);
    }
};

// Waits up to five seconds for the condition.
bool eventually(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

// With the audio device running (SDL's dummy driver), silence puts the audio thread to sleep,
// and the next sound wakes it: the note starts in the first buffer rendered after the
// sleep, and a frame's sounds are not put off by the clock that stood still meanwhile.
TEST(MixerAsleep, SilenceSleepsAndTheNextSoundWakesTheDevice) {
    auto engine = std::make_unique<NoteStarts>();
    NoteStarts& notes = *engine;
    app::SdlMixer mixer(std::move(engine));
    if (!mixer.has_device()) GTEST_SKIP() << "no audio device";
    ASSERT_TRUE(eventually([&] { return mixer.asleep(); })) << "a silent device falls asleep";
    EXPECT_EQ(mixer.sleeps(), 1);
    const std::uint64_t asleep_at = notes.clock();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(notes.clock(), asleep_at) << "nothing is rendered while asleep";

    // Frames go by while it sleeps; the grid stays where the audio clock stands.
    for (int frame = 0; frame < 2; ++frame) {
        mixer.begin_frame();
        mixer.end_frame();
    }
    mixer.begin_frame();
    EXPECT_LT(mixer.frame_start(), static_cast<double>(asleep_at) + 44100.0 / 24) << "a frame's sound is not put off";
    mixer.end_frame();

    mixer.play({"C5", platform::Instrument::piano, 72, 100, 0.05, 0}, 0);
    ASSERT_TRUE(eventually([&] { return notes.started.load() == 1; })) << "the click's note sounds";
    EXPECT_EQ(notes.last_start_clock.load(), asleep_at) << "in the first buffer after the sleep";
    ASSERT_TRUE(eventually([&] { return mixer.sleeps() == 2 && mixer.asleep(); })) << "and sleeps again once it has died away";
}
