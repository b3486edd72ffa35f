#pragma once
// The twelve notes of the drills, E4 to D#5, in the order of the note frames.

#include <array>
#include <string_view>

namespace notes {

struct NoteName {
    std::string_view suffix;   // the end of the instance names: clip_Fs4, btn_Fs4
    std::string_view spanish;  // what the drill shows: "Fa♯"
    std::string_view letters;  // the same note in letters, its sharp spelt as in the name: "F♯4"
    int semitones_from_a4;     // for the pitch of its sound
    int staff_step;            // treble staff position, 0 on the bottom line (E4)
    bool sharp;
};

inline constexpr int notes_per_set = 12;

inline constexpr std::array<NoteName, notes_per_set> note_name_table{{
    {"E4", "Mi", "E4", -5, 0, false},
    {"F4", "Fa", "F4", -4, 1, false},
    {"Fs4", "Fa♯", "F♯4", -3, 1, true},
    {"G4", "Sol", "G4", -2, 2, false},
    {"Gs4", "Sol♯", "G♯4", -1, 2, true},
    {"A4", "La", "A4", 0, 3, false},
    {"As4", "La♯", "A♯4", 1, 3, true},
    {"B4", "Si", "B4", 2, 4, false},
    {"C5", "Do", "C5", 3, 5, false},
    {"Cs5", "Do♯", "C♯5", 4, 5, true},
    {"D5", "Re", "D5", 5, 6, false},
    {"Ds5", "Re♯", "D♯5", 6, 6, true},
}};

// The MIDI key of note number `note` of the drills (E4 is 64).
int note_key(int note);

}  // namespace notes
