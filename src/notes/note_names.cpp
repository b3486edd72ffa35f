/*
 * Finds a drill note's MIDI key from its distance to A4.
 */
#include "notes/note_names.hpp"


namespace notes {

// Note 0 gives 69 - 5 = 64; at() throws outside 0 to 11.
int note_key(int note) { return 69 + note_name_table.at(static_cast<std::size_t>(note)).semitones_from_a4; }

}  // namespace notes
