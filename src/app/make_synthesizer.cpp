#include "app/make_synthesizer.hpp"

#include "app/sine_synthesizer.hpp"
#include "app/soundfont_synthesizer.hpp"

namespace app {

std::unique_ptr<Synthesizer> make_synthesizer(const std::filesystem::path& soundfont, std::ostream& diagnostics) {
    if (auto why = SoundfontSynthesizer::unusable(soundfont)) {
        // Told on the spot: no FluidSynth and no worker thread for a file that cannot be one.
        diagnostics << SoundfontSynthesizer::sine_fallback_line(soundfont, *why);
        return std::make_unique<SineSynthesizer>();
    }
    return std::make_unique<SoundfontSynthesizer>(soundfont, diagnostics);
}

}  // namespace app
