/*
 * Converts between slot numbers, style keys with an index, and package paths by scanning the style
 * table. Returned pointers lead into that constant table, so they stay valid and are not to be
 * freed.
 */
#include "course/style_table.hpp"

#include <algorithm>

namespace course {

// Slot 33 lies in funk's 31 to 45 and gives index 3; 0 and 71 match no row.
std::optional<StyleSlot> style_of_slot(int slot_number) noexcept {
    for (const StyleRow& style : styles)
        if (slot_number >= style.first_slot && slot_number <= style.last_slot())
            return StyleSlot{&style, slot_number - style.first_slot + 1};
    return std::nullopt;
}

const StyleRow* style_of_key(std::string_view key) noexcept {
    for (const StyleRow& style : styles)
        if (style.key == key) return &style;
    return nullptr;
}

// "jazz" with index 3 gives 61 + 3 - 1 = 63.
std::optional<int> slot_of_style(std::string_view key, int index) noexcept {
    const StyleRow* style = style_of_key(key);
    if (!style || index < 1 || index > style->count) return std::nullopt;
    return style->first_slot + index - 1;
}

std::optional<StyleSlot> style_of_package(std::string_view path, std::string_view prefix) noexcept {
    if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view rest = path.substr(prefix.size());
    for (const StyleRow& style : styles) {
        // A bare key is passed over too, so `digits` has at least one character when front() is
        // read.
        if (rest.size() <= style.key.size() || rest.substr(0, style.key.size()) != style.key) continue;
        const std::string_view digits = rest.substr(style.key.size());
        // Two digits at most keep the index below 100; a style with more lessons would need this
        // limit raised. Returning at once is right because no key begins another.
        if (digits.size() > 2 || digits.front() == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        int index = 0;
        for (char c : digits) index = index * 10 + (c - '0');
        // "funk15" is accepted, "funk16" is not.
        if (index > style.count) return std::nullopt;
        return StyleSlot{&style, index};
    }
    return std::nullopt;
}

}  // namespace course
