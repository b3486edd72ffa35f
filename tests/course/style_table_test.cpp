/*
 * Checks the mapping between a slot from 1 to 70 and a style with its index, in both directions,
 * and then the parsing of package paths into the same pair. Lookups that find nothing return an
 * empty result, so the tests assert a result before they look inside it. Indexes count from 1
 * within a style.
 */
#include "course/style_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(StyleTable, SlotsToStylesAndBack) {
    struct Case {
        int slot;
        const char* style;
        int index;
    };
    // The rows take the first and last slot of each style. Four styles of 15 and two of 5 make 70,
    // so latin 1 is slot 3 * 15 + 1 = 46 and fusion 1 is slot 4 * 15 + 5 + 1 = 66.
    for (const Case c : {Case{1, "rock", 1}, {10, "rock", 10}, {15, "rock", 15}, {16, "blues", 1}, {30, "blues", 15},
                         {31, "funk", 1}, {45, "funk", 15}, {46, "latin", 1}, {60, "latin", 15}, {61, "jazz", 1},
                         {65, "jazz", 5}, {66, "fusion", 1}, {70, "fusion", 5}}) {
        auto style = course::style_of_slot(c.slot);
        ASSERT_TRUE(style) << c.slot;
        EXPECT_EQ(style->style->key, c.style) << c.slot;
        EXPECT_EQ(style->index, c.index) << c.slot;
        EXPECT_EQ(course::slot_of_style(c.style, c.index), c.slot);
    }
    for (int n = 1; n <= 70; ++n) {
        auto style = course::style_of_slot(n);
        ASSERT_TRUE(style);
        EXPECT_EQ(course::slot_of_style(style->style->key, style->index), n);
        // This holds because each style's count is a multiple of five: slot 31 is funk 1, and both
        // sides give 0. A style with another count would shift the styles after it.
        EXPECT_EQ((n - 1) % 5, (style->index - 1) % 5) << "every style begins a fresh run of five";
    }
    EXPECT_FALSE(course::style_of_slot(0));
    EXPECT_FALSE(course::style_of_slot(71));
    // Refused in turn: an index past jazz's 5, an index below 1, and a key in the wrong case.
    EXPECT_FALSE(course::slot_of_style("jazz", 6));
    EXPECT_FALSE(course::slot_of_style("rock", 0));
    EXPECT_FALSE(course::slot_of_style("Rock", 1));
    EXPECT_EQ(course::style_of_key("salsa"), nullptr);
    EXPECT_EQ(course::last_style_slot, 70);
}

TEST(StyleTable, EveryStyleHasANameInEachLanguage) {
    using course::Language;
    EXPECT_EQ(course::style_of_key("latin")->name(Language::spanish), "Latino");
    EXPECT_EQ(course::style_of_key("latin")->name(Language::english), "Latin");
    EXPECT_EQ(course::style_of_key("fusion")->name(Language::spanish), "Fusión");
    EXPECT_EQ(course::style_of_key("fusion")->name(Language::portuguese), "Fusão");
    // A name left out of a row would be an empty text, which this loop finds for each style and
    // language.
    for (const course::StyleRow& style : course::styles)
        for (std::size_t l = 0; l < course::language_count; ++l)
            EXPECT_FALSE(style.names[l].empty()) << style.key << " " << l;
}

TEST(StyleTable, PackagePathsNameAStyleAndAnIndex) {
    struct Case {
        const char* path;
        const char* style;  // null: refused
        int index;
    };
    // The index must be written plainly and lie within the style's count: "rock01" is refused for
    // its leading zero, "jazz6" for passing 5, and "rock1x" for the character after the number.
    for (const Case c : {Case{"lecciones/rock1", "rock", 1}, {"lecciones/blues15", "blues", 15},
                         {"lecciones/fusion5", "fusion", 5}, {"lecciones/jazz6", nullptr, 0},
                         {"lecciones/rock0", nullptr, 0}, {"lecciones/rock01", nullptr, 0}, {"lecciones/rock", nullptr, 0},
                         {"lecciones/salsa1", nullptr, 0}, {"lecciones/rock1x", nullptr, 0},
                         {"tareas/tarrock1", nullptr, 0}, {"lecciones/rock123", nullptr, 0}}) {
        const auto found = course::style_of_package(c.path, "lecciones/");
        if (!c.style) {
            EXPECT_FALSE(found) << c.path;
            // A refused path has no style or index to compare; the 0 in those rows is only a
            // filler.
            continue;
        }
        ASSERT_TRUE(found) << c.path;
        EXPECT_EQ(found->style->key, c.style) << c.path;
        EXPECT_EQ(found->index, c.index) << c.path;
    }
    // The prefix may end in the middle of a name: after "tareas/tar" the rest is "latin10", a
    // style key and a two-digit index.
    const auto assignment = course::style_of_package("tareas/tarlatin10", "tareas/tar");
    ASSERT_TRUE(assignment);
    EXPECT_EQ(assignment->style->key, "latin");
}

}  // namespace
