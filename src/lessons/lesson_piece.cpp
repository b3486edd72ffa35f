#include "lessons/lesson_piece.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace lessons {

namespace {

constexpr std::string_view qualities[] = {
    "",     "m",     "5",     "6",    "m6",   "6/9",  "add9", "madd9",   "sus2", "sus4", "7",    "7sus4",
    "9sus4", "maj7", "m7",    "mmaj7", "m7b5", "dim",  "dim7", "aug",     "7#5",  "7b5",  "9",    "m9",
    "maj9", "11",    "m11",   "13",   "m13",  "7#9",  "7b9",  "7#11",    "maj7#11", "7b13", "7alt",
};

struct Meter {
    std::string_view text;
    int beats;
    int unit;
};
constexpr Meter meters[] = {{"2/4", 2, 4}, {"3/4", 3, 4}, {"4/4", 4, 4}, {"6/8", 6, 8}, {"12/8", 12, 8}};

constexpr std::array<const char*, 4> piece_keys = {"meter", "swing", "part_a", "part_c"};
constexpr std::array<const char*, 3> measure_keys = {"chords", "right", "left"};

// Thrown inside the reader and turned into the reading's error line at its edge.
struct Refusal {
    std::string why;
};

[[noreturn]] void refuse(std::string why) { throw Refusal{std::move(why)}; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A run of 1 to 4 digits: keeps every sum and product of beats far inside 64 bits.
std::optional<std::int64_t> small_whole(std::string_view text) {
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), is_digit)) return std::nullopt;
    std::int64_t n = 0;
    for (char c : text) n = n * 10 + (c - '0');
    return n;
}

// "2", "1.5", "0.125", "2/3", "1+1/3"; nothing else.
std::optional<Beats> beats_number(std::string_view text) {
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        const auto whole = small_whole(text.substr(0, plus));
        const std::string_view rest = text.substr(plus + 1);
        const auto slash = rest.find('/');
        if (!whole || slash == std::string_view::npos) return std::nullopt;
        const auto a = small_whole(rest.substr(0, slash));
        const auto b = small_whole(rest.substr(slash + 1));
        if (!a || !b || *b == 0) return std::nullopt;
        return Beats(*whole) + Beats(*a, *b);
    }
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto a = small_whole(text.substr(0, slash));
        const auto b = small_whole(text.substr(slash + 1));
        if (!a || !b || *b == 0) return std::nullopt;
        return Beats(*a, *b);
    }
    if (const auto dot = text.find('.'); dot != std::string_view::npos) {
        const auto whole = small_whole(text.substr(0, dot));
        const std::string_view places = text.substr(dot + 1);
        const auto part = places.size() <= 3 ? small_whole(places) : std::nullopt;
        if (!whole || !part) return std::nullopt;
        std::int64_t scale = 1;
        for (std::size_t i = 0; i < places.size(); ++i) scale *= 10;
        return Beats(*whole) + Beats(*part, scale);
    }
    const auto whole = small_whole(text);
    if (!whole) return std::nullopt;
    return Beats(*whole);
}

// The pitch class of a note letter with an optional # or b, and how many characters it took.
std::optional<std::pair<int, std::size_t>> note_letter(std::string_view text) {
    static constexpr int classes[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int pc = classes[text[0] - 'A'];
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b'))
        return std::pair<int, std::size_t>{pc + (text[1] == '#' ? 1 : -1), 2};
    return std::pair<int, std::size_t>{pc, 1};
}

// "C4" is 60, "F#3" 54, "Bb2" 46, "Cb4" 59; the octave is one digit.
std::optional<int> pitch_key(std::string_view text) {
    const auto letter = note_letter(text);
    if (!letter || text.size() != letter->second + 1 || !is_digit(text.back())) return std::nullopt;
    return 12 * (text.back() - '0' + 1) + letter->first;
}

std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

std::string beats_text(Beats b) {
    if (b.denominator() == 1) return std::to_string(b.numerator());
    return std::to_string(b.numerator()) + "/" + std::to_string(b.denominator());
}

const char* part_word(char part) { return part == 'a' ? "part A" : "part C"; }

// What a part must fit: its measure count, its beats per measure, and the beats of its
// last measure that lie before the loop frame.
struct PartRule {
    char part;
    std::size_t measure_count;
    Beats last_measure_beats;
};

class Reader {
public:
    Reader(int beats_per_measure, bool swing) : measure_beats_(beats_per_measure), swing_(swing) {}

    std::vector<PieceMeasure> read_part(const nlohmann::json& measures, const PartRule& rule) const {
        const std::string part = part_word(rule.part);
        if (!measures.is_array()) refuse("piece " + part + " is not a list of measures");
        if (measures.size() != rule.measure_count)
            refuse("piece " + part + " has " + std::to_string(measures.size()) + " measures, not the lesson's " +
                   std::to_string(rule.measure_count));
        std::vector<PieceMeasure> out;
        bool right_plays = false;
        bool left_plays = false;
        for (std::size_t k = 0; k < measures.size(); ++k) {
            const bool last = k + 1 == measures.size();
            const std::string where = "piece " + part + " measure " + std::to_string(k + 1);
            out.push_back(read_measure(measures[k], where, last ? rule.last_measure_beats : Beats(measure_beats_)));
            for (const PieceNote& n : out.back().notes) (n.hand == Hand::right ? right_plays : left_plays) = true;
        }
        if (!right_plays) refuse("piece " + part + ": the right hand has no note");
        if (!left_plays) refuse("piece " + part + ": the left hand has no note");
        return out;
    }

private:
    PieceMeasure read_measure(const nlohmann::json& measure, const std::string& where, Beats sounding_beats) const {
        if (!measure.is_object()) refuse(where + " is not an object");
        for (const auto& item : measure.items())
            if (std::find(measure_keys.begin(), measure_keys.end(), item.key()) == measure_keys.end())
                refuse(where + " has an unknown key \"" + item.key() + "\"");
        PieceMeasure m;
        m.chords = read_chords(text_field(measure, "chords", where), where);
        read_hand(text_field(measure, "right", where), Hand::right, where + " right hand", sounding_beats, m.notes);
        read_hand(text_field(measure, "left", where), Hand::left, where + " left hand", sounding_beats, m.notes);
        return m;
    }

    static const std::string& text_field(const nlohmann::json& measure, const char* key, const std::string& where) {
        const auto it = measure.find(key);
        if (it == measure.end()) refuse(where + " has no \"" + key + "\"");
        if (!it->is_string()) refuse(where + " \"" + key + "\" is not a text");
        return it->get_ref<const std::string&>();
    }

    static std::vector<std::string> read_chords(const std::string& text, const std::string& where) {
        const auto symbols = split(text, ' ');
        if (symbols.size() > 2 || std::find(symbols.begin(), symbols.end(), "") != symbols.end())
            refuse(where + ": chords \"" + text + "\" are not one or two symbols joined by one space");
        std::vector<std::string> out;
        for (std::string_view s : symbols) {
            if (!is_chord_symbol(s))
                refuse(where + ": chord \"" + std::string(s) + "\" in \"" + text + "\" is not a chord symbol");
            out.emplace_back(s);
        }
        return out;
    }

    void read_hand(const std::string& text, Hand hand, const std::string& where, Beats sounding_beats,
                   std::vector<PieceNote>& notes) const {
        for (std::string_view token : split(text, ' ')) {
            if (token.empty()) continue;
            const std::string quoted = "\"" + std::string(token) + "\"";
            const auto fields = split(token, ':');
            if (fields.size() != 3 && fields.size() != 4)
                refuse(where + ": token " + quoted + " is not START:PITCHES:LENGTH or START:PITCHES:LENGTH:VELOCITY");
            const auto start = beats_number(fields[0]);
            if (!start) refuse(where + ": token " + quoted + " has no start in beats");
            const auto length = beats_number(fields[2]);
            if (!length) refuse(where + ": token " + quoted + " has no length in beats");
            int velocity = hand == Hand::right ? right_hand_velocity : left_hand_velocity;
            if (fields.size() == 4) {
                const auto v = small_whole(fields[3]);
                if (!v || *v < 1 || *v > 127) refuse(where + ": token " + quoted + " has a velocity outside 1 to 127");
                velocity = static_cast<int>(*v);
            }
            if (*length == Beats(0)) refuse(where + ": token " + quoted + " lasts no time");
            if (*start + *length > Beats(measure_beats_))
                refuse(where + ": token " + quoted + " ends after the measure's " + std::to_string(measure_beats_) +
                       " beats");
            if (played_start(*start, swing_) >= sounding_beats)
                refuse(where + ": token " + quoted + " starts at or after the loop frame, " +
                       beats_text(sounding_beats) + " beats into the last measure");
            for (std::string_view pitch : split(fields[1], '+')) {
                const auto key = pitch_key(pitch);
                if (!key) refuse(where + ": token " + quoted + " has no pitch \"" + std::string(pitch) + "\"");
                if (*key < lowest_piano_key || *key > highest_piano_key)
                    refuse(where + ": token " + quoted + " has pitch " + std::string(pitch) +
                           " outside the piano, A0 to C8");
                notes.push_back({*key, *start, *length, velocity, hand});
            }
        }
    }

    int measure_beats_;
    bool swing_;
};

Piece read_checked(const nlohmann::json& json, const PartFrames& part_a, const PartFrames& part_c) {
    if (!json.is_object()) refuse("piece is not an object");
    for (const auto& item : json.items())
        if (std::find(piece_keys.begin(), piece_keys.end(), item.key()) == piece_keys.end())
            refuse("piece has an unknown key \"" + item.key() + "\"");
    for (const char* key : piece_keys)
        if (!json.contains(key)) refuse(std::string("piece has no \"") + key + "\"");

    Piece piece;
    const nlohmann::json& meter = json.at("meter");
    const Meter* found = nullptr;
    if (meter.is_string())
        for (const Meter& m : meters)
            if (m.text == meter.get_ref<const std::string&>()) found = &m;
    if (!found) refuse("piece meter " + meter.dump() + " is not 2/4, 3/4, 4/4, 6/8 or 12/8");
    piece.beats_per_measure = found->beats;
    piece.beat_unit = found->unit;

    const nlohmann::json& swing = json.at("swing");
    if (!swing.is_boolean()) refuse("piece swing " + swing.dump() + " is not true or false");
    piece.swing = swing.get<bool>();
    if (piece.swing && piece.beat_unit != 4)
        refuse("piece swings in " + std::string(found->text) + ": swing is for meters of quarters");

    const auto rule = [&](char part, const PartFrames& frames) {
        if (frames.measure_length <= 0)
            refuse(std::string("piece ") + part_word(part) + ": the lesson's measures last no frames");
        return PartRule{part, frames.measure_count,
                        Beats(std::int64_t{frames.last_measure_frames} * piece.beats_per_measure, frames.measure_length)};
    };
    const Reader reader(piece.beats_per_measure, piece.swing);
    piece.part_a = reader.read_part(json.at("part_a"), rule('a', part_a));
    piece.part_c = reader.read_part(json.at("part_c"), rule('c', part_c));
    return piece;
}

}  // namespace

Beats::Beats(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) throw std::invalid_argument("a number of beats with denominator 0");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t g = std::gcd(numerator, denominator);
    numerator_ = numerator / g;
    denominator_ = denominator / g;
}

Beats operator+(Beats a, Beats b) {
    return Beats(a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_, a.denominator_ * b.denominator_);
}
Beats operator-(Beats a, Beats b) {
    return Beats(a.numerator_ * b.denominator_ - b.numerator_ * a.denominator_, a.denominator_ * b.denominator_);
}
Beats operator*(Beats a, Beats b) { return Beats(a.numerator_ * b.numerator_, a.denominator_ * b.denominator_); }
std::strong_ordering operator<=>(Beats a, Beats b) noexcept {
    return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
}

PieceReading read_piece(const nlohmann::json& piece, const PartFrames& part_a, const PartFrames& part_c) {
    try {
        return {read_checked(piece, part_a, part_c), {}};
    } catch (const Refusal& r) {
        return {std::nullopt, r.why};
    }
}

Beats played_start(Beats start, bool swing) {
    if (!swing) return start;
    const Beats whole(start.numerator() / start.denominator());
    return start - whole == Beats(1, 2) ? whole + Beats(2, 3) : start;
}

std::string pitch_name(int key) {
    static constexpr const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const int octave = (key >= 0 ? key / 12 : (key - 11) / 12) - 1;
    return names[((key % 12) + 12) % 12] + std::to_string(octave);
}

std::span<const std::string_view> chord_qualities() noexcept { return qualities; }

bool is_chord_symbol(std::string_view symbol) noexcept {
    const auto root = note_letter(symbol);
    if (!root) return false;
    std::string_view quality = symbol.substr(root->second);
    if (const auto slash = quality.rfind('/'); slash != std::string_view::npos) {
        const std::string_view bass = quality.substr(slash + 1);
        const auto letter = note_letter(bass);
        if (letter && letter->second == bass.size()) quality = quality.substr(0, slash);
    }
    return std::find(std::begin(qualities), std::end(qualities), quality) != std::end(qualities);
}

}  // namespace lessons
