#include "app/make_synthesizer.hpp"

#include "app/sine_synthesizer.hpp"
#include "app/soundfont_synthesizer.hpp"

namespace app {

std::unique_ptr<Synthesizer> make_synthesizer(const std::filesystem::path& soundfont, std::ostream& diagnostics) {
    if (auto why = SoundfontSynthesizer::unusable(soundfont)) {
        diagnostics << "piano-course: SoundFont " << soundfont.string() << ": " << *why
                    << "; notes play on the built-in sine synthesizer\n";
        return std::make_unique<SineSynthesizer>();
    }
    return std::make_unique<SoundfontSynthesizer>(soundfont);
}

}  // namespace app
