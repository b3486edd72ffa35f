#pragma once
// Small style and language tables built from the course's own row types, with one field
// left out when MISSING names it: the table checks the course's tables are held to.
//   MISSING = 1: a style's name in one language     2: a style's count
//             3: a language's chart label           4: a language's word for "points"
//             5: a language's screen        6: what the page of a language's chart screen holds

#include <array>

#include "course/language_table.hpp"
#include "course/style_table.hpp"

#ifndef MISSING
#define MISSING 0
#endif

namespace table_rows {

inline constexpr auto styles = course::with_slot_ranges(std::to_array<course::StyleRow>({
    {course::Style::rock, "rock", 15, {"Rock", "Rock", "Rock", "Rock", "Rock"}},
#if MISSING == 1
    {course::Style::blues, "blues", 15, {"Blues", "Blues", "Blues", "Blues"}},
#elif MISSING == 2
    {course::Style::blues, "blues"},
#else
    {course::Style::blues, "blues", 15, {"Blues", "Blues", "Blues", "Blues", "Blues"}},
#endif
}));

// Every word but the points' caption, which MISSING = 4 leaves out.
#define WORDS_BUT_POINTS .course_title = "Piano course", .open_close = "Open / Close", .open_hint = "Press it", \
                         .closed_hint = "Press it again", .choose_language = "Choose your language", .back = "Back", \
                         .close = "Close", .notes = "Notes"
#define WHAT_THE_PAGE_HOLDS .page_holds = "The chart", .elsewhere = "The rest in Spanish"

inline constexpr auto languages = std::to_array<course::LanguageRow>({
    {course::Language::spanish, "esp", "Español", {WORDS_BUT_POINTS, .points = "Puntos"}, "Nombres de las notas",
     {5, "CLIPMENUESP_3", "CLIPNOTAS1ESP_6"}},
#if MISSING == 3
    {course::Language::english, "ing", "English", {WORDS_BUT_POINTS, .points = "Points", WHAT_THE_PAGE_HOLDS}},
#elif MISSING == 4
    {course::Language::english, "ing", "English", {WORDS_BUT_POINTS, WHAT_THE_PAGE_HOLDS}, "Note names",
     {10, "CLIPNOTASING", "CLIPNOTAS1ING_248"}},
#elif MISSING == 5
    {course::Language::english, "ing", "English", {WORDS_BUT_POINTS, .points = "Points", WHAT_THE_PAGE_HOLDS},
     "Note names"},
#elif MISSING == 6
    {course::Language::english, "ing", "English", {WORDS_BUT_POINTS, .points = "Points"}, "Note names",
     {10, "CLIPNOTASING", "CLIPNOTAS1ING_248"}},
#else
    {course::Language::english, "ing", "English", {WORDS_BUT_POINTS, .points = "Points", WHAT_THE_PAGE_HOLDS},
     "Note names", {10, "CLIPNOTASING", "CLIPNOTAS1ING_248"}},
#endif
});

}  // namespace table_rows
