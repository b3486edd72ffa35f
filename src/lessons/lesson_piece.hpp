#pragma once
// The piece a lesson plays: its meter, its swing and the notes of both hands in every
// measure of part A and part C, as the lesson's package file writes them under "piece".
// Read and checked once, when the package loads; the player trusts it afterwards.
//
//   "piece": {
//     "meter": "4/4",   // 2/4, 3/4, 4/4, 6/8 or 12/8
//     "swing": false,   // eighths written on the off-beat half of a beat are played at 2/3
//                       // of the beat (shuffle, swing), except in a beat that holds a
//                       // sixteenth; only with a meter of quarters
//     "part_a": [MEASURE, ...],  // exactly as many measures as the part has
//     "part_c": [MEASURE, ...]
//   }
//   MEASURE = {"chords": "C7", "right": "NOTES", "left": "NOTES"}
//
// chords: one chord symbol for the whole measure, or two joined by one space (the first
// and the second half). A symbol is a root A-G with an optional # or b, a quality, and an
// optional bass after a slash: "C", "F#m7", "Bb13", "C/E". The qualities:
//   (none) m 5 6 m6 6/9 add9 madd9 sus2 sus4 7 7sus4 9sus4 maj7 m7 mmaj7 m7b5 dim dim7
//   aug 7#5 7b5 9 m9 maj9 11 m11 13 m13 7#9 7b9 7#11 maj7#11 7b13 7alt
//
// NOTES: tokens START:PITCHES:LENGTH or START:PITCHES:LENGTH:VELOCITY joined by spaces;
// an empty text is a rest for that hand. START and LENGTH count beats of the meter's
// lower number (quarters in x/4, eighths in x/8): a whole number ("2"), a decimal with up
// to three places ("1.5"), a fraction ("2/3") or a whole number and a fraction ("1+1/3").
// PITCHES: one pitch or several joined by "+", struck together; a pitch is a letter A-G,
// an optional # or b, and an octave (C4 = key 60, middle C). VELOCITY: 1 to 127; 90 in
// the right hand and 80 in the left when not written.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "course/package_data.hpp"

namespace lessons {

// An exact number of beats: whole beats, decimals and triplet fractions alike.
class Beats {
public:
    constexpr Beats() = default;
    // numerator / denominator, reduced; the denominator must not be 0.
    Beats(std::int64_t numerator, std::int64_t denominator = 1);

    std::int64_t numerator() const noexcept { return numerator_; }
    std::int64_t denominator() const noexcept { return denominator_; }
    double value() const noexcept { return static_cast<double>(numerator_) / static_cast<double>(denominator_); }

    friend Beats operator+(Beats a, Beats b);
    friend Beats operator-(Beats a, Beats b);
    friend Beats operator*(Beats a, Beats b);
    friend bool operator==(Beats a, Beats b) noexcept = default;
    friend std::strong_ordering operator<=>(Beats a, Beats b) noexcept;

private:
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

enum class Hand { right, left };

inline constexpr int right_hand_velocity = 90;
inline constexpr int left_hand_velocity = 80;

// One key struck: a pitch of a token (a token with a chord gives one note per pitch).
struct PieceNote {
    int key = 60;   // MIDI key, 21..108
    Beats start;    // from the start of its measure, as written (before any swing)
    Beats length;
    int velocity = right_hand_velocity;
    Hand hand = Hand::right;
};

struct PieceMeasure {
    std::vector<std::string> chords;  // one symbol, or two: first and second half
    std::vector<PieceNote> notes;     // the right hand's as written, then the left hand's
};

struct Piece {
    int beats_per_measure = 4;  // the meter's upper number
    int beat_unit = 4;          // its lower number: 4 (quarters) or 8 (eighths)
    bool swing = false;
    std::vector<PieceMeasure> part_a;
    std::vector<PieceMeasure> part_c;
};

// What the reader needs of a part's frames: how many measures it has, the usual measure
// length, and the frames from its last measure's start to its loop frame (the last
// measure may be a few frames shorter or longer than the others).
struct PartFrames {
    std::size_t measure_count = 0;
    int measure_length = 0;
    int last_measure_frames = 0;
};

// Reads and checks the lesson's "piece" object against its two parts. Refused (with
// platform::PackageFormatError, one line naming the key and the token): a key that is
// missing or unknown, a meter off the list, swing with a meter of eighths, a part with
// another measure count, a chord that is no chord symbol, a malformed token, a note that
// does not lie inside its measure (start from 0, length above 0, end at or before the
// measure's last beat), a pitch outside the piano (A0 to C8), a hand with no note in a
// part, and in a part's last measure a note that sounds (after swing) at or after the
// loop frame.
Piece read_piece(const course::DataObject& piece, const PartFrames& part_a, const PartFrames& part_c);

// Where a written start (or end) of a measure sounds: with swing, an eighth on the off-beat
// half of a beat (b + 1/2) sounds at b + 2/3, unless a note of the measure, in either hand,
// starts on a sixteenth of that beat (b + 1/4 or b + 3/4): a beat of sixteenths stays
// straight. Every other time sounds as written.
Beats played_start(Beats start, bool swing, const std::vector<PieceNote>& measure);

// The chord qualities a symbol may carry after its root (the first is the major triad).
std::span<const std::string_view> chord_qualities() noexcept;

// A root A-G, an optional # or b, one of chord_qualities(), and an optional "/" and bass
// note (a letter with an optional # or b): "C", "Ebmaj7", "F#m7b5", "G7/B".
bool is_chord_symbol(std::string_view symbol) noexcept;

}  // namespace lessons
