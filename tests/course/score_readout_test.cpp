/*
 * Holds number formatting to exact texts: score_readout() gives the shortest digits that still
 * identify the double, and points_said() gives a rounded value with its noun. The same table
 * serves two tests, one from value to text and one from text back to value.
 */
#include "course/score_readout.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct Case {
    double value;
    const char* text;
};

// Values laid out by their decimal exponent.
const Case cases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {1, "1"},
    {10, "10"},
    {20, "20"},
    {-1, "-1"},
    {-12, "-12"},
    {1.25, "1.25"},
    {2.5, "2.5"},
    {7.5, "7.5"},
    {-1.25, "-1.25"},
    {-3.75, "-3.75"},
    {100.17, "100.17"},
    {1.59 + 1.59, "3.18"},
    {0.1 + 0.2, "0.30000000000000004"},
    {1.59 + 1.59 + 1.59 - 1.59 - 1.59 - 1.59, "4.440892098500626e-16"},
    {0.5, "0.5"},
    {0.000001, "0.000001"},
    {0.0000015, "0.0000015"},
    {1e-7, "1e-7"},
    {-1e-7, "-1e-7"},
    {1.5e-7, "1.5e-7"},
    {123456789012345680000.0, "123456789012345680000"},
    {1e20, "100000000000000000000"},
    {1e21, "1e+21"},
    {1.5e21, "1.5e+21"},
    {-1e21, "-1e+21"},
    {1e300, "1e+300"},
    {5e-324, "5e-324"},
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {std::numeric_limits<double>::infinity(), "Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
};

TEST(ScoreText, LaysOutShortestDigitsByExponent) {
    for (const Case& c : cases) EXPECT_EQ(course::score_readout(c.value), c.text) << "value " << c.value;
}

// Every text that is not special reads back as the same 64-bit value.
TEST(ScoreText, ReadsBackAsTheSameValue) {
    for (const Case& c : cases) {
        // NaN never equals itself, so it could not pass the comparison below.
        if (!std::isfinite(c.value)) continue;
        // -0.0 is written as "0" and comes back as +0.0, which passes because the two compare
        // equal.
        EXPECT_EQ(std::strtod(course::score_readout(c.value).c_str(), nullptr), c.value) << c.text;
    }
}

// The end of a run says its points to hundredths, however many digits the sum of steps has.
TEST(PointsSaid, RoundToHundredthsWithTheNoun) {
    // The noun follows the rounded value: 0.9999999999999999 becomes 1 and takes the singular, as
    // -1 does, while 0 takes the plural. -0.004 rounds to zero and must lose its minus sign.
    const Case said[] = {
        {100.43999999999988, "100.44 puntos"}, {1.59 + 1.59, "3.18 puntos"}, {7.5, "7.5 puntos"},
        {1, "1 punto"}, {-1, "-1 punto"}, {0.9999999999999999, "1 punto"}, {2, "2 puntos"},
        {0, "0 puntos"}, {4.440892098500626e-16, "0 puntos"}, {-0.004, "0 puntos"}, {-1.25, "-1.25 puntos"},
    };
    for (const Case& c : said) EXPECT_EQ(course::points_said(c.value), c.text) << "value " << c.value;
}

}  // namespace
