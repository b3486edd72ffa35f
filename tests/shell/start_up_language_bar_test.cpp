// The language bar's layout follows from the number of languages: its buttons stand in
// order, half left of the banner and half right of it up to the start button, never over
// either nor over one another, as wide as the bar allows up to 140 pixels.
#include <gtest/gtest.h>

#include <cstddef>

#include "course/language_table.hpp"
#include "shell/language_bar.hpp"

namespace bar = shell::language_bar;

TEST(LanguageBar, TheTablesFiveLanguagesStandWhereTheyAlwaysHave) {
    ASSERT_EQ(course::language_count, 5u);
    const double xs[] = {20, 170, 320, 810, 960};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(bar::button_box(i), (platform::Box{xs[i], 5, 140, 40})) << i;
}

TEST(LanguageBar, AnyNumberOfLanguagesKeepsClearOfTheBannerAndTheStartButton) {
    constexpr double banner_left = 480, banner_right = 800, start_button = 1120;
    for (std::size_t count = 1; count <= 7; ++count) {
        SCOPED_TRACE(count);
        double previous_end = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const platform::Box box = bar::button_box(i, count);
            EXPECT_GE(box.x, previous_end) << i << ": after the button before it";
            EXPECT_TRUE(box.x + box.w <= banner_left || box.x >= banner_right) << i << ": clear of the banner";
            EXPECT_LE(box.x + box.w, start_button) << i;
            EXPECT_EQ(box.x < banner_left, i < (count + 1) / 2) << i << ": the first half left of the banner";
            EXPECT_EQ(box.w, bar::button_box(0, count).w) << i << ": all alike";
            EXPECT_LE(box.w, 140);
            EXPECT_GE(box.w, 80) << i << ": wide enough to read and to hit";
            previous_end = box.x + box.w;
        }
    }
}
