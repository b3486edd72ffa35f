#include "course/style_table.hpp"

#include <algorithm>

namespace course {

const std::array<Style, style_count> styles{{
    //        key        Spanish   English   Italian   French    Portuguese
    {"rock", {"Rock", "Rock", "Rock", "Rock", "Rock"}, 1, 15},
    {"blues", {"Blues", "Blues", "Blues", "Blues", "Blues"}, 16, 15},
    {"funk", {"Funk", "Funk", "Funk", "Funk", "Funk"}, 31, 15},
    {"latin", {"Latino", "Latin", "Latino", "Latino", "Latino"}, 46, 15},
    {"jazz", {"Jazz", "Jazz", "Jazz", "Jazz", "Jazz"}, 61, 5},
    {"fusion", {"Fusión", "Fusion", "Fusion", "Fusion", "Fusão"}, 66, 5},
}};

std::optional<StyleSlot> style_of_slot(int slot_number) noexcept {
    for (const Style& style : styles)
        if (slot_number >= style.first_slot && slot_number <= style.last_slot())
            return StyleSlot{&style, slot_number - style.first_slot + 1};
    return std::nullopt;
}

const Style* style_of_key(std::string_view key) noexcept {
    for (const Style& style : styles)
        if (style.key == key) return &style;
    return nullptr;
}

std::optional<int> slot_of_style(std::string_view key, int index) noexcept {
    const Style* style = style_of_key(key);
    if (!style || index < 1 || index > style->count) return std::nullopt;
    return style->first_slot + index - 1;
}

int row_of_style(std::string_view key) noexcept {
    const Style* style = style_of_key(key);
    return style ? static_cast<int>(style - styles.data()) : -1;
}

std::optional<StyleSlot> style_of_package(std::string_view path, std::string_view prefix) noexcept {
    if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view rest = path.substr(prefix.size());
    for (const Style& style : styles) {
        if (rest.size() <= style.key.size() || rest.substr(0, style.key.size()) != style.key) continue;
        const std::string_view digits = rest.substr(style.key.size());
        if (digits.size() > 2 || digits.front() == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        int index = 0;
        for (char c : digits) index = index * 10 + (c - '0');
        if (index > style.count) return std::nullopt;
        return StyleSlot{&style, index};
    }
    return std::nullopt;
}

}  // namespace course
