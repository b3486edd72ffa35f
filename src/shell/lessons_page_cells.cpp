/*
 * Looks a style's name up in a fixed list: "rock" gives 0, "fusion" 5.
 */
#include "shell/lessons_page_cells.hpp"

#include <array>

namespace shell::lessons_page {

int row_of_style(std::string_view style) {
    constexpr std::array<std::string_view, 6> rows{"rock", "blues", "funk", "latin", "jazz", "fusion"};
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row] == style) return static_cast<int>(row);
    // No exact match, case included.
    return -1;
}

}  // namespace shell::lessons_page
