/*
 * Looks languages up by their short codes and reads a few fixed entries of the language table, so
 * both the matching rule and the stored words are held in place.
 */
#include "course/language_table.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(LanguageTable, CodesNameTheirLanguagesAndNothingElse) {
    using course::Language;
    struct Case {
        const char* code;
        std::optional<Language> language;
    };
    // Codes match whole and in lower case: a prefix such as "es" and a longer "espa" both give
    // nullopt. The first entry spells out Case because the bare braces after it give the list no
    // type.
    for (const Case c : {Case{"esp", Language::spanish}, {"ing", Language::english}, {"ital", Language::italian},
                         {"fran", Language::french}, {"port", Language::portuguese}, {"ESP", std::nullopt},
                         {"es", std::nullopt}, {"espa", std::nullopt}, {"", std::nullopt}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(course::language_of_code(c.code), c.language);
    }
}

// The Spanish screens' own words, which the shell and the content read from here.
TEST(LanguageTable, TheSpanishWordsAreTheCoursesOwn) {
    const course::ScreenWords& words = course::words_of(course::Language::spanish);
    EXPECT_EQ(words.close, "Cerrar");
    EXPECT_EQ(words.back, "Regresar");
    EXPECT_EQ(words.points, "Puntos");
    EXPECT_EQ(course::language_row(course::Language::portuguese).screen.frame, 25);
}

}  // namespace
