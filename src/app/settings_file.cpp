/*
 * Reads the TOML settings strictly: the first syntax error, unknown key or wrong type ends the
 * load with an Error, and no partly filled Settings is returned. The rows of setting_keys drive
 * it, pairing each key inside a table with the place its text goes, while soundfont is handled
 * apart. Messages about the content start with file and line, built by where.
 * default_settings_file only works out a path and does not look whether a file is there.
 */
#include "app/settings_file.hpp"

#include <cstdlib>
#include <sstream>
#include <toml++/toml.h>

namespace app {

using platform::Error;
using platform::Result;
using platform::Settings;

namespace {

std::string where(const std::filesystem::path& file, const toml::source_region& at) {
    std::ostringstream out;
    out << file.string() << ':' << at.begin.line;
    return out.str();
}

struct Key {
    std::string_view table;
    std::string_view name;
    std::string Settings::*field = nullptr;
    std::size_t link = 0;  // store link k (1..5) when field is null
};

// load_settings finds both the table names and their keys by searching these rows, so a further
// text setting in a table needs only a row here. A link is used as an index after subtracting 1:
// "guitar" fills store_links[0], and a row with a null field must not leave link at 0.
constexpr Key setting_keys[] = {
    {"adverts", "app_id", &Settings::app_id, 0},
    {"adverts", "banner_unit_id", &Settings::banner_unit_id, 0},
    {"adverts", "interstitial_unit_id", &Settings::interstitial_unit_id, 0},
    {"store_links", "guitar", nullptr, 1},
    {"store_links", "bass", nullptr, 2},
    {"store_links", "piano", nullptr, 3},
    {"store_links", "drums", nullptr, 4},
    {"store_links", "sheet_reading", nullptr, 5},
};

}  // namespace

Result<Settings> load_settings(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (std::filesystem::exists(file, ec)) return Error{file.string() + ": not a regular file"};
        // The not_found kind sets a missing file apart from one that is there but unusable; no
        // other error here names a kind.
        return Error{file.string() + ": no such file", platform::ErrorKind::not_found};
    }
    toml::table doc;
    try {
        doc = toml::parse_file(file.string());
    } catch (const toml::parse_error& e) {
        return Error{where(file, e.source()) + ": not TOML: " + std::string(e.description())};
    }
    // Keys absent from the file keep these defaults, so an empty file is valid and yields them
    // unchanged.
    Settings s = Settings::defaults();
    for (auto&& [table_key, table_node] : doc) {
        const std::string_view table_name = table_key.str();
        // The one key outside a table: the SoundFont.
        if (table_name == "soundfont") {
            const auto* text = table_node.as_string();
            if (!text) return Error{where(file, table_key.source()) + ": \"soundfont\" must be a text"};
            s.soundfont = text->get();
            continue;
        }
        // The name is checked before the type, so a stray top-level value is reported as an
        // unknown key, not as something that should be a table.
        bool known_table = false;
        for (const auto& k : setting_keys) known_table = known_table || k.table == table_name;
        if (!known_table) return Error{where(file, table_key.source()) + ": unknown key \"" + std::string(table_name) + "\""};
        const toml::table* table = table_node.as_table();
        if (!table) return Error{where(file, table_key.source()) + ": \"" + std::string(table_name) + "\" must be a table"};
        for (auto&& [key, node] : *table) {
            const Key* found = nullptr;
            for (const auto& k : setting_keys)
                if (k.table == table_name && k.name == key.str()) found = &k;
            const std::string full = std::string(table_name) + "." + std::string(key.str());
            if (!found) return Error{where(file, key.source()) + ": unknown key \"" + full + "\""};
            const auto* text = node.as_string();
            if (!text) return Error{where(file, key.source()) + ": \"" + full + "\" must be a text"};
            if (found->field) s.*(found->field) = text->get();
            else s.store_links[found->link - 1] = text->get();
        }
    }
    return s;
}

std::optional<std::filesystem::path> default_settings_file() {
    // A variable set to an empty text counts as unset, and the search goes on to HOME. With
    // XDG_CONFIG_HOME at /x the result is /x/piano-course/settings.toml.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "piano-course" / "settings.toml";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "piano-course" / "settings.toml";
    return std::nullopt;
}

}  // namespace app
