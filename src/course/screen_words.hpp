#pragma once
// The words of the course's own screens in each of its five languages: the picker's prompt,
// the section pages' buttons and the notes section of each language screen.

#include <optional>
#include <string_view>

#include "course/style_table.hpp"

namespace course {

struct ScreenWords {
    std::string_view language;         // the language's own name: "Español"
    std::string_view choose_language;  // the picker's prompt
    std::string_view back;             // a section page's back button
    std::string_view close;            // the close button of what is on view
    std::string_view notes;            // the notes section of the language screen
};

const ScreenWords& words_of(Language language) noexcept;

// The language of a chart's code ("esp", "ing", "ital", "fran", "port"); nothing for another.
std::optional<Language> language_of_code(std::string_view code) noexcept;

}  // namespace course
