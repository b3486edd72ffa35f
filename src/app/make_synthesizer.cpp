/*
 * Picks which SoundFont to play and builds the synthesizer for it, so that a file failing the
 * check gives the sine fallback instead of an error.
 */
#include "app/make_synthesizer.hpp"

#include <algorithm>
#include <system_error>

#include "app/sine_synthesizer.hpp"
#include "app/soundfont_synthesizer.hpp"
#include "platform/settings.hpp"

namespace app {

std::vector<std::filesystem::path> default_soundfonts() {
    std::vector<std::filesystem::path> files;
    if (std::string own = SoundfontSynthesizer::fluidsynth_default(); !own.empty()) files.emplace_back(own);
    for (const char* file : {platform::debian_default_soundfont, platform::default_soundfont})
        if (std::find(files.begin(), files.end(), file) == files.end()) files.emplace_back(file);
    return files;
}

std::filesystem::path soundfont_to_use(const std::string& setting) {
    // A named file is returned unchecked, so a wrong name reaches make_synthesizer and is reported
    // there, not quietly replaced by a default.
    if (!setting.empty()) return setting;
    const auto files = default_soundfonts();
    for (const auto& file : files) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) return file;
    }
    // The list has at least one entry whatever FluidSynth reports, so back() is valid.
    return files.back();
}

std::unique_ptr<Synthesizer> make_synthesizer(const std::filesystem::path& soundfont, std::ostream& diagnostics) {
    if (auto why = SoundfontSynthesizer::unusable(soundfont)) {
        // Told on the spot: no FluidSynth and no worker thread for a file that cannot be one.
        diagnostics << SoundfontSynthesizer::sine_fallback_line(soundfont, *why);
        return std::make_unique<SineSynthesizer>();
    }
    return std::make_unique<SoundfontSynthesizer>(soundfont, diagnostics);
}

}  // namespace app
