#include "shell/reading_slots.hpp"

#include <string>

#include "platform/class_registry.hpp"

namespace shell {

namespace {

// Cells on the notes page, under the heading of their clef: treble slots in three rows of
// ten from y 288, bass slots in two rows of ten from y 465.
platform::Box cell(ReadingFamily family, int n) {
    const double column = (n - 1) % 10;
    const double row = (n - 1) / 10;
    const double top = family == ReadingFamily::treble ? 288 : 465;
    return {20 + 124 * column, top + 45 * row, 114, 40};
}

}  // namespace

std::optional<SlotParameters> reading_slot(ReadingFamily family, int n) {
    const bool treble = family == ReadingFamily::treble;
    if (n < 1 || n > (treble ? treble_reading_slots : bass_reading_slots)) return std::nullopt;
    const std::string number = std::to_string(n);
    SlotParameters slot;
    slot.class_name = (treble ? "CLIPLEER" : "CLIPLEERFA") + number + "_" + std::to_string(n + (treble ? 176 : 208));
    slot.package_path = (treble ? "leer/piano." : "leer/piano.fa") + number;
    slot.first_close_frame = close_frame_of_slot(n);
    slot.second_close_frame = close_frame_of_slot(n);
    slot.open_box = cell(family, n);
    // The learner reads the clef and the piece's number on the button.
    slot.open_label = (treble ? "Sol " : "Fa ") + number;
    return slot;
}

void register_reading_slots(platform::ClassRegistry& registry) {
    for (int n = 1; n <= treble_reading_slots; ++n)
        register_content_slot(registry, *reading_slot(ReadingFamily::treble, n));
    for (int n = 1; n <= bass_reading_slots; ++n) register_content_slot(registry, *reading_slot(ReadingFamily::bass, n));
}

}  // namespace shell
