/*
 * Parses the written music of a lesson into timed notes and chord symbols, with exact fractions
 * for time. read_piece settles the meter and swing first, because the Reader needs them to check
 * each measure, and turns each part's frames into beats. The Reader splits each hand's text into
 * tokens, checks them, then checks the whole measure once both hands are in. played_start gives
 * the moment a note sounds under swing, and the checks here use it so that they judge sounding
 * times and not written ones.
 */
#include "lessons/lesson_piece.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "course/note_sounds.hpp"

namespace lessons {

namespace {

// The empty entry lets a bare root such as "C" pass. "6/9" holds a slash of its own, which
// is_chord_symbol must not take for a bass note.
constexpr std::string_view qualities[] = {
    "",     "m",     "5",     "6",    "m6",   "6/9",  "add9", "madd9",   "sus2", "sus4", "7",    "7sus4",
    "9sus4", "maj7", "m7",    "mmaj7", "m7b5", "dim",  "dim7", "aug",     "7#5",  "7b5",  "9",    "m9",
    "maj9", "11",    "m11",   "13",   "m13",  "7#9",  "7b9",  "7#11",    "maj7#11", "7b13", "7alt",
};

// Starts and lengths count beats of this unit, so a 6/8 measure holds 6 beats of an eighth each,
// not 2 dotted quarters.
struct Meter {
    std::string_view text;
    int beats;
    int unit;
};
constexpr Meter meters[] = {{"2/4", 2, 4}, {"3/4", 3, 4}, {"4/4", 4, 4}, {"6/8", 6, 8}, {"12/8", 12, 8}};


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
    // The plus form is tested first because its rest also holds a slash. It takes a whole number
    // and a fraction, so "1+1/3" is 4/3 while "1+2" and "1+0.5" are refused.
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
        // The scale follows the number of digits written, so leading zeros count: "0.125" is
        // 125/1000, reduced to 1/8, and "0.05" is 5/100. Both sides of the dot need a digit, so
        // ".5" and "1." are refused.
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
    // The result is not wrapped into 0 to 11: Cb gives -1 and B# gives 12. pitch_key relies on
    // this to cross the octave, so that Cb4 is 60 - 1 = 59 and B#3 is 48 + 12 = 60.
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

// Returns at least one piece: empty text gives one empty view, and neighbouring separators give
// empty views between them. The views point into `text`, which must outlive them.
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

// Far beyond any piece a hand can play, and still cheap for the player, which goes through
// a measure's notes on every frame: the most notes one hand strikes in a measure, and the
// most sounds that start on one frame (every key of the piano at once).
constexpr std::size_t most_notes_per_hand = 128;
constexpr std::size_t most_sounds_per_frame = 88;

// What a part must fit: its measure count, the beats of its last measure that lie before
// the loop frame, and the frames of a beat.
struct PartRule {
    std::size_t measure_count;
    Beats last_measure_beats;
    Beats frames_per_beat;
};

class Reader {
public:
    Reader(int beats_per_measure, bool swing) : measure_beats_(beats_per_measure), swing_(swing) {}

    std::vector<PieceMeasure> read_part(const course::DataList& measures, const PartRule& rule) const {
        std::vector<PieceMeasure> out;
        bool right_plays = false;
        bool left_plays = false;
        for (std::size_t k = 0; k < measures.size(); ++k) {
            const bool last = k + 1 == measures.size();
            // Only the last measure is cut by the loop frame; the others sound for their full
            // beats.
            out.push_back(read_measure(measures.object(k), last ? rule.last_measure_beats : Beats(measure_beats_),
                                       rule.frames_per_beat));
            // Each hand needs a note somewhere in the part, not in each measure, so the flags
            // gather over all measures and are tested after the loop.
            for (const PieceNote& n : out.back().notes) (n.hand == Hand::right ? right_plays : left_plays) = true;
        }
        if (!right_plays) measures.refuse("the right hand has no note");
        if (!left_plays) measures.refuse("the left hand has no note");
        return out;
    }

private:
    // A token's text beside each of its notes, to name it when the measure is checked whole.
    struct Written {
        const char* key;
        std::string token;
    };

    PieceMeasure read_measure(const course::DataObject& measure, Beats sounding_beats, Beats frames_per_beat) const {
        PieceMeasure m;
        m.chords = read_chords(measure);
        // Runs parallel to m.notes: read_hand pushes to both together, so written[i] is the token
        // of m.notes[i] across both hands. Adding, removing or sorting notes in one alone would
        // make the messages name the wrong token.
        std::vector<Written> written;
        read_hand(measure, "right", Hand::right, m.notes, written);
        read_hand(measure, "left", Hand::left, m.notes, written);
        // Where a note sounds depends on the whole measure (swing keeps a beat of sixteenths
        // straight), so the loop frame is checked once both hands are read.
        for (std::size_t i = 0; i < m.notes.size(); ++i)
            if (played_start(m.notes[i].start, swing_, m.notes) >= sounding_beats)
                measure.refuse(written[i].key, "token \"" + written[i].token + "\" starts at or after the loop frame, " +
                                                   beats_text(sounding_beats) + " beats into the last measure");
        measure.refuse_unread();
        // The frame of the measure each note starts on.
        std::map<std::int64_t, std::size_t> starting;
        for (const PieceNote& n : m.notes) {
            const Beats at = played_start(n.start, swing_, m.notes) * frames_per_beat;
            // Integer division drops the fraction, which gives the frame since starts are not
            // negative. At 32/3 frames a beat, beat 1 falls at 10 2/3 and counts on frame 10. Both
            // hands share the count, and notes with different starts can meet on one frame.
            const std::size_t count = ++starting[at.numerator() / at.denominator()];
            if (count > most_sounds_per_frame)
                course::refuse(measure.key(), "starts more than " + std::to_string(most_sounds_per_frame) +
                                                  " sounds on one frame (at beat " + beats_text(n.start) + ")");
        }
        return m;
    }

    static std::vector<std::string> read_chords(const course::DataObject& measure) {
        const std::string text = measure.any_text("chords");
        // Empty text splits into one empty symbol and a double space leaves an empty one between,
        // so both are refused below, and a measure ends up with one or two chords.
        const auto symbols = split(text, ' ');
        if (symbols.size() > 2 || std::find(symbols.begin(), symbols.end(), "") != symbols.end())
            measure.refuse("chords", "\"" + text + "\" are not one or two symbols joined by one space");
        std::vector<std::string> out;
        for (std::string_view s : symbols) {
            if (!is_chord_symbol(s))
                measure.refuse("chords", "\"" + std::string(s) + "\" in \"" + text + "\" is not a chord symbol");
            out.emplace_back(s);
        }
        return out;
    }

    void read_hand(const course::DataObject& measure, const char* key, Hand hand, std::vector<PieceNote>& notes,
                   std::vector<Written>& written) const {
        const std::string text = measure.any_text(key);
        // Kept under another name because the pitch loop below declares its own `key`, the piano
        // key, which hides the parameter.
        const char* hand_key = key;
        const auto refuse = [&](const std::string& why) { measure.refuse(key, why); };
        const std::size_t before = notes.size();
        for (std::string_view token : split(text, ' ')) {
            // Extra spaces are allowed here, unlike in the chords, and empty text means the hand
            // rests for the measure.
            if (token.empty()) continue;
            const std::string quoted = "\"" + std::string(token) + "\"";
            const auto fields = split(token, ':');
            if (fields.size() != 3 && fields.size() != 4)
                refuse("token " + quoted + " is not START:PITCHES:LENGTH or START:PITCHES:LENGTH:VELOCITY");
            const auto start = beats_number(fields[0]);
            if (!start) refuse("token " + quoted + " has no start in beats");
            const auto length = beats_number(fields[2]);
            if (!length) refuse("token " + quoted + " has no length in beats");
            int velocity = hand == Hand::right ? right_hand_velocity : left_hand_velocity;
            if (fields.size() == 4) {
                const auto v = small_whole(fields[3]);
                if (!v || *v < 1 || *v > 127) refuse("token " + quoted + " has a velocity outside 1 to 127");
                velocity = static_cast<int>(*v);
            }
            if (*length == Beats(0)) refuse("token " + quoted + " lasts no time");
            // A note may end on the barline but not cross it: in 4/4 a start of 3.5 with length
            // 0.5 passes and with length 1 is refused. As the length is above 0, each start also
            // lies before the measure's end.
            if (*start + *length > Beats(measure_beats_))
                refuse("token " + quoted + " ends after the measure's " + std::to_string(measure_beats_) +
                       " beats");
            for (std::string_view pitch : split(fields[1], '+')) {
                const auto key = pitch_key(pitch);
                if (!key) refuse("token " + quoted + " has no pitch \"" + std::string(pitch) + "\"");
                if (*key < course::lowest_piano_key || *key > course::highest_piano_key)
                    refuse("token " + quoted + " has pitch " + std::string(pitch) +
                           " outside the piano, A0 to C8");
                // Each pitch of a token becomes its own note, so "0:C4+E4+G4:1" adds three notes
                // with the same start, length and velocity.
                notes.push_back({*key, *start, *length, velocity, hand});
                written.push_back({hand_key, std::string(token)});
                // `notes` already holds the right hand when the left is read, so the limit counts
                // from `before`.
                if (notes.size() - before > most_notes_per_hand)
                    refuse("holds more than the " + std::to_string(most_notes_per_hand) +
                           " notes a hand may play in a measure");
            }
        }
    }

    int measure_beats_;
    bool swing_;
};

}  // namespace

Piece read_piece(const course::DataObject& data, const PartFrames& part_a, const PartFrames& part_c) {
    Piece piece;
    const std::string meter = data.text("meter");
    const Meter* found = nullptr;
    for (const Meter& m : meters)
        if (m.text == meter) found = &m;
    if (!found) data.refuse("meter", "\"" + meter + "\" is not 2/4, 3/4, 4/4, 6/8 or 12/8");
    piece.beats_per_measure = found->beats;
    piece.beat_unit = found->unit;

    piece.swing = data.flag("swing");
    // Swing moves the half of a beat, which is an eighth only when the beat is a quarter.
    if (piece.swing && piece.beat_unit != 4)
        data.refuse("swing", "swing is for meters of quarters, not " + std::string(found->text));

    const auto rule = [&](const char* key, const PartFrames& frames) {
        // Tested before the length serves as a denominator, so bad input is refused under the
        // part's key and does not reach the invalid_argument thrown by Beats.
        if (frames.measure_length <= 0) data.refuse(key, "the lesson's measures last no frames");
        // The second value is the last measure's frames in beats: 47 frames of a 48-frame measure
        // in 4/4 give 47 * 4 / 48 = 47/12 beats, so a note at 3.5 fits and one at 3+11/12 does
        // not. The third is 48 / 4 = 12 frames a beat. The first product is taken in 64 bits.
        return PartRule{frames.measure_count,
                        Beats(std::int64_t{frames.last_measure_frames} * piece.beats_per_measure, frames.measure_length),
                        Beats(frames.measure_length, piece.beats_per_measure)};
    };
    const Reader reader(piece.beats_per_measure, piece.swing);
    // Equal lower and upper bounds make the list hold exactly one entry for each measure of the
    // part.
    piece.part_a = reader.read_part(data.list("part_a", part_a.measure_count, part_a.measure_count), rule("part_a", part_a));
    piece.part_c = reader.read_part(data.list("part_c", part_c.measure_count, part_c.measure_count), rule("part_c", part_c));
    data.refuse_unread();
    return piece;
}

// Keeps each value in lowest terms with a positive denominator: 6/-4 becomes -3/2 and 0/5 becomes
// 0/1. beats_text, the comparison and the whole-beat division in played_start depend on this form.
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

// The products are formed before the constructor reduces them, so operands must stay small;
// small_whole's limit of four digits sees to that for parsed numbers.
Beats operator+(Beats a, Beats b) {
    return Beats(a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_, a.denominator_ * b.denominator_);
}
Beats operator-(Beats a, Beats b) {
    return Beats(a.numerator_ * b.denominator_ - b.numerator_ * a.denominator_, a.denominator_ * b.denominator_);
}
Beats operator*(Beats a, Beats b) { return Beats(a.numerator_ * b.numerator_, a.denominator_ * b.denominator_); }
std::strong_ordering operator<=>(Beats a, Beats b) noexcept {
    // Cross-multiplying keeps the order only because denominators are positive.
    return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
}

// Moves a note written exactly halfway through a beat to two thirds of it: 3/2 sounds at 1 + 2/3 =
// 5/3. Other positions stay as written. If a note in `measure` starts at a quarter or three
// quarters of the same beat, as at 1.25, the half stays at 3/2, so the vector must hold the notes
// of both hands.
Beats played_start(Beats start, bool swing, const std::vector<PieceNote>& measure) {
    if (!swing) return start;
    // Integer division gives the beat the note lies in, which holds for starts of 0 or more.
    const Beats whole(start.numerator() / start.denominator());
    if (start - whole != Beats(1, 2)) return start;
    const bool sixteenths = std::any_of(measure.begin(), measure.end(), [&](const PieceNote& n) {
        return n.start - whole == Beats(1, 4) || n.start - whole == Beats(3, 4);
    });
    return sixteenths ? start : whole + Beats(2, 3);
}

std::span<const std::string_view> chord_qualities() noexcept { return qualities; }

bool is_chord_symbol(std::string_view symbol) noexcept {
    const auto root = note_letter(symbol);
    if (!root) return false;
    std::string_view quality = symbol.substr(root->second);
    // Only a last slash followed by a complete note letter is cut off as a bass. "D/F#" leaves the
    // empty quality and "C6/9/E" leaves "6/9", while "C6/9" keeps its slash because 9 is no note.
    // "C/" keeps it too and then fails the lookup.
    if (const auto slash = quality.rfind('/'); slash != std::string_view::npos) {
        const std::string_view bass = quality.substr(slash + 1);
        const auto letter = note_letter(bass);
        if (letter && letter->second == bass.size()) quality = quality.substr(0, slash);
    }
    return std::find(std::begin(qualities), std::end(qualities), quality) != std::end(qualities);
}

}  // namespace lessons
