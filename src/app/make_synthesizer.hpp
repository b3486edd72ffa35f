#pragma once
// The course's synthesizer: FluidSynth with the SoundFont when the file can be one, else the
// built-in sine synthesizer and one line on the diagnostics stream that names the file and
// what is wrong with it. A file that passes those checks and that FluidSynth still refuses
// is said in the same line once the load fails, and its notes play on the sine voices.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/synthesizer.hpp"

namespace app {

// The SoundFonts tried in turn when the settings name none: FluidSynth's own default
// (synth.default-soundfont) when it has one, Debian's General MIDI alternative
// (/usr/share/sounds/sf2/default-GM.sf2), then fluid-soundfont-gm's FluidR3_GM.sf2.
std::vector<std::filesystem::path> default_soundfonts();

// The SoundFont to play: the one the settings name (empty: none named), else the first of
// default_soundfonts() that is there, else the last of them (whose absence the sine
// fallback then says).
std::filesystem::path soundfont_to_use(const std::string& setting);

std::unique_ptr<Synthesizer> make_synthesizer(const std::filesystem::path& soundfont,
                                              std::ostream& diagnostics = std::cerr);

}  // namespace app
