// The program's --wav on real runs: what a learner would hear, from the WAV file a headless
// run writes, frame n of the run at n/24 s.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/wav_file.hpp"
#include "sound/signal_measures.hpp"

#ifndef PIANO_PROGRAM
#error "PIANO_PROGRAM names the program under test"
#endif

namespace {

using namespace sound_test;
namespace fs = std::filesystem;

// Runs a script of tests/sound/scripts headless with --wav and reads what it wrote.
app::WavSound run_with_wav(const std::string& script, const std::string& more = "") {
    // A file of this test's own: the tests of this program run side by side.
    const fs::path wav = fs::temp_directory_path() /
                         ("wav_run_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav");
    fs::remove(wav);
    const std::string command = std::string(PIANO_PROGRAM) + " --headless --seed 1 --packages " +
                                PIANO_SOURCE_PACKAGES_DIR + " --script " + PIANO_SOUND_SCRIPTS + "/" + script +
                                ".script --wav " + wav.string() + " " + more + " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    auto sound = app::read_wav(wav);
    fs::remove(wav);
    return sound;
}

// The left channel from `from` seconds for `seconds`.
std::vector<float> heard(const app::WavSound& sound, double from, double seconds) {
    return left(sound.samples, at_seconds(from), at_seconds(from + seconds));
}

void expect_key_sounds(const std::vector<float>& signal, int key) {
    const double f = key_hz(key);
    EXPECT_GT(prominence(signal, f), 10.0) << "key " << key;
}

}  // namespace

// The first note of note drill 4 with sound is E4, a piano's: its fundamental at 329.6 Hz
// with the second and third partials above it.
TEST(WavRun, ADrillsFirstNoteIsAPianosE4) {
    const auto sound = run_with_wav("drill_first_note");
    ASSERT_EQ(sound.sample_rate, samples_per_second);
    ASSERT_EQ(sound.channels, 2);
    const auto all = left(sound.samples, 0, sound.samples.size() / 2);
    const std::size_t onset = first_onset(all);
    ASSERT_LT(onset, all.size()) << "silent";
    expect_piano_note(left(sound.samples, onset + at_seconds(0.03), onset + at_seconds(0.3)), 64);
}

// Blues lesson 1's first measure: part A acts at the run's first frame and plays from 40,
// so measure 1 (frame 95) begins at the run's frame 56; its first beat holds C4 over the
// left hand's C3 and G3, its third beat (frame 119, the run's 80) G4 over C3 and A3.
TEST(WavRun, BluesLessonOnesFirstMeasureHoldsItsNotes) {
    const auto sound = run_with_wav("blues1_first_measure");
    const auto first_beat = heard(sound, 56.0 / 24 + 0.03, 0.25);
    for (int key : {60, 48, 55}) expect_key_sounds(first_beat, key);
    const auto third_beat = heard(sound, 80.0 / 24 + 0.03, 0.25);
    for (int key : {67, 48, 57}) expect_key_sounds(third_beat, key);
    EXPECT_LT(power_at(first_beat, key_hz(67)), power_at(third_beat, key_hz(67))) << "G4 comes on the third beat";
}

// Measure 1 of blues lesson 1 starts at frame 95, a frame before the grid of its other
// measures (96, one measure before measure 2 at 144): it is still heard on the grid, its
// first note at the run's frame 57 within 3 ms, not a frame early.
TEST(WavRun, AFirstMeasureThatStartsOffTheGridIsHeardOnIt) {
    const auto sound = run_with_wav("blues1_first_measure");
    const auto all = left(sound.samples, 0, sound.samples.size() / 2);
    const double grid = 57.0 / 24;
    const std::size_t onset = onset_after(all, at_seconds(grid - 0.03));
    ASSERT_LT(onset, all.size()) << "silent";
    EXPECT_NEAR(static_cast<double>(onset) / samples_per_second, grid, 0.003);
}

// A SoundFont the settings name that is not there: one line says so, and the run still
// sounds, on the built-in sine synthesizer, its E4 in place.
TEST(WavRun, WithoutItsSoundFontTheCourseSoundsOnTheSineSynthesizer) {
    const fs::path settings = fs::temp_directory_path() / "wav_run_no_soundfont.toml";
    const fs::path err = fs::temp_directory_path() / "wav_run_no_soundfont.err";
    {
        std::ofstream out(settings);
        out << "soundfont = \"/nonexistent/none.sf2\"\n";
    }
    const auto sound = run_with_wav("drill_first_note", "--settings " + settings.string() + " 2> " + err.string());
    std::ifstream in(err);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/none.sf2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("sine"), std::string::npos) << lines[0];
    const auto all = left(sound.samples, 0, sound.samples.size() / 2);
    EXPECT_GT(peak(all), 0.05f) << "never silent";
    const std::size_t onset = first_onset(all);
    const auto note = left(sound.samples, onset + at_seconds(0.03), onset + at_seconds(0.3));
    EXPECT_GT(prominence(note, key_hz(64)), 10.0);
    fs::remove(settings);
    fs::remove(err);
}
