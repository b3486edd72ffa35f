/*
 * Looks up a language by scanning the table for an exact, case-sensitive code.
 */
#include "course/language_table.hpp"

namespace course {

std::optional<Language> language_of_code(std::string_view code) noexcept {
    for (const LanguageRow& row : languages)
        if (row.code == code) return row.language;
    return std::nullopt;
}

}  // namespace course
