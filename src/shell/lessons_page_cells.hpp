#pragma once
// Where the lesson and assignment slots draw their buttons on the lessons page: one row
// per style (rock, blues, funk, latin, jazz, fusion) at y = 80 + 100 * row; in each row,
// index k's lesson button "L<k>" at x = 20 + 80 * (k - 1) and its assignment button
// "T<k>" just right of it.

#include "platform/display_object.hpp"

namespace shell::lessons_page {

inline double row_y(int row) { return 80.0 + 100.0 * row; }

inline platform::Box lesson_cell(int row, int index) { return {20.0 + 80.0 * (index - 1), row_y(row), 36, 40}; }
inline platform::Box assignment_cell(int row, int index) {
    return {58.0 + 80.0 * (index - 1), row_y(row), 36, 40};
}

}  // namespace shell::lessons_page
