/*
 * Converts between a slot number and a style with its index, reading one table in both directions
 * so that the two answers agree.
 */
#include "shell/style_index.hpp"

#include <array>

namespace shell {

namespace {

struct StyleRange {
    std::string_view style;
    int first_slot;
    int count;
};

constexpr std::array<StyleRange, 6> styles{{
    {"rock", 1, 15},
    {"blues", 16, 15},
    {"funk", 31, 15},
    {"latin", 46, 15},
    {"jazz", 61, 5},
    {"fusion", 66, 5},
}};

}  // namespace

std::optional<StyleSlot> style_of_slot(int slot_number) {
    // Slot 47 lies in latin's 46 to 60, and 47 - 46 + 1 gives index 2; slot 71 matches no range.
    for (const auto& range : styles)
        if (slot_number >= range.first_slot && slot_number < range.first_slot + range.count)
            return StyleSlot{range.style, slot_number - range.first_slot + 1};
    return std::nullopt;
}

std::optional<int> slot_of_style(std::string_view style, int index) {
    for (const auto& range : styles)
        if (range.style == style && index >= 1 && index <= range.count) return range.first_slot + index - 1;
    return std::nullopt;
}

}  // namespace shell
