#pragma once
// The lessons page laid out by style, as a learner scans it: the styles of the style table
// in its order, two side by side (rock beside blues, funk beside latin, jazz beside fusion),
// each a heading with its items under it, five to a row, in reading order. An item is its
// lesson's button "♪ k" and, a gap to its right, its assignment's button "◎ k" in another
// colour; items stand twice that gap apart. Every button is 50 by 48 pixels, at least the
// course's least gap from its neighbours.

#include <algorithm>
#include <cstddef>
#include <string>

#include "course/palette.hpp"
#include "course/style_table.hpp"
#include "platform/display_object.hpp"

namespace shell::lessons_page {

inline constexpr double top = 66;         // below the page's top bar, in the page's coordinates
inline constexpr double foot = 742;       // the page's foot
inline constexpr double left = 20;
inline constexpr double column_width = 610;
inline constexpr double column_gap = 20;
inline constexpr int styles_side_by_side = 2;
inline constexpr int items_per_row = 5;

inline constexpr double button_width = 50;
inline constexpr double button_height = course::reach::button_height;
inline constexpr double pair_gap = course::reach::least_gap;        // lesson to assignment
inline constexpr double item_gap = 2 * course::reach::least_gap;    // one item to the next
inline constexpr double row_gap = course::reach::least_gap;         // one row of items to the next
inline constexpr double heading_height = 28;
inline constexpr double heading_gap = 4;   // heading to its first row
inline constexpr double band_gap = 16;     // one pair of styles to the next

inline constexpr double item_width = 2 * button_width + pair_gap;
inline constexpr double item_step = item_width + item_gap;

inline constexpr int label_size = course::type::item_button;
inline constexpr std::string_view lesson_sign = "♪";
inline constexpr std::string_view assignment_sign = "◎";
inline std::string lesson_label(int index) { return std::string(lesson_sign) + " " + std::to_string(index); }
inline std::string assignment_label(int index) { return std::string(assignment_sign) + " " + std::to_string(index); }

// The rows of items of a style, and of the band of styles it stands in.
inline constexpr int rows_of(int count) { return (count + items_per_row - 1) / items_per_row; }
inline constexpr int band_of(int place) { return place / styles_side_by_side; }
inline constexpr int band_rows(int band) {
    int rows = 0;
    for (const course::StyleRow& style : course::styles)
        if (band_of(course::place_of(style.style)) == band) rows = std::max(rows, rows_of(style.count));
    return rows;
}
inline constexpr double band_height(int band) {
    return heading_height + heading_gap + band_rows(band) * (button_height + row_gap) - row_gap;
}
inline constexpr double band_top(int band) {
    double y = top;
    for (int b = 0; b < band; ++b) y += band_height(b) + band_gap;
    return y;
}

// A style's heading, over its column of the page.
inline constexpr platform::Box heading_box(course::Style style) {
    const int place = course::place_of(style);
    return {left + (column_width + column_gap) * (place % styles_side_by_side), band_top(band_of(place)),
            column_width, heading_height};
}

inline constexpr platform::Box lesson_cell(course::Style style, int index) {
    const platform::Box heading = heading_box(style);
    const int row = (index - 1) / items_per_row, column = (index - 1) % items_per_row;
    return {heading.x + item_step * column, heading.y + heading_height + heading_gap + (button_height + row_gap) * row,
            button_width, button_height};
}
inline constexpr platform::Box assignment_cell(course::Style style, int index) {
    const platform::Box lesson = lesson_cell(style, index);
    return {lesson.x + button_width + pair_gap, lesson.y, button_width, button_height};
}

static_assert(items_per_row * item_step - item_gap <= column_width, "a row of items fits its column");
static_assert(left + styles_side_by_side * column_width + (styles_side_by_side - 1) * column_gap <= 1280 - left,
              "the columns fit across the page");
static_assert(band_top(band_of(static_cast<int>(course::style_count) - 1)) +
                      band_height(band_of(static_cast<int>(course::style_count) - 1)) <= foot,
              "every style's items fit on the page");

}  // namespace shell::lessons_page
