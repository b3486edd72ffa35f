#pragma once
// PIANO_ASSERT(condition, "what"): an invariant of the platform, checked in code. On in
// every build without NDEBUG (the sanitizer build of the tests, the monkey's -O2 build);
// off in release, where the condition is not evaluated. A broken invariant prints the
// file, the line and what was expected on standard error, then aborts.

namespace platform::detail {
[[noreturn]] void assertion_failed(const char* file, int line, const char* condition, const char* what) noexcept;
}  // namespace platform::detail

#ifdef NDEBUG
// The condition stays an operand of sizeof, so what it names still counts as used.
#define PIANO_ASSERT(condition, what) static_cast<void>(sizeof(!(condition)))
#else
#define PIANO_ASSERT(condition, what) \
    ((condition) ? static_cast<void>(0) \
                 : ::platform::detail::assertion_failed(__FILE__, __LINE__, #condition, what))
#endif
