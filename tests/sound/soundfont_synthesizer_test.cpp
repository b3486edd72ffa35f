// The FluidSynth engine with Debian's General MIDI SoundFont.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/offline_render.hpp"
#include "sound/engines.hpp"
#include "sound/signal_measures.hpp"

namespace {

using namespace sound_test;
using app::Instrument;
using app::NoteEvent;

std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / ("soundfont_test_" + name);
}

void write_file(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A RIFF form with the SoundFont's header and nothing that FluidSynth can read in it.
std::string hollow_soundfont() {
    const std::string body = std::string("sfbkLIST\x04\0\0\0INFO", 16);
    return std::string("RIFF\x10\0\0\0", 8) + body;
}

}  // namespace

// The lowest and highest keys of the drills and charts (C3, B5) and the range around them
// sound at their pitch. The piano's strings are stretch-tuned, so the outer octaves may sit
// a few cents off equal temperament.
TEST(SoundfontSynthesizer, PianoKeysSoundAtTheirPitch) {
    struct Case {
        const char* name;
        int key;
        double cents;
        double window;  // seconds: long enough to tell a semitone apart, short enough for a note that fades fast
    };
    const Case cases[] = {
        {"A1", 33, 20, 1.0}, {"C3", 48, 10, 0.8}, {"E4", 64, 10, 0.5}, {"B5", 83, 10, 0.5}, {"C7", 96, 20, 0.3},
    };
    auto synth = loaded_soundfont_synthesizer();
    for (const auto& c : cases) {
        const std::uint64_t start = synth->clock();
        const auto out = app::render_offline(*synth, {{Instrument::piano, c.key, 120, 1.2, start, 0}}, {}, 1.5);
        const auto window = left(out, at_seconds(0.02), at_seconds(0.02 + c.window));
        const double f = key_hz(c.key);
        EXPECT_NEAR(1200 * std::log2(strongest_near(window, f) / f), 0, c.cents) << c.name;
        EXPECT_GT(prominence(window, f), 100) << c.name;
        EXPECT_LT(power_at(window, f / 2), 0.01 * power_at(window, f)) << c.name << " sounds lower";
    }
}

// The bass sounds at its pitch over its low range (its fundamental stands at least 15 dB
// above the semitones beside it); the drum kit sounds on its keys.
TEST(SoundfontSynthesizer, BassAndDrumsSound) {
    auto synth = loaded_soundfont_synthesizer();
    for (int key : {28, 33, 40, 45}) {
        const std::uint64_t start = synth->clock();
        const auto bass = app::render_offline(*synth, {{Instrument::bass, key, 120, 1.2, start, 0}}, {}, 1.5);
        const auto window = left(bass, at_seconds(0.05), at_seconds(1.05));
        EXPECT_NEAR(1200 * std::log2(strongest_near(window, key_hz(key)) / key_hz(key)), 0, 10) << "bass key " << key;
        EXPECT_GT(prominence(window, key_hz(key)), 30) << "bass key " << key;
        EXPECT_LT(power_at(window, key_hz(key) / 2), 0.01 * power_at(window, key_hz(key))) << "bass key " << key;
    }
    for (int key : {36, 37, 38, 42, 75, 76}) {
        const std::uint64_t start = synth->clock();
        const auto out = app::render_offline(*synth, {{Instrument::percussion, key, 120, 0.2, start, 0}}, {}, 0.5);
        EXPECT_GT(peak(out), 0.02f) << "drum key " << key;
    }
}

// A note scheduled while the SoundFont is still loading is heard once it has loaded.
TEST(SoundfontSynthesizer, NoteScheduledWhileLoadingIsHeard) {
    app::SoundfontSynthesizer synth(platform::default_soundfont);
    synth.schedule({Instrument::piano, 64, 120, 1.0, 0, 0});
    std::vector<float> early(2 * 256);
    synth.render(early.data(), 256);  // silent while loading; the note waits
    synth.wait_until_ready();
    ASSERT_EQ(synth.failure(), "");
    const auto out = app::render_offline(synth, {}, {}, 0.8);
    const auto window = left(out, at_seconds(0.05), at_seconds(0.75));
    EXPECT_GT(prominence(window, key_hz(64)), 100);
    EXPECT_GT(peak(out), 0.05f);
}

// A note starts within one of FluidSynth's 64-sample blocks of its start sample.
TEST(SoundfontSynthesizer, NoteStartsAtItsSample) {
    auto synth = loaded_soundfont_synthesizer();
    const std::uint64_t start = at_seconds(0.25) + 5;
    const auto out = app::render_offline(*synth, {{Instrument::piano, 64, 120, 0.5, start, 0}}, {}, 0.5);
    std::size_t first = 0;
    while (2 * first < out.size() && out[2 * first] == 0.0f && out[2 * first + 1] == 0.0f) ++first;
    EXPECT_GE(first, start);
    EXPECT_LT(first, start + 64);
}

// A file that looks like a SoundFont but that FluidSynth refuses: the load fails with one
// line of our own on the diagnostics stream (FluidSynth itself writes nothing on standard
// error), and the notes play on the sine voices, a note asked for before the failure too.
TEST(SoundfontSynthesizer, FailedLoadIsSaidOnceAndTheSineVoicesPlay) {
    const auto file = scratch("hollow.sf2");
    write_file(file, hollow_soundfont());
    ASSERT_EQ(app::SoundfontSynthesizer::unusable(file), std::nullopt);
    std::ostringstream diagnostics;
    ::testing::internal::CaptureStderr();
    app::SoundfontSynthesizer synth(file, diagnostics);
    synth.schedule({app::Instrument::piano, 64, 100, 0.5, 0, 0});
    EXPECT_TRUE(synth.wait_until_ready());
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged, "");
    EXPECT_NE(synth.failure(), "");
    EXPECT_EQ(diagnostics.str(), app::SoundfontSynthesizer::sine_fallback_line(file, synth.failure()));
    EXPECT_NE(diagnostics.str().find(file.string()), std::string::npos);
    std::vector<float> out(2 * 2048, 0.0f);
    synth.render(out.data(), 2048);
    EXPECT_GT(peak(out), 0.05f);
}

// What makes a file unusable is told from its first bytes, on the spot.
TEST(SoundfontSynthesizer, UnusableFilesAreNamedWithTheirReason) {
    write_file(scratch("text.sf2"), "not a SoundFont at all");
    write_file(scratch("wave.sf2"), std::string("RIFF\x04\0\0\0WAVE", 12));
    write_file(scratch("short.sf2"), std::string("RIFF\xff\xff\0\0sfbk", 12));
    std::filesystem::create_directories(scratch("folder.sf2"));
    const struct {
        std::filesystem::path file;
        std::string reason;
    } cases[] = {
        {scratch("missing.sf2"), "no such file"},
        {scratch("folder.sf2"), "not a regular file"},
        {scratch("text.sf2"), "not a SoundFont"},
        {scratch("wave.sf2"), "not a SoundFont"},
        {scratch("short.sf2"), "cut short (smaller than its header says)"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::SoundfontSynthesizer::unusable(c.file), c.reason) << c.file;
    EXPECT_EQ(app::SoundfontSynthesizer::unusable(platform::default_soundfont), std::nullopt)
        << "install fluid-soundfont-gm (scripts/deps --test)";
}
