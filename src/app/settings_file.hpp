#pragma once
// The settings file: TOML over the built-in defaults (what the file leaves out keeps its
// default), and where it is looked for when none is named.

#include <filesystem>
#include <optional>

#include "platform/result.hpp"
#include "platform/settings.hpp"

namespace app {

// Reads a settings file over the defaults. Refuses a file that cannot be read, is not TOML,
// has an unknown key or a value of the wrong type, with a message that names the file, the
// line and the key (a missing file fails as not found).
platform::Result<platform::Settings> load_settings(const std::filesystem::path& file);

// The file used when none is named: $XDG_CONFIG_HOME/piano-course/settings.toml (or
// ~/.config/... when XDG_CONFIG_HOME is unset); none when neither variable is set.
std::optional<std::filesystem::path> default_settings_file();

}  // namespace app
