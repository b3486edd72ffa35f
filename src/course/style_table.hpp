#pragma once
// The course's styles, one row a style in slot order: its key (as package paths spell it),
// how many lessons it holds (and as many assignments), and its name in each language of
// the language table. Lesson and assignment slots are numbered alike, each style's after
// the one before it (rock 1-15, blues 16-30, funk 31-45, latin 46-60, jazz 61-65, fusion
// 66-70): the slot ranges follow from the counts. Every screen names a style from here,
// and every per-style list of the course is derived from this table or checked against it
// (`one_row_per_style`), so a style is one row here, one enumerator of `Style`, and its
// package files. tools/compose reads the keys and counts from the rows below: keep each
// row's id, key and count at the head of its line.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "course/language_table.hpp"

namespace course {

// A style, by its row in `styles`.
enum class Style { rock, blues, funk, latin, jazz, fusion };

struct StyleRow {
    Style style;
    std::string_view key;
    int count = 0;                                       // its lessons, and its assignments
    std::array<std::string_view, language_count> names;  // by Language
    int first_slot = 0;                                  // follows from the rows before it

    constexpr std::string_view name(Language language) const noexcept {
        return names[static_cast<std::size_t>(language)];
    }
    constexpr int last_slot() const noexcept { return first_slot + count - 1; }
    constexpr bool complete() const noexcept {
        if (key.empty() || count < 1) return false;
        for (const std::string_view& name : names)
            if (name.empty()) return false;
        return true;
    }
};

inline constexpr int first_style_slot = 1;

// The rows with their slot ranges: each style's first slot is the one after the last slot
// of the style before it.
template <std::size_t N> constexpr std::array<StyleRow, N> with_slot_ranges(std::array<StyleRow, N> rows) noexcept {
    int next = first_style_slot;
    for (StyleRow& row : rows) {
        row.first_slot = next;
        next += row.count;
    }
    return rows;
}

inline constexpr auto styles = with_slot_ranges(std::to_array<StyleRow>({
    //  id            key       count  Spanish    English   Italian   French    Portuguese
    {Style::rock,   "rock",   15,    {"Rock",   "Rock",   "Rock",   "Rock",   "Rock"}},
    {Style::blues,  "blues",  15,    {"Blues",  "Blues",  "Blues",  "Blues",  "Blues"}},
    {Style::funk,   "funk",   15,    {"Funk",   "Funk",   "Funk",   "Funk",   "Funk"}},
    {Style::latin,  "latin",  15,    {"Latino", "Latin",  "Latino", "Latino", "Latino"}},
    {Style::jazz,   "jazz",   5,     {"Jazz",   "Jazz",   "Jazz",   "Jazz",   "Jazz"}},
    {Style::fusion, "fusion", 5,     {"Fusión", "Fusion", "Fusion", "Fusion", "Fusão"}},
}));

inline constexpr std::size_t style_count = styles.size();
inline constexpr int last_style_slot = styles.back().last_slot();

// Whether `rows` holds one row for each style, in the table's order: row i's `style` is
// style i. Every per-style array is checked with it at compile time.
template <class Rows> constexpr bool one_row_per_style(const Rows& rows) noexcept {
    if (rows.size() != style_count) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].style != styles[i].style) return false;
    return true;
}

// Whether the table holds together: every row complete, row i for style i, no key twice
// and none the start of another (a package path names its style by the key's letters).
constexpr bool style_table_holds(const auto& rows) noexcept {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].complete() || rows[i].style != static_cast<Style>(i)) return false;
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (j != i && rows[j].key.starts_with(rows[i].key)) return false;
    }
    return true;
}
static_assert(style_table_holds(styles),
              "every style row names its style in table order, with a key of its own, a count and a name in "
              "every language");

constexpr const StyleRow& style_row(Style style) noexcept { return styles[static_cast<std::size_t>(style)]; }
// The style's place in slot order, 0 for the first: its row on the lessons page.
constexpr int place_of(Style style) noexcept { return static_cast<int>(style); }

// A slot's style and its 1-based index within the style.
struct StyleSlot {
    const StyleRow* style = nullptr;
    int index = 0;
};

// The style and index of a slot; nothing for a number outside the styles' slots.
std::optional<StyleSlot> style_of_slot(int slot_number) noexcept;
// The style of a key; null for an unknown key.
const StyleRow* style_of_key(std::string_view key) noexcept;
// The slot of index k of a style; nothing for an unknown style or an index outside it.
std::optional<int> slot_of_style(std::string_view key, int index) noexcept;

// A package path that ends in a style and an index ("lecciones/" + "blues" + "10"): the
// style and index it names, or nothing when the rest after `prefix` is not a style key and
// an index of that style (written without leading zeros).
std::optional<StyleSlot> style_of_package(std::string_view path, std::string_view prefix) noexcept;

}  // namespace course
