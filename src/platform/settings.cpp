#include "platform/settings.hpp"

#include <cstdlib>
#include <sstream>
#include <toml++/toml.h>

namespace platform {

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

constexpr Key kKeys[] = {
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

Settings Settings::defaults() {
    Settings s;
    // The advertising network's published test identifiers: they serve test adverts only.
    s.app_id = "ca-app-pub-3940256099942544~3347511713";
    s.banner_unit_id = "ca-app-pub-3940256099942544/6300978111";
    s.interstitial_unit_id = "ca-app-pub-3940256099942544/1033173712";
    s.store_links = {
        "https://play.google.com/store/search?q=curso%20de%20guitarra&c=apps",
        "https://play.google.com/store/search?q=curso%20de%20bajo&c=apps",
        "https://play.google.com/store/search?q=curso%20de%20piano&c=apps",
        "https://play.google.com/store/search?q=curso%20de%20bateria&c=apps",
        "https://play.google.com/store/search?q=lectura%20de%20partituras&c=apps",
    };
    return s;
}

Settings load_settings(const std::filesystem::path& file) {
    toml::table doc;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw SettingsError(file.string() + ": " +
                            (std::filesystem::exists(file, ec) ? "not a regular file" : "no such file"));
    try {
        doc = toml::parse_file(file.string());
    } catch (const toml::parse_error& e) {
        throw SettingsError(where(file, e.source()) + ": not TOML: " + std::string(e.description()));
    }
    Settings s = Settings::defaults();
    for (auto&& [table_key, table_node] : doc) {
        const std::string_view table_name = table_key.str();
        bool known_table = false;
        for (const auto& k : kKeys) known_table = known_table || k.table == table_name;
        if (!known_table)
            throw SettingsError(where(file, table_key.source()) + ": unknown key \"" + std::string(table_name) + "\"");
        const toml::table* table = table_node.as_table();
        if (!table)
            throw SettingsError(where(file, table_key.source()) + ": \"" + std::string(table_name) +
                                "\" must be a table");
        for (auto&& [key, node] : *table) {
            const Key* found = nullptr;
            for (const auto& k : kKeys)
                if (k.table == table_name && k.name == key.str()) found = &k;
            const std::string full = std::string(table_name) + "." + std::string(key.str());
            if (!found) throw SettingsError(where(file, key.source()) + ": unknown key \"" + full + "\"");
            const auto* text = node.as_string();
            if (!text) throw SettingsError(where(file, key.source()) + ": \"" + full + "\" must be a text");
            if (found->field) s.*(found->field) = text->get();
            else s.store_links[found->link - 1] = text->get();
        }
    }
    return s;
}

std::optional<std::filesystem::path> default_settings_file() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "piano-course" / "settings.toml";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "piano-course" / "settings.toml";
    return std::nullopt;
}

}  // namespace platform
