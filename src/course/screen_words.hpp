#pragma once
// The words of the course's own screens in one language: the start screen's, the picker's
// prompt, the section pages' buttons, the notes section of the language's screen, the
// score's caption, and what the page of a screen that holds only its chart says.

#include <string_view>

namespace course {

struct ScreenWords {
    std::string_view course_title;     // the start screen's title
    std::string_view open_close;       // the start button, which opens the course and closes it
    std::string_view open_hint;        // the start screen's line before the course is opened
    std::string_view closed_hint;      // and once it has been closed
    std::string_view choose_language;  // the picker's prompt
    std::string_view back;             // a section page's back button
    std::string_view close;            // the close button of what is on view
    std::string_view notes;            // the notes section of the language's screen
    std::string_view points;           // the caption beside a score read-out
    // The page of a language screen that holds its chart alone: what it holds, and where the
    // rest of the course is. Empty for the language whose screens hold every section.
    std::string_view page_holds;
    std::string_view elsewhere;

    constexpr bool complete() const noexcept {
        return !course_title.empty() && !open_close.empty() && !open_hint.empty() && !closed_hint.empty() &&
               !choose_language.empty() && !back.empty() && !close.empty() && !notes.empty() && !points.empty();
    }
    constexpr bool tell_what_the_page_holds() const noexcept { return !page_holds.empty() && !elsewhere.empty(); }
};

}  // namespace course
