/*
 * Serves fixed per-language data: a row of words for a Language, and the Language for a short
 * code. Both arrays are indexed by the enumerator's value, so they must keep the order of
 * Language.
 */
#include "course/screen_words.hpp"

#include <array>

namespace course {

namespace {

constexpr std::array<ScreenWords, language_count> words{{
    {"Español", "Elige tu idioma en la barra de arriba", "Regresar", "Cerrar", "Notas y lectura"},
    {"English", "Choose your language in the bar above", "Back", "Close", "Notes"},
    {"Italiano", "Scegli la tua lingua nella barra in alto", "Indietro", "Chiudi", "Note"},
    {"Français", "Choisis ta langue dans la barre du haut", "Retour", "Fermer", "Notes"},
    {"Português", "Escolha o seu idioma na barra acima", "Voltar", "Fechar", "Notas"},
}};

// An entry left out would still compile, as an empty string that an empty code would match.
constexpr std::array<std::string_view, language_count> codes{"esp", "ing", "ital", "fran", "port"};

}  // namespace

// The index is not checked, so the value must be a real enumerator.
const ScreenWords& words_of(Language language) noexcept { return words[static_cast<std::size_t>(language)]; }

// Matches the exact spelling only: "fran" gives the Language with value 3, "FRAN" gives nothing.
std::optional<Language> language_of_code(std::string_view code) noexcept {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) return static_cast<Language>(i);
    return std::nullopt;
}

}  // namespace course
