/*
 * Checks a value-or-error result through two small functions, one of which calls the other twice
 * and so can fail at either step.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/result.hpp"

using platform::Error;
using platform::ErrorKind;
using platform::Result;

namespace {

Result<int> halve(int n) {
    // An error made from text alone has the kind refused, as the row for 3 checks.
    if (n % 2 != 0) return Error{std::to_string(n) + " is odd"};
    return n / 2;
}

// Passes a failure on unchanged, text and kind.
Result<std::string> quarter_as_text(int n) {
    auto half = halve(n);
    if (!half) return half.failure();
    auto quarter = halve(*half);
    // Only this second failure gets new text and another kind: 6 halves to 3, which is odd, giving
    // "half of 6: 3 is odd" and not_found.
    if (!quarter) return Error{"half of " + std::to_string(n) + ": " + quarter.error(), ErrorKind::not_found};
    return std::to_string(*quarter);
}

}  // namespace

TEST(Result, HoldsAValueOrOneErrorWithItsKind) {
    struct Case {
        int n;
        bool ok;
        std::string value_or_error;
        ErrorKind kind;
    };
    for (const Case& c : {Case{8, true, "2", ErrorKind::refused}, Case{3, false, "3 is odd", ErrorKind::refused},
                          Case{6, false, "half of 6: 3 is odd", ErrorKind::not_found}}) {
        SCOPED_TRACE(c.n);
        const auto r = quarter_as_text(c.n);
        ASSERT_EQ(r.ok(), c.ok);
        EXPECT_EQ(static_cast<bool>(r), c.ok);
        if (c.ok) {
            EXPECT_EQ(*r, c.value_or_error);
            EXPECT_EQ(r.error(), "");  // no error text beside a value
        } else {
            EXPECT_EQ(r.error(), c.value_or_error);
            EXPECT_EQ(r.error_kind(), c.kind);
        }
        EXPECT_EQ(r.value_or("none"), c.ok ? c.value_or_error : "none");
    }
}

TEST(Result, ReadingTheValueOfAFailureIsABrokenInvariant) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#endif
    // This style runs the death test in a freshly started copy of the program, which is sound even
    // if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto odd = halve(5);
    EXPECT_DEATH((void)odd.value(), "only a result that holds a value is read");
}
