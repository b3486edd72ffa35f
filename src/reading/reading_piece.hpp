#pragma once
// A reading piece's record: its clef and number, its score step, the arming frame of each
// target on the beat grid and the written note of each target. Parsed and checked once,
// when the package loads; the reading root trusts it afterwards.
//
// Beat grid: beat b falls on frame 39 + 16 b, the eighth after it on frame 39 + 16 b + 8.
// A piece is 64 beats long (beats 0 to 63), so its targets are armed between frames 39
// and 1055, before the end frame 1070.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/class_registry.hpp"

namespace reading {

enum class Clef { treble, bass };

constexpr int first_beat_frame = 39;
constexpr int frames_per_beat = 16;
constexpr int frames_per_eighth = 8;
constexpr int beats_per_piece = 64;
// The page shows a piece on lines of sixteen beats (four 4/4 bars). A line has room for
// at most ten beats split into eighths, each eighth's column still wide enough to click.
constexpr int beats_per_line = 16;
constexpr int most_split_beats_per_line = 10;
constexpr int last_arming_frame = first_beat_frame + frames_per_beat * (beats_per_piece - 1) + frames_per_eighth;

// The frame of whole beat b, and of the eighth that follows it.
constexpr int beat_frame(int beat) { return first_beat_frame + frames_per_beat * beat; }
constexpr int eighth_frame(int beat) { return beat_frame(beat) + frames_per_eighth; }

// Expands the compact arming list (the last whole beat with a target, every whole beat
// from 0 carrying one, and the ascending beats that carry an eighth pair) into the
// arming frame of each target, in target order.
std::vector<int> expand_arming_list(int last_whole_beat, const std::vector<int>& eighth_pair_beats);

// The control name of the target at 1-based position k in target order: `clip_1` to
// `clip_50`, then the number is the position plus 6 (`clip_57` for the 51st).
std::string target_name(std::size_t position);

// The score step in hundredths for N targets: 100 / N rounded up to the next hundredth.
int score_step_hundredths(int number_of_targets);

// A written note: a natural note by letter and octave (C4 is middle C).
struct WrittenNote {
    char letter = 'C';  // 'C' .. 'B'
    int octave = 4;

    // Steps on the staff above its bottom line (the bottom line itself is 0; each line
    // and each space is one step), for the given clef.
    int staff_step(Clef clef) const noexcept;
    int key() const noexcept;          // MIDI key, C4 = 60
    std::string pitch_name() const;    // "G4"
    std::string spanish_name() const;  // "Sol"
};

// Reads "C4" .. "B5"; false when the text is not a natural note with its octave.
bool parse_written_note(std::string_view text, WrittenNote& note);

// Lowest and highest staff step a written note may take: two ledger lines below and above.
constexpr int lowest_staff_step = -4;
constexpr int highest_staff_step = 12;

struct ReadingPiece : platform::PackageData {
    Clef clef = Clef::treble;
    int number = 1;
    double score_step = 1;
    std::vector<int> arming_frames;    // one per target, in target order
    std::vector<WrittenNote> notes;    // one per target, in target order

    std::size_t number_of_targets() const noexcept { return arming_frames.size(); }
};

// Parses and checks a reading piece's data. Two forms of the arming list are read:
//   {"package": "leer/piano.10", "clef": "treble", "number": 10, "targets": 81, "step": 1.24,
//    "last_whole_beat": 63, "eighth_pairs": [7, 11, ...], "notes": ["E4", ...]}
//   {..., "frames": [39, 55, 63, ...], "notes": [...]}
// Throws platform::PackageFormatError naming the broken rule: a `package` field that is not
// the path it was loaded from or whose clef and number differ, a frame off the beat grid
// or outside the piece, frames not strictly increasing, a first target not on beat 0, a
// count that is not the number of targets, a step other than 100 / N rounded up to the
// next hundredth, a note that is not a natural note within the staff's ledger lines, a
// line of sixteen beats with more than ten of them split into eighths.
ReadingPiece parse_reading_piece(const nlohmann::json& data, std::string_view load_path);

}  // namespace reading
