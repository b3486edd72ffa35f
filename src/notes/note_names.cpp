#include "notes/note_names.hpp"

#include <cmath>

namespace notes {

double note_frequency_hz(int note) {
    return 440.0 * std::exp2(note_name_table.at(static_cast<std::size_t>(note)).semitones_from_a4 / 12.0);
}

}  // namespace notes
