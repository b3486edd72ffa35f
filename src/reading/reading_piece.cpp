#include "reading/reading_piece.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace reading {

namespace {

constexpr std::string_view letters = "CDEFGAB";
constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
constexpr const char* spanish_names[] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};

int letter_index(char letter) { return static_cast<int>(letters.find(letter)); }

int diatonic(const WrittenNote& note) { return note.octave * 7 + letter_index(note.letter); }

[[noreturn]] void refuse(const std::string& reason) { throw platform::PackageFormatError(reason); }

const nlohmann::json& member(const nlohmann::json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) refuse(std::string("missing \"") + key + "\"");
    return *it;
}

// Whole numbers of a record are small; anything beyond int is refused rather than wrapped.
int whole_number(const nlohmann::json& value, const std::string& what) {
    if (!value.is_number_integer()) refuse(what + " is not a whole number");
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) refuse(what + " is out of range");
    return static_cast<int>(value.get<std::int64_t>());
}

std::vector<int> whole_numbers(const nlohmann::json& value, const std::string& what) {
    if (!value.is_array()) refuse(what + " is not a list");
    std::vector<int> out;
    out.reserve(value.size());
    for (const auto& v : value) out.push_back(whole_number(v, "an entry of " + what));
    return out;
}

void check_keys(const nlohmann::json& data) {
    static const std::set<std::string> known = {"clef",  "number",          "targets",      "step",
                                                "notes", "last_whole_beat", "eighth_pairs", "frames"};
    for (const auto& [key, value] : data.items())
        if (!known.count(key)) refuse("unknown key \"" + key + "\"");
}

std::vector<int> compact_arming_list(const nlohmann::json& data) {
    const int last = whole_number(member(data, "last_whole_beat"), "\"last_whole_beat\"");
    if (last < 0 || last >= beats_per_piece)
        refuse("\"last_whole_beat\" " + std::to_string(last) + " lies outside beats 0 to " +
               std::to_string(beats_per_piece - 1));
    std::vector<int> pairs;
    if (data.contains("eighth_pairs")) pairs = whole_numbers(data["eighth_pairs"], "\"eighth_pairs\"");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i] < 0 || pairs[i] > last)
            refuse("eighth pair on beat " + std::to_string(pairs[i]) + " lies outside beats 0 to " +
                   std::to_string(last));
        if (i > 0 && pairs[i] <= pairs[i - 1]) refuse("eighth pair beats are not strictly increasing");
    }
    return expand_arming_list(last, pairs);
}

void check_arming_frames(const std::vector<int>& frames) {
    if (frames.empty()) refuse("a piece has no targets");
    if (frames.front() != first_beat_frame)
        refuse("the first target is armed at frame " + std::to_string(frames.front()) + ", not on beat 0 (frame 39)");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int f = frames[i];
        if (f < first_beat_frame || f > last_arming_frame || (f - first_beat_frame) % frames_per_eighth != 0)
            refuse("arming frame " + std::to_string(f) + " is off the beat grid");
        if (i > 0 && f <= frames[i - 1])
            refuse("arming frame " + std::to_string(f) + " does not follow " + std::to_string(frames[i - 1]));
    }
}

}  // namespace

std::vector<int> expand_arming_list(int last_whole_beat, const std::vector<int>& eighth_pair_beats) {
    std::vector<int> frames;
    frames.reserve(static_cast<std::size_t>(last_whole_beat + 1) + eighth_pair_beats.size());
    std::size_t next_pair = 0;
    for (int b = 0; b <= last_whole_beat; ++b) {
        frames.push_back(beat_frame(b));
        while (next_pair < eighth_pair_beats.size() && eighth_pair_beats[next_pair] < b) ++next_pair;
        if (next_pair < eighth_pair_beats.size() && eighth_pair_beats[next_pair] == b) {
            frames.push_back(eighth_frame(b));
            ++next_pair;
        }
    }
    return frames;
}

std::string target_name(std::size_t position) {
    return "clip_" + std::to_string(position <= 50 ? position : position + 6);
}

int score_step_hundredths(int number_of_targets) {
    if (number_of_targets <= 0) return 0;
    const long long n = number_of_targets;
    return static_cast<int>((10000 + n - 1) / n);
}

int WrittenNote::staff_step(Clef clef) const noexcept {
    // Bottom line: E4 in the treble clef, G2 in the bass clef.
    const int bottom_line = clef == Clef::treble ? 4 * 7 + 2 : 2 * 7 + 4;
    return diatonic(*this) - bottom_line;
}

double WrittenNote::frequency_hz() const noexcept {
    const int midi = 12 * (octave + 1) + semitones[letter_index(letter)];
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::string WrittenNote::pitch_name() const { return std::string(1, letter) + std::to_string(octave); }

std::string WrittenNote::spanish_name() const { return spanish_names[letter_index(letter)]; }

bool parse_written_note(std::string_view text, WrittenNote& note) {
    if (text.size() != 2 || letters.find(text[0]) == std::string_view::npos || text[1] < '0' || text[1] > '8')
        return false;
    note.letter = text[0];
    note.octave = text[1] - '0';
    return true;
}

ReadingPiece parse_reading_piece(const nlohmann::json& data) {
    if (!data.is_object()) refuse("the piece's data is not an object");
    check_keys(data);
    ReadingPiece piece;

    const auto& clef = member(data, "clef");
    if (clef == "treble")
        piece.clef = Clef::treble;
    else if (clef == "bass")
        piece.clef = Clef::bass;
    else
        refuse("\"clef\" is neither \"treble\" nor \"bass\"");

    piece.number = whole_number(member(data, "number"), "\"number\"");
    const int pieces_in_clef = piece.clef == Clef::treble ? 30 : 20;
    if (piece.number < 1 || piece.number > pieces_in_clef)
        refuse("\"number\" " + std::to_string(piece.number) + " lies outside 1 to " + std::to_string(pieces_in_clef));

    const int targets = whole_number(member(data, "targets"), "\"targets\"");
    if (targets < 1) refuse("\"targets\" must be at least 1");

    const bool compact = data.contains("last_whole_beat") || data.contains("eighth_pairs");
    if (compact && data.contains("frames")) refuse("the arming list is given both as beats and as frames");
    if (compact)
        piece.arming_frames = compact_arming_list(data);
    else
        piece.arming_frames = whole_numbers(member(data, "frames"), "\"frames\"");
    check_arming_frames(piece.arming_frames);
    if (piece.arming_frames.size() != static_cast<std::size_t>(targets))
        refuse("the arming list holds " + std::to_string(piece.arming_frames.size()) + " targets, not " +
               std::to_string(targets));

    const auto& step = member(data, "step");
    if (!step.is_number()) refuse("\"step\" is not a number");
    const int hundredths = score_step_hundredths(targets);
    piece.score_step = step.get<double>();
    if (piece.score_step != hundredths / 100.0)
        refuse("\"step\" " + step.dump() + " is not 100 / " + std::to_string(targets) +
               " rounded up to the next hundredth (" + std::to_string(hundredths / 100) + "." +
               (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100) + ")");

    const auto& notes = member(data, "notes");
    if (!notes.is_array() || notes.size() != static_cast<std::size_t>(targets))
        refuse("\"notes\" does not give one written note per target");
    piece.notes.reserve(notes.size());
    for (const auto& n : notes) {
        WrittenNote note;
        if (!n.is_string() || !parse_written_note(n.get<std::string>(), note))
            refuse("written note " + n.dump() + " is not a natural note with its octave");
        const int s = note.staff_step(piece.clef);
        if (s < lowest_staff_step || s > highest_staff_step)
            refuse("written note " + n.dump() + " lies beyond two ledger lines of the staff");
        piece.notes.push_back(note);
    }
    return piece;
}

}  // namespace reading
