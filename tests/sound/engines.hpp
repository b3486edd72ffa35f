#pragma once
// The two engines for the synthesizer's tests. The SoundFont engine needs Debian's
// fluid-soundfont-gm (`scripts/deps --test` installs it): without it its tests fail.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/sine_synthesizer.hpp"
#include "app/soundfont_synthesizer.hpp"
#include "platform/settings.hpp"

namespace sound_test {

inline std::unique_ptr<app::SoundfontSynthesizer> loaded_soundfont_synthesizer() {
    EXPECT_TRUE(std::filesystem::exists(platform::default_soundfont))
        << platform::default_soundfont << " is missing: install fluid-soundfont-gm (scripts/deps --test)";
    auto synth = std::make_unique<app::SoundfontSynthesizer>(platform::default_soundfont);
    synth->wait_until_ready();
    EXPECT_EQ(synth->failure(), "") << "the SoundFont did not load";
    return synth;
}

// "soundfont" or "sine", ready to render.
inline std::unique_ptr<app::Synthesizer> engine(const std::string& name) {
    if (name == "sine") return std::make_unique<app::SineSynthesizer>();
    return loaded_soundfont_synthesizer();
}

}  // namespace sound_test
