/*
 * Turns a piece's JSON into a checked ReadingPiece and holds the small rules of notes, target
 * names and scoring that go with it. The parser reads clef and number first, since they must spell
 * the load path, then the arming list in either of its two forms, which end as the same list of
 * frames and pass the same checks. The target count is then compared with that list, and step and
 * notes are checked against the count.
 */
#include "reading/reading_piece.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "course/note_sounds.hpp"
#include "course/package_data.hpp"

namespace reading {

namespace {

constexpr std::string_view letters = "CDEFGAB";
constexpr const char* spanish_names[] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};

// The letter must be one of the seven; for any other, find returns npos and the result is no index
// into spanish_names.
int letter_index(char letter) { return static_cast<int>(letters.find(letter)); }

// Counts letter names, not semitones: C4 is 4 * 7 + 0 = 28 and E4 is 30, so neighbouring lines and
// spaces differ by one.
int diatonic(const WrittenNote& note) { return note.octave * 7 + letter_index(note.letter); }

// Reads the short form: targets on every beat from 0 to last_whole_beat, plus one on the eighth of
// each beat in eighth_pairs. Without eighth_pairs every beat stays whole.
std::vector<int> compact_arming_list(const course::DataObject& data) {
    const int last = data.whole("last_whole_beat", 0, beats_per_piece - 1);
    std::vector<int> pairs;
    if (data.has("eighth_pairs")) {
        const course::DataList list = data.list("eighth_pairs", 0, beats_per_piece);
        // Bounded by last, because expand_arming_list never reaches a later beat and would drop
        // its pair silently.
        pairs = list.wholes(0, last);
        // expand_arming_list passes over the pairs once, so a repeated or earlier beat would be
        // lost there: of 5, 2 only the 5 would be split.
        for (std::size_t i = 1; i < pairs.size(); ++i)
            if (pairs[i] <= pairs[i - 1]) list.refuse(i, "eighth pair beats are not strictly increasing");
    }
    return expand_arming_list(last, pairs);
}

// The checks count on refuse not returning: front() is read right after the empty case is refused.
// What passes starts on beat 0, lies on the eighth grid and strictly increases, so no two targets
// share a frame.
void check_arming_frames(const std::vector<int>& frames, const std::string& key) {
    if (frames.empty()) course::refuse(key, "a piece has no targets");
    if (frames.front() != first_beat_frame)
        course::refuse(key, "the first target is armed at frame " + std::to_string(frames.front()) +
                                ", not on beat 0 (frame 39)");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int f = frames[i];
        if (f < first_beat_frame || f > last_arming_frame || (f - first_beat_frame) % frames_per_eighth != 0)
            course::refuse(key, "arming frame " + std::to_string(f) + " is off the beat grid");
        if (i > 0 && f <= frames[i - 1])
            course::refuse(key, "arming frame " + std::to_string(f) + " does not follow " + std::to_string(frames[i - 1]));
    }
}

// Each line of the page holds sixteen beats; a beat with a target on its eighth is split.
void check_split_beats(const std::vector<int>& frames, const std::string& key) {
    // Needs frames that passed check_arming_frames: one before first_beat_frame could give a
    // negative index here. As they lie on the eighth grid, a frame off the whole beat is the
    // eighth of its beat, and each beat counts once at most.
    int split[beats_per_piece / beats_per_line] = {};
    for (int f : frames)
        if ((f - first_beat_frame) % frames_per_beat != 0)
            ++split[(f - first_beat_frame) / frames_per_beat / beats_per_line];
    for (int line = 0; line < beats_per_piece / beats_per_line; ++line)
        if (split[line] > most_split_beats_per_line)
            course::refuse(key, "beats " + std::to_string(line * beats_per_line) + " to " +
                                    std::to_string(line * beats_per_line + beats_per_line - 1) + " split " +
                                    std::to_string(split[line]) +
                                    " beats into eighths; a line of the staff holds at most " +
                                    std::to_string(most_split_beats_per_line));
}

// The package path of a piece: "leer/piano.<n>" in the treble clef, "leer/piano.fa<n>" in the bass.
std::string package_of(Clef clef, int number) {
    return std::string(clef == Clef::treble ? "leer/piano." : "leer/piano.fa") + std::to_string(number);
}

}  // namespace

// Example: last beat 2 with the pair {1} gives four frames, those of beat 0, beat 1, the eighth of
// beat 1, and beat 2. The pairs must be strictly increasing.
std::vector<int> expand_arming_list(int last_whole_beat, const std::vector<int>& eighth_pair_beats) {
    std::vector<int> frames;
    frames.reserve(static_cast<std::size_t>(last_whole_beat + 1) + eighth_pair_beats.size());
    std::size_t next_pair = 0;
    for (int b = 0; b <= last_whole_beat; ++b) {
        // The beat goes in before its eighth, which keeps the frames in rising order.
        frames.push_back(beat_frame(b));
        while (next_pair < eighth_pair_beats.size() && eighth_pair_beats[next_pair] < b) ++next_pair;
        if (next_pair < eighth_pair_beats.size() && eighth_pair_beats[next_pair] == b) {
            frames.push_back(eighth_frame(b));
            ++next_pair;
        }
    }
    return frames;
}

// Names skip six numbers after the fiftieth: position 50 is clip_50 and position 51 is clip_57, so
// clip_51 to clip_56 are never produced.
std::string target_name(std::size_t position) {
    return "clip_" + std::to_string(position <= 50 ? position : position + 6);
}

// 100 points divided by the targets, in hundredths and rounded up, so that hitting every target
// never adds up to less than 100. For 3 targets: 10002 / 3 = 3334, or 33.34 each, 100.02 in all.
// No targets gives 0 instead of a division by zero.
int score_step_hundredths(int number_of_targets) {
    if (number_of_targets <= 0) return 0;
    const long long n = number_of_targets;
    return static_cast<int>((10000 + n - 1) / n);
}

// Steps above the bottom line, negative below it. C4 is 28 - 30 = -2 in the treble clef and 28 -
// 18 = 10 in the bass clef, one ledger line out in both.
int WrittenNote::staff_step(Clef clef) const noexcept {
    // Bottom line: E4 in the treble clef, G2 in the bass clef.
    const int bottom_line = clef == Clef::treble ? 4 * 7 + 2 : 2 * 7 + 4;
    return diatonic(*this) - bottom_line;
}

int WrittenNote::key() const noexcept { return course::key_of(letter, 0, octave); }

std::string WrittenNote::pitch_name() const { return std::string(1, letter) + std::to_string(octave); }

std::string WrittenNote::spanish_name() const { return spanish_names[letter_index(letter)]; }

bool parse_written_note(std::string_view text, WrittenNote& note) {
    // The length is tested first, so both characters exist when read; it also turns away any
    // accidental, such as F#4. The note is left untouched on failure.
    if (text.size() != 2 || letters.find(text[0]) == std::string_view::npos || text[1] < '0' || text[1] > '8')
        return false;
    note.letter = text[0];
    note.octave = text[1] - '0';
    return true;
}

ReadingPiece parse_reading_piece(const nlohmann::json& json, std::string_view load_path) {
    const course::DataObject data = course::package_data(json, load_path);
    ReadingPiece piece;

    const std::string clef = data.text("clef");
    if (clef == "treble")
        piece.clef = Clef::treble;
    else if (clef == "bass")
        piece.clef = Clef::bass;
    else
        data.refuse("clef", "\"" + clef + "\" is neither \"treble\" nor \"bass\"");

    const int pieces_in_clef = piece.clef == Clef::treble ? 30 : 20;
    piece.number = data.whole("number", 1, pieces_in_clef);
    // Ties the data to where it was loaded from: number 7 in the bass clef must come from
    // leer/piano.fa7.
    if (package_of(piece.clef, piece.number) != load_path)
        data.refuse("number", std::to_string(piece.number) + " in the " + clef + " clef is the piece " +
                                  package_of(piece.clef, piece.number) + ", not " + std::string(load_path));

    const int targets = data.whole("targets", 1, beats_per_piece * 2);

    // Either key alone selects the short form.
    const bool compact = data.has("last_whole_beat") || data.has("eighth_pairs");
    if (compact && data.has("frames")) data.refuse("frames", "the arming list is given both as beats and as frames");
    // Errors found in the expanded frames are reported under a key that the data's own form uses.
    const std::string list_key = compact ? "last_whole_beat" : "frames";
    if (compact)
        piece.arming_frames = compact_arming_list(data);
    else
        piece.arming_frames = data.list("frames", 1, beats_per_piece * 2).wholes(1, last_arming_frame);
    check_arming_frames(piece.arming_frames, list_key);
    check_split_beats(piece.arming_frames, list_key);
    if (piece.arming_frames.size() != static_cast<std::size_t>(targets))
        data.refuse("targets", std::to_string(targets) + " is not the " + std::to_string(piece.arming_frames.size()) +
                                   " targets of the arming list");

    // The divisor is the declared count, which by now is known to equal the length of the arming
    // list.
    const int hundredths = score_step_hundredths(targets);
    piece.score_step = data.number("step", 0.01, 100);
    // An exact comparison works here: 3334 / 100.0 is the double nearest to 33.34, the same one
    // that the written decimal 33.34 reads as.
    if (piece.score_step != hundredths / 100.0)
        data.refuse("step", nlohmann::json(piece.score_step).dump() + " is not 100 / " + std::to_string(targets) +
                                " rounded up to the next hundredth (" + std::to_string(hundredths / 100) + "." +
                                (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100) + ")");

    // Exactly one note for each arming frame, so one index serves both lists.
    const course::DataList notes = data.list("notes", static_cast<std::size_t>(targets), static_cast<std::size_t>(targets));
    piece.notes.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string text = notes.text(i);
        WrittenNote note;
        if (!parse_written_note(text, note)) notes.refuse(i, "\"" + text + "\" is not a natural note with its octave");
        // The limits apply to the place on the staff, so the clef decides whether the same note is
        // accepted.
        const int s = note.staff_step(piece.clef);
        if (s < lowest_staff_step || s > highest_staff_step)
            notes.refuse(i, "\"" + text + "\" lies beyond two ledger lines of the staff");
        piece.notes.push_back(note);
    }
    // Stays after the last read, since a key read later would still count as unread here.
    data.refuse_unread();
    return piece;
}

}  // namespace reading
