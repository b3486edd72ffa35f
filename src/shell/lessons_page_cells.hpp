#pragma once
// Where the lesson and assignment slots draw their buttons on the lessons page: one row
// per style of the style table, in its order, under the style's name; the rows share the
// page's height below its top bar, 100 pixels apart while they fit. In each row, index k's
// lesson button "L<k>" at x = 20 + 80 * (k - 1) and its assignment button "T<k>" just right
// of it, every label of the row in one size.

#include <algorithm>
#include <cstddef>

#include "course/palette.hpp"
#include "course/style_table.hpp"
#include "platform/display_object.hpp"

namespace shell::lessons_page {

inline constexpr double first_row_y = 100;  // below the page's top bar
inline constexpr double rows_end_y = 700;   // the page's foot, in the page's own coordinates
inline constexpr double widest_row_step = 100;
inline constexpr double cell_step = 80;
inline constexpr double page_width = 1280;

// The distance from one row to the next on a page of that many styles.
inline constexpr double row_step(std::size_t styles) {
    return styles ? std::min(widest_row_step, (rows_end_y - first_row_y) / static_cast<double>(styles))
                  : widest_row_step;
}
// A row's style heading stands 32 pixels above its buttons, which are 40 high.
static_assert(row_step(course::style_count) >= 32 + 40, "every style's row holds its heading and its buttons");

inline constexpr double row_y(int row, std::size_t styles = course::style_count) {
    return first_row_y + row_step(styles) * row;
}
inline constexpr double row_y(course::Style style) { return row_y(course::place_of(style)); }

inline constexpr int label_size = course::type::slot_label;

inline constexpr platform::Box lesson_cell(course::Style style, int index) {
    return {20.0 + cell_step * (index - 1), row_y(style), 36, 40};
}
inline constexpr platform::Box assignment_cell(course::Style style, int index) {
    return {57.0 + cell_step * (index - 1), row_y(style), 36, 40};
}
// The width of a row of `count` indices, its heading's width.
inline constexpr double row_width(int count) { return cell_step * count - 7; }

// The longest style's row fits the page, with the margin of its first cell at its end.
static_assert([] {
    for (const course::StyleRow& style : course::styles)
        if (20 + row_width(style.count) > page_width - 20) return false;
    return true;
}(), "every style's row of buttons fits across the page");

}  // namespace shell::lessons_page
