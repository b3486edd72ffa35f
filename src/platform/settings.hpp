#pragma once
// The course's settings: the advertising identifiers and the five store links of the
// more-apps panel. Read from a TOML file (see load_settings); what the file leaves out
// keeps its built-in default.

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

struct Settings {
    std::string app_id;                // the advertising application identifier
    std::string banner_unit_id;
    std::string interstitial_unit_id;
    // Store links 1..5 at index 0..4: guitar, bass, piano, drums, sheet reading.
    std::array<std::string, 5> store_links;

    // Store link k, for k in 1..5; empty text for any other k.
    const std::string& store_link(int k) const noexcept {
        static const std::string none;
        return k >= 1 && k <= 5 ? store_links[static_cast<std::size_t>(k - 1)] : none;
    }

    static Settings defaults();
};

// A settings file that cannot be used; the message names the file, the key and the line.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a settings file over the defaults. Throws SettingsError for a file that cannot be
// read, is not TOML, has an unknown key or a value of the wrong type.
Settings load_settings(const std::filesystem::path& file);

// The file used when none is named: $XDG_CONFIG_HOME/piano-course/settings.toml (or
// ~/.config/... when XDG_CONFIG_HOME is unset); none when neither variable is set.
std::optional<std::filesystem::path> default_settings_file();

}  // namespace platform
