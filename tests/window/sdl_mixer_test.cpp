#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/sdl_mixer.hpp"

namespace {

// The mixer runs on SDL's dummy audio driver here; the test mixes by hand, with the
// device paused so its own callback never runs meanwhile.
struct Mixer : ::testing::Test {
    app::SdlMixer mixer{false};
    void SetUp() override {
        if (!mixer.has_device()) GTEST_SKIP() << "no audio driver";
    }
    std::vector<float> mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames));
        mixer.mix(out.data(), frames);
        return out;
    }
};

float peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

}  // namespace

TEST_F(Mixer, ToneFadesInAndOutWithoutAJump) {
    const int rate = mixer.sample_rate();
    mixer.play({"A4", 440, 0.05, 1.0}, nullptr);
    auto s = mix(rate / 10);
    EXPECT_LT(std::abs(s[0]), 0.01f);                             // starts from silence
    EXPECT_GT(peak(s, rate / 100, rate / 50), 0.1f);             // then sounds
    EXPECT_EQ(peak(s, static_cast<std::size_t>(rate) / 10 - 100, s.size()), 0.0f);  // and ends
    for (std::size_t i = 1; i < s.size(); ++i) ASSERT_LT(std::abs(s[i] - s[i - 1]), 0.05f) << "jump at " << i;
    EXPECT_EQ(mixer.voices(), 0u);
}

TEST_F(Mixer, StopsFadeOnlyTheirOwnSoundsAndStopAllSilencesEverything) {
    const int rate = mixer.sample_rate();
    int a = 0, b = 0;
    mixer.play({"a", 440, 10, 1.0}, &a);
    mixer.play({"b", 660, 10, 1.0}, &b);
    mix(rate / 50);
    mixer.stop_owned_by(&a);
    mix(rate / 50);
    EXPECT_EQ(mixer.voices(), 1u);
    mixer.stop_all();
    auto s = mix(rate / 50);
    EXPECT_LT(std::abs(s[0] - 0.0f), 0.3f);
    EXPECT_EQ(peak(s, static_cast<std::size_t>(rate) / 100, s.size()), 0.0f);
    EXPECT_EQ(mixer.voices(), 0u);
}
