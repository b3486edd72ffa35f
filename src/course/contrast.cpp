/*
 * Turns packed colours into linear-light luminances and compares them, so that ink_on can choose
 * between the palette's two inks.
 */
#include "course/contrast.hpp"

#include <algorithm>
#include <cmath>

#include "course/palette.hpp"

namespace course {

namespace {

double luminance(std::uint32_t rgba) noexcept {
    const auto channel = [](std::uint32_t byte) {
        const double v = static_cast<double>(byte & 0xFF) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Each shift leaves the higher bytes in place; channel masks them off, so rgba >> 16 yields
    // green alone.
    return 0.2126 * channel(rgba >> 24) + 0.7152 * channel(rgba >> 16) + 0.0722 * channel(rgba >> 8);
}

}  // namespace

double contrast(std::uint32_t a, std::uint32_t b) noexcept {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t ink_on(std::uint32_t fill) noexcept {
    // A tie goes to the text colour.
    return contrast(palette::text, fill) >= contrast(palette::background, fill) ? palette::text : palette::background;
}

}  // namespace course
