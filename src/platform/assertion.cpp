/*
 * Reports a broken invariant on standard error, then ends the process.
 */
#include "platform/assertion.hpp"

#include <cstdio>
#include <cstdlib>

namespace platform::detail {

void assertion_failed(const char* file, int line, const char* condition, const char* what) noexcept {
    std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, what, condition);
    // abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform::detail
