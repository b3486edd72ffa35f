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
inline constexpr double widest_step = 150;
inline constexpr double top = 5, height = 40;

inline constexpr std::size_t left_count(std::size_t languages) { return (languages + 1) / 2; }

// The distance from one button to the next for a bar of that many languages.
inline constexpr double step(std::size_t languages) {
    const std::size_t left = left_count(languages), right = languages - left;
    double s = widest_step;
    if (left) s = std::min(s, (left_end - left_start + gap) / static_cast<double>(left));
    if (right) s = std::min(s, (right_end - right_start + gap) / static_cast<double>(right));
    return s;
}

// The picker button of the language in place i of a bar of that many languages.
inline constexpr platform::Box button_box(std::size_t i, std::size_t languages = course::language_count) {
    const double s = step(languages);
    const double x = i < left_count(languages) ? left_start + s * static_cast<double>(i)
                                               : right_end + gap - s * static_cast<double>(languages - i);
    return {x, top, s - gap, height};
}

static_assert(step(course::language_count) - gap >= 80,
              "every language's button is wide enough to click and to read its name on");

}  // namespace shell::language_bar
