#pragma once
// The sounds of the course as notes: pitch names of MIDI keys, the piano's notes and the
// drum kit's sounds by their General MIDI keys.

#include <string>

#include "platform/sound_mixer.hpp"

namespace course {

// MIDI keys: C4, middle C, is 60; the piano spans A0 (21) to C8 (108).
constexpr int lowest_piano_key = 21;
constexpr int highest_piano_key = 108;

// "E4", "F#3", "C8": the letter, a sharp where there is one, and the octave.
std::string pitch_name(int key);
// The key of a letter (C..B), a sharp or flat (+1, -1, 0) and an octave; -1 for a letter
// that is none.
int key_of(char letter, int accidental, int octave) noexcept;

// A piano note, named by its pitch.
platform::Sound piano_note(int key, double seconds, int velocity = 90, double offset_seconds = 0);

// The drum kit's sounds the course uses (General MIDI drum keys).
namespace drum {
constexpr int kick = 36;
constexpr int side_stick = 37;
constexpr int snare = 38;
constexpr int closed_hat = 42;
constexpr int pedal_hat = 44;
constexpr int open_hat = 46;
constexpr int ride = 51;
constexpr int cowbell = 56;
constexpr int low_conga = 64;
constexpr int high_conga = 63;
constexpr int claves = 75;
constexpr int high_wood_block = 76;
constexpr int low_wood_block = 77;
}  // namespace drum

// A sound of the drum kit, named as the course names it ("pulso", "fallo").
platform::Sound drum_sound(std::string name, int key, int velocity, double offset_seconds = 0);

}  // namespace course
