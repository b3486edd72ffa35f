#pragma once
// The course's synthesizer: FluidSynth with the SoundFont when the file can be one, else the
// built-in sine synthesizer and one line on the diagnostics stream that names the file and
// what is wrong with it. A file that passes those checks and that FluidSynth still refuses
// is said in the same line once the load fails, and its notes play on the sine voices.

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/synthesizer.hpp"

namespace app {

std::unique_ptr<Synthesizer> make_synthesizer(const std::filesystem::path& soundfont,
                                              std::ostream& diagnostics = std::cerr);

}  // namespace app
