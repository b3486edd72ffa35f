#pragma once
// Where the lesson and assignment slots draw their buttons on the lessons page: one row
// per style (rock, blues, funk, latin, jazz, fusion) at y = 100 + 100 * row, under the
// style's name; in each row, index k's lesson button "L<k>" at x = 20 + 80 * (k - 1) and its
// assignment button "T<k>" just right of it, every label of the row in one size.

#include "platform/display_object.hpp"

namespace shell::lessons_page {

inline double row_y(int row) { return 100.0 + 100.0 * row; }

inline constexpr int label_size = 15;

inline platform::Box lesson_cell(int row, int index) { return {20.0 + 80.0 * (index - 1), row_y(row), 36, 40}; }
inline platform::Box assignment_cell(int row, int index) {
    return {57.0 + 80.0 * (index - 1), row_y(row), 36, 40};
}
// The width of a row of `count` indices, its heading's width.
inline double row_width(int count) { return 80.0 * count - 7; }

}  // namespace shell::lessons_page
