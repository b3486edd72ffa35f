/*
 * Checks that equal seeds repeat the same draws, that draws lie in [0, 1), and that a different
 * seed soon gives others.
 */
#include <gtest/gtest.h>

#include "platform/random.hpp"

using platform::SeededRandom;

TEST(SeededRandom, TheSameSeedGivesTheSameDrawsInTheUnitInterval) {
    SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}
