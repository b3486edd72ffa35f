#pragma once
// The music of the assignments' backings, one for each style, composed for the course: a
// bar of drums in the style's idiom (straight, and swung where the style swings), a loop of
// chords with the bass line of each bar, and the notes the targets sound when hit, a phrase
// in the style's scale that a run plays target by target and ends on the style's chord.
// Times are in beats from the start of a four-beat bar.

#include <optional>
#include <vector>

#include "course/style_table.hpp"

namespace assignments {

struct DrumHit {
    double beat = 0;
    int key = 0;  // General MIDI drum key
    int velocity = 0;
    const char* name = "";  // the sound's name, in the course's words ("charles", "bombo")
};

struct DrumBar {
    std::vector<DrumHit> time;  // the cymbals that keep time; alone in the first bar of a run
    std::vector<DrumHit> kit;   // the rest of the kit, from the second bar on
};

struct BassNote {
    double beat = 0;
    int interval = 0;  // semitones from the bar's root, or from the next bar's root
    double beats = 1;  // held this long
    bool from_next_root = false;  // an anticipation or approach of the next bar's chord
};

struct BackingBar {
    int root = 0;  // the bass key of the bar's chord
    int line = 0;  // which of the style's bass lines it plays
};

struct BackingMusic {
    bool swings = false;  // blues and jazz: swung where the targets allow it
    DrumBar straight;
    std::optional<DrumBar> swung;
    std::vector<std::vector<BassNote>> bass_lines;
    std::vector<BackingBar> bars;  // a loop, from the second bar of a run on
    std::vector<int> phrase;       // piano keys, one for each target in arming order but the last
    std::vector<int> last_chord;   // the last target's
};

// The music of a style: each style of the style table has its own.
const BackingMusic& backing_music(course::Style style);

}  // namespace assignments
