/*
 * Converts between MIDI key numbers and note spellings, and fills the mixer's sound records from
 * keys.
 */
#include "course/note_sounds.hpp"

#include <string_view>

namespace course {

std::string pitch_name(int key) {
    static constexpr const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Rounds the division down for negative keys too, where C++ would round towards zero: 60 gives
    // 5 - 1 = 4, and -1 gives -12 / 12 - 1 = -2.
    const int octave = (key >= 0 ? key / 12 : (key - 11) / 12) - 1;
    return std::string(names[((key % 12) + 12) % 12]) + std::to_string(octave);
}

int key_of(char letter, int accidental, int octave) noexcept {
    static constexpr std::string_view letters = "CDEFGAB";
    static constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    const auto at = letters.find(letter);
    if (at == std::string_view::npos) return -1;
    // F#3 is 12 * 4 + 5 + 1 = 54.
    return 12 * (octave + 1) + semitones[at] + accidental;
}

platform::Sound piano_note(int key, double seconds, int velocity, double offset_seconds) {
    return {pitch_name(key), platform::Instrument::piano, key, velocity, seconds, offset_seconds};
}

platform::Sound drum_sound(std::string name, int key, int velocity, double offset_seconds) {
    return {std::move(name), platform::Instrument::percussion, key, velocity, 0.2, offset_seconds};
}

}  // namespace course
