#pragma once
// The course's six styles in slot order: their keys (as package paths spell them), their
// names in the course's five languages and the slots of the lessons and assignments they
// hold. Lesson and assignment slots are numbered alike: rock 1-15, blues 16-30, funk
// 31-45, latin 46-60, jazz 61-65, fusion 66-70. Every screen names a style from here.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace course {

enum class Language { spanish, english, italian, french, portuguese };
constexpr std::size_t language_count = 5;

struct Style {
    std::string_view key;                                // "rock": as package paths spell it
    std::array<std::string_view, language_count> names;  // by Language
    int first_slot;
    int count;

    std::string_view name(Language language) const noexcept { return names[static_cast<std::size_t>(language)]; }
    int last_slot() const noexcept { return first_slot + count - 1; }
};

constexpr std::size_t style_count = 6;
extern const std::array<Style, style_count> styles;

constexpr int first_style_slot = 1;
constexpr int last_style_slot = 70;

// A slot's style and its 1-based index within the style.
struct StyleSlot {
    const Style* style = nullptr;
    int index = 0;
};

// The style and index of slot n; nothing for a number outside 1..70.
std::optional<StyleSlot> style_of_slot(int slot_number) noexcept;
// The style of a key; null for an unknown key.
const Style* style_of_key(std::string_view key) noexcept;
// The slot of index k of a style; nothing for an unknown style or an index outside it.
std::optional<int> slot_of_style(std::string_view key, int index) noexcept;
// The style's row on the lessons page, 0 for rock; -1 for an unknown key.
int row_of_style(std::string_view key) noexcept;

// A package path that ends in a style and an index ("lecciones/" + "blues" + "10"): the
// style and index it names, or nothing when the rest after `prefix` is not a style key and
// an index of that style (written without leading zeros).
std::optional<StyleSlot> style_of_package(std::string_view path, std::string_view prefix) noexcept;

}  // namespace course
