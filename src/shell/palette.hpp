#pragma once
// The course's one palette, as 0xRRGGBBAA, for every screen of the shell.

#include <cstdint>

namespace shell::colours {

constexpr std::uint32_t background = 0x1E2233FF;
constexpr std::uint32_t panel = 0x2B3048FF;
constexpr std::uint32_t button = 0x3C6FD8FF;
constexpr std::uint32_t accent = 0xF2B134FF;

}  // namespace shell::colours
