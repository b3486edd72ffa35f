#pragma once
// How well two colours of the palette tell apart, as WCAG measures text against its ground:
// the ratio of their relative luminances (each plus 0.05), from 1 (the same) to 21 (black
// and white). Text wants at least 4.5:1, text of 24 px and more at least 3:1.

#include <cstdint>

namespace course {

// Of two opaque colours (0xRRGGBBAA; alpha is not looked at).
double contrast(std::uint32_t a, std::uint32_t b) noexcept;

// The ink a label takes on a fill when it names none: the palette's text colour, or its
// dark ink (the background's) on a light fill, whichever stands out more.
std::uint32_t ink_on(std::uint32_t fill) noexcept;

}  // namespace course
