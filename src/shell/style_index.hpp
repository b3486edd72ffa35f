#pragma once
// The style index: lesson and assignment slots 1..70 belong to six styles, in this order:
// rock 1-15, blues 16-30, funk 31-45, latin 46-60, jazz 61-65, fusion 66-70. A slot's index
// within its style counts from 1 at the style's first slot.

#include <optional>
#include <string_view>

namespace shell {

struct StyleSlot {
    std::string_view style;  // lower case, as it stands in package paths
    int index = 0;           // 1-based within the style
};

constexpr int first_style_slot = 1;
constexpr int last_style_slot = 70;

// The style and index of slot n; nothing for a number outside 1..70.
std::optional<StyleSlot> style_of_slot(int slot_number);
// The slot of index k of a style; nothing for an unknown style or an index outside it.
std::optional<int> slot_of_style(std::string_view style, int index);

}  // namespace shell
