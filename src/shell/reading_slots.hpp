#pragma once
// The fifty reading slots, one content slot per reading piece, on the notes page:
//   treble slot n (1..30): CLIPLEER<n>_<n+176>, loads leer/piano.<n>;
//   bass slot n (1..20):   CLIPLEERFA<n>_<n+208>, loads leer/piano.fa<n>.
// Each closes to the frame of the close rule by its number within its family, from shown
// and from shown again alike.

#include <optional>

#include "shell/content_slot.hpp"

namespace platform {
class ClassRegistry;
}

namespace shell {

// The reading pieces come in two families, by the clef they are read in.
enum class ReadingFamily { treble, bass };

constexpr int treble_reading_slots = 30;
constexpr int bass_reading_slots = 20;

// The parameters of reading slot n of a family, with its cell on the notes page; nothing
// for a number outside the family.
std::optional<SlotParameters> reading_slot(ReadingFamily family, int slot_number);

void register_reading_slots(platform::ClassRegistry& registry);

}  // namespace shell
