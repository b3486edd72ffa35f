#pragma once
// Points over a drawn keyboard, and the key a learner sees at each: a black key where one
// lies, else the white key under the point, else none (the gaps between the white keys).

#include <optional>
#include <vector>

#include "course/keyboard_drawing.hpp"

namespace notes_test {

inline std::optional<int> key_drawn_at(const course::KeyboardLayout& layout, double x, double y) {
    for (int key = layout.lowest(); key <= layout.highest(); ++key)
        if (course::KeyboardLayout::is_black(key) && layout.key_box(key).contains(x, y)) return key;
    for (int key = layout.lowest(); key <= layout.highest(); ++key)
        if (!course::KeyboardLayout::is_black(key) && layout.key_box(key).contains(x, y)) return key;
    return std::nullopt;
}

struct KeyPoint {
    double x, y;  // in the layout's coordinates
    int key;
};

// Every point of a grid `step` apart over the keyboard that lies on a key.
inline std::vector<KeyPoint> points_on_keys(const course::KeyboardLayout& layout, double step) {
    std::vector<KeyPoint> points;
    const auto area = layout.area();
    for (double y = area.y + step / 2; y < area.y + area.h; y += step)
        for (double x = area.x + step / 2; x < area.x + area.w; x += step)
            if (auto key = key_drawn_at(layout, x, y)) points.push_back({x, y, *key});
    return points;
}

}  // namespace notes_test
