#pragma once
// Small style and language tables built from the course's own row types, with one field
// left out when MISSING names it: the table checks the course's tables are held to.
//   MISSING = 1: a style's name in one language     2: a style's count
//             3: a language's chart label           4: a language's word for "points"
//             5: a language's screen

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

inline constexpr auto languages = std::to_array<course::LanguageRow>({
    {course::Language::spanish, "esp", "Español",
     {"Elige tu idioma en la barra de arriba", "Regresar", "Cerrar", "Notas y lectura", "Puntos"},
     "Nombres de las notas", {5, "CLIPMENUESP_3", "CLIPNOTAS1ESP_6"}},
#if MISSING == 3
    {course::Language::english, "ing", "English", {"Choose your language", "Back", "Close", "Notes", "Points"}},
#elif MISSING == 4
    {course::Language::english, "ing", "English", {"Choose your language", "Back", "Close", "Notes"},
     "Note names", {10, "CLIPNOTASING", "CLIPNOTAS1ING_248"}},
#elif MISSING == 5
    {course::Language::english, "ing", "English", {"Choose your language", "Back", "Close", "Notes", "Points"},
     "Note names"},
#else
    {course::Language::english, "ing", "English", {"Choose your language", "Back", "Close", "Notes", "Points"},
     "Note names", {10, "CLIPNOTASING", "CLIPNOTAS1ING_248"}},
#endif
});

}  // namespace table_rows
