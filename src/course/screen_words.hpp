#pragma once
// The words of the course's own screens in one language: the picker's prompt, the section
// pages' buttons, the notes section of the language's screen and the score's caption.

#include <string_view>

namespace course {

struct ScreenWords {
    std::string_view choose_language;  // the picker's prompt
    std::string_view back;             // a section page's back button
    std::string_view close;            // the close button of what is on view
    std::string_view notes;            // the notes section of the language's screen
    std::string_view points;           // the caption beside a score read-out

    constexpr bool complete() const noexcept {
        return !choose_language.empty() && !back.empty() && !close.empty() && !notes.empty() && !points.empty();
    }
};

}  // namespace course
