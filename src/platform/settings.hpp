#pragma once
// The course's settings: the advertising identifiers and the five store links of the
// more-apps panel, as the context carries them to the course. The program reads them from
// its settings file (app/settings_file.hpp); what the file leaves out keeps its default.

#include <array>
#include <string>

namespace platform {

// The SoundFonts tried, after FluidSynth's own default, when the settings name none:
// Debian's General MIDI alternative, then the file of its fluid-soundfont-gm.
inline constexpr const char* debian_default_soundfont = "/usr/share/sounds/sf2/default-GM.sf2";
inline constexpr const char* default_soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

struct Settings {
    std::string app_id;                // the advertising application identifier
    std::string banner_unit_id;
    std::string interstitial_unit_id;
    // Store links 1..5 at index 0..4: guitar, bass, piano, drums, sheet reading.
    std::array<std::string, 5> store_links;
    // The General MIDI SoundFont the window's synthesizer plays; empty when none is named
    // (the program then picks one, app/make_synthesizer.hpp).
    std::string soundfont;

    // Store link k, for k in 1..5; empty text for any other k.
    const std::string& store_link(int k) const noexcept {
        static const std::string none;
        return k >= 1 && k <= 5 ? store_links[static_cast<std::size_t>(k - 1)] : none;
    }

    static Settings defaults();
};

}  // namespace platform
