#pragma once
// The course's languages, one row a language in the order of the language bar: the code
// its picker button and its chart's package path spell ("esp": btn_esp, notas/notas_esp),
// its own name on the bar, the words of the course's screens in it, the label of its chart
// slot, and its screen on the main root. Every per-language list of the course is derived
// from this table or checked against it (`one_row_per_language`), so a language is one row
// here, one enumerator of `Language`, and its package files.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "course/screen_words.hpp"

namespace course {

// A language, by its row in `languages`.
enum class Language { spanish, english, italian, french, portuguese };

// A language's screen on the main root: the frame that shows it, the clip it shows (the
// Spanish menu, or the language's notes section root) and the class of its chart slot.
struct LanguageScreen {
    int frame = 0;
    std::string_view root_class;
    std::string_view chart_slot_class;
};

struct LanguageRow {
    Language language;
    std::string_view code;
    std::string_view name;  // in the language itself: "Español"
    ScreenWords words;
    std::string_view chart_label;  // the chart slot's open button: "Nombres de las notas"
    LanguageScreen screen;

    constexpr bool complete() const noexcept {
        return !code.empty() && !name.empty() && words.complete() && !chart_label.empty() && screen.frame > 0 &&
               !screen.root_class.empty() && !screen.chart_slot_class.empty();
    }
};

inline constexpr auto languages = std::to_array<LanguageRow>({
    {Language::spanish, "esp", "Español",
     {"Elige tu idioma en la barra de arriba", "Regresar", "Cerrar", "Notas y lectura", "Puntos"},
     "Nombres de las notas", {5, "CLIPMENUESP_3", "CLIPNOTAS1ESP_6"}},
    {Language::english, "ing", "English",
     {"Choose your language in the bar above", "Back", "Close", "Notes", "Points"},
     "Note names", {10, "CLIPNOTASING", "CLIPNOTAS1ING_248"}},
    {Language::italian, "ital", "Italiano",
     {"Scegli la tua lingua nella barra in alto", "Indietro", "Chiudi", "Note", "Punti"},
     "Nomi delle note", {15, "CLIPNOTASITAL", "CLIPNOTAS1ITAL_272"}},
    {Language::french, "fran", "Français",
     {"Choisis ta langue dans la barre du haut", "Retour", "Fermer", "Notes", "Points"},
     "Noms des notes", {20, "CLIPNOTASFRAN", "CLIPNOTAS1FRAN_296"}},
    {Language::portuguese, "port", "Português",
     {"Escolha o seu idioma na barra acima", "Voltar", "Fechar", "Notas", "Pontos"},
     "Nomes das notas", {25, "CLIPNOTASPORT", "CLIPNOTAS1PORT_320"}},
});

inline constexpr std::size_t language_count = languages.size();

// Whether `rows` holds one row for each language, in the table's order: row i's
// `language` is language i. Every per-language array is checked with it at compile time.
template <class Rows> constexpr bool one_row_per_language(const Rows& rows) noexcept {
    if (rows.size() != language_count) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].language != languages[i].language) return false;
    return true;
}

// Whether the table holds together: every row complete, row i for language i, each screen
// after the picker's frame 1, no code, name or frame twice.
constexpr bool language_table_holds(const auto& rows) noexcept {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].complete() || rows[i].language != static_cast<Language>(i) || rows[i].screen.frame <= 1)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].code == rows[i].code || rows[j].name == rows[i].name ||
                rows[j].screen.frame == rows[i].screen.frame)
                return false;
    }
    return true;
}
static_assert(language_table_holds(languages),
              "every language row names its language in table order, with a code, a name, every word, a chart "
              "label and a screen of its own");

constexpr const LanguageRow& language_row(Language language) noexcept {
    return languages[static_cast<std::size_t>(language)];
}
constexpr const ScreenWords& words_of(Language language) noexcept { return language_row(language).words; }

// The language of a code ("esp", "ing", ...); nothing for another text.
std::optional<Language> language_of_code(std::string_view code) noexcept;

}  // namespace course
