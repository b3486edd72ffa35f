// The course's choice of engine: the SoundFont when it can be one, else the sine engine and
// one line that says why.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/make_synthesizer.hpp"
#include "app/offline_render.hpp"
#include "sound/engines.hpp"
#include "sound/signal_measures.hpp"

namespace {

// Only builds the path and creates nothing, so `missing.sf2` stays missing; the prefix keeps these
// names apart from those of other tests in the shared temporary folder.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / ("make_synthesizer_test_" + name);
}

}  // namespace

TEST(MakeSynthesizer, AnUnusableSoundFontGivesTheSineEngineAndOneLine) {
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the file is offered as a SoundFont.
        std::ofstream(scratch("notes.txt")) << "C4 E4 G4\n";
    }
    std::filesystem::create_directories(scratch("folder"));
    // The folder exists and the text file is a regular file, so each row gets past the reason of
    // the row before it.
    const struct {
        std::filesystem::path file;
        std::string reason;
    } cases[] = {
        {scratch("missing.sf2"), "no such file"},
        {scratch("folder"), "not a regular file"},
        {scratch("notes.txt"), "not a SoundFont"},
    };
    for (const auto& c : cases) {
        std::ostringstream diagnostics;
        auto synth = app::make_synthesizer(c.file, diagnostics);
        ASSERT_NE(dynamic_cast<app::SineSynthesizer*>(synth.get()), nullptr) << c.file;
        // Compares the whole stream, so a second line or a missing line end fails too.
        EXPECT_EQ(diagnostics.str(), "piano-course: SoundFont " + c.file.string() + ": " + c.reason +
                                         "; notes play on the built-in sine synthesizer\n");
    }
}

// The default stream is standard error.
TEST(MakeSynthesizer, TheLineGoesToStandardErrorByDefault) {
    ::testing::internal::CaptureStderr();
    auto synth = app::make_synthesizer(scratch("missing.sf2"));
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    EXPECT_NE(logged.find(scratch("missing.sf2").string()), std::string::npos) << logged;
}

// The fallback plays E4 at its pitch, as the SoundFont would.
TEST(MakeSynthesizer, TheFallbackPlaysInTune) {
    std::ostringstream diagnostics;
    auto synth = app::make_synthesizer(scratch("missing.sf2"), diagnostics);
    const auto out = app::render_offline(*synth, {{app::Instrument::piano, 64, 100, 1.0, 0, 0}}, {}, 1.0);
    // Leaves out the first and last 50 ms of the one-second note, so that its start and end don't
    // blur the measured pitch.
    const auto window = sound_test::left(out, sound_test::at_seconds(0.05), sound_test::at_seconds(0.95));
    const double f = sound_test::key_hz(64);
    // 0.6 % of about 329.6 Hz is 2 Hz, a tenth of a semitone. The search looks only near `f`, so
    // the prominence below is needed to show that a tone stands out there at all.
    EXPECT_NEAR(sound_test::strongest_near(window, f), f, f * 0.006);
    EXPECT_GT(sound_test::prominence(window, f), 100);
}

TEST(MakeSynthesizer, TheSoundFontGivesFluidSynthAndNoLine) {
    std::ostringstream diagnostics;
    auto synth = app::make_synthesizer(platform::default_soundfont, diagnostics);
    auto* soundfont = dynamic_cast<app::SoundfontSynthesizer*>(synth.get());
    ASSERT_NE(soundfont, nullptr) << diagnostics.str() << " (scripts/deps --test installs fluid-soundfont-gm)";
    // Loading can go on after the engine is returned, so an empty `failure()` means success only
    // after this wait.
    soundfont->wait_until_ready();
    EXPECT_EQ(soundfont->failure(), "");
    EXPECT_EQ(diagnostics.str(), "");
}

// With no SoundFont in the settings, FluidSynth's own default comes first (where a
// distribution points it), then Debian's General MIDI alternative, then fluid-soundfont-gm's
// file; the first of them that is there plays.
TEST(MakeSynthesizer, TheDefaultSoundFontIsFluidSynthsOwnThenDebiansThenFluidR3) {
    fluid_settings_t* settings = new_fluid_settings();
    char* own = nullptr;
    ASSERT_EQ(fluid_settings_getstr_default(settings, "synth.default-soundfont", &own), FLUID_OK);
    std::vector<std::filesystem::path> expected;
    // A null or empty default adds no entry. The string belongs to `settings`, so it is copied
    // into a path before those are deleted.
    if (own && *own) expected.emplace_back(own);
    delete_fluid_settings(settings);
    // A file that is already FluidSynth's own default isn't listed twice: if that is
    // `/usr/share/sounds/sf2/default-GM.sf2`, two paths are expected, not three.
    for (const char* file : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
        if (std::find(expected.begin(), expected.end(), file) == expected.end()) expected.emplace_back(file);
    EXPECT_EQ(app::default_soundfonts(), expected);

    EXPECT_EQ(app::soundfont_to_use("/opt/sounds/mine.sf2"), "/opt/sounds/mine.sf2") << "the setting, there or not";
    const auto first_there = std::find_if(expected.begin(), expected.end(),
                                          [](const auto& file) { return std::filesystem::exists(file); });
    ASSERT_NE(first_there, expected.end()) << "no General MIDI SoundFont is installed (scripts/deps)";
    EXPECT_EQ(app::soundfont_to_use(""), *first_there);
}
