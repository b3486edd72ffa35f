#pragma once
// The language bar along the top of the main root: one picker button a language of the
// language table, in its order, the first half (rounded up) left of the top centre where
// the platform shows its banner, the rest right of it up to the launcher's start button.
// Buttons are 150 pixels apart while they fit, and narrower when more languages need it.

#include <algorithm>
#include <cstddef>

#include "course/language_table.hpp"
#include "platform/display_object.hpp"

namespace shell::language_bar {

// Where the buttons of each half begin and end: clear of the banner (x 480 to 800) and of
// the start button (from x 1120).
inline constexpr double left_start = 20;
inline constexpr double left_end = 460;
inline constexpr double right_start = 810;
inline constexpr double right_end = 1100;
inline constexpr double gap = 10;  // between two buttons
inline constexpr double top = 5, height = 40;

inline constexpr std::size_t left_count = (course::language_count + 1) / 2;
inline constexpr std::size_t right_count = course::language_count - left_count;
inline constexpr double step =
    std::min({150.0, (left_end - left_start + gap) / left_count,
              right_count ? (right_end - right_start + gap) / right_count : 150.0});
static_assert(step - gap >= 80, "every language's button is wide enough to click and to read its name on");

// The picker button of the language in place i of the table.
inline constexpr platform::Box button_box(std::size_t i) {
    const double x = i < left_count ? left_start + step * static_cast<double>(i)
                                    : right_end + gap - step * static_cast<double>(course::language_count - i);
    return {x, top, step - gap, height};
}

}  // namespace shell::language_bar
