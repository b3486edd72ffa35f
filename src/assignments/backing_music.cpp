#include "assignments/backing_music.hpp"

#include <array>

#include "course/note_sounds.hpp"
#include "platform/assertion.hpp"

namespace assignments {

namespace {

namespace drum = course::drum;

// `count` hits of one drum from the bar's start, every `every` beats, those on a beat louder.
std::vector<DrumHit> pulse(double every, int count, int key, int loud, int soft, const char* name) {
    std::vector<DrumHit> hits;
    for (int i = 0; i < count; ++i) {
        const double beat = i * every;
        const bool on_beat = beat == static_cast<int>(beat);
        hits.push_back({beat, key, on_beat ? loud : soft, name});
    }
    return hits;
}

// The shuffle: each beat and its last triplet eighth.
std::vector<DrumHit> shuffle(int key, int loud, int soft, const char* name) {
    std::vector<DrumHit> hits;
    for (int beat = 0; beat < 4; ++beat) {
        hits.push_back({static_cast<double>(beat), key, loud, name});
        hits.push_back({beat + 2.0 / 3.0, key, soft, name});
    }
    return hits;
}

constexpr const char* kick = "bombo";
constexpr const char* snare = "caja";
constexpr const char* hat = "charles";
constexpr const char* open_hat = "charles abierto";
constexpr const char* foot_hat = "charles de pie";
constexpr const char* ride = "ride";
constexpr const char* bell = "cencerro";
constexpr const char* high_conga = "conga aguda";
constexpr const char* low_conga = "conga grave";

// Kick on one, three and the and of three, snare on the backbeat, eighths on the hi-hat;
// the bass drives eighths on the root; A, A, D, E.
BackingMusic rock() {
    BackingMusic m;
    m.straight.time = pulse(0.5, 8, drum::closed_hat, 55, 40, hat);
    m.straight.kit = {{0, drum::kick, 70, kick}, {1, drum::snare, 65, snare}, {2, drum::kick, 65, kick},
                      {2.5, drum::kick, 55, kick}, {3, drum::snare, 65, snare}};
    std::vector<BassNote> eighths;
    for (int i = 0; i < 8; ++i) eighths.push_back({i * 0.5, 0, 0.45});
    m.bass_lines = {eighths};
    m.bars = {{45}, {45}, {50}, {52}};
    m.phrase = {69, 72, 74, 76, 79, 76, 74, 72, 74};  // A minor pentatonic, up and back
    m.last_chord = {69, 76, 81};                          // A5
    return m;
}

// A shuffle at a slow walk (or straight eighths where the targets are straight), the bass
// walking root, third, fifth, sixth through the twelve bars in A.
BackingMusic blues() {
    BackingMusic m;
    m.swings = true;
    const std::vector<DrumHit> backbeat = {{0, drum::kick, 60, kick}, {1, drum::snare, 58, snare},
                                           {2, drum::kick, 60, kick}, {3, drum::snare, 58, snare}};
    m.straight.time = pulse(0.5, 8, drum::closed_hat, 52, 36, hat);
    m.straight.kit = backbeat;
    m.swung = DrumBar{shuffle(drum::closed_hat, 55, 38, hat), backbeat};
    m.bass_lines = {{{0, 0, 0.9}, {1, 4, 0.9}, {2, 7, 0.9}, {3, 9, 0.9}}};
    const int a = 45, d = 50, e = 52;
    m.bars = {{a}, {a}, {a}, {a}, {d}, {d}, {a}, {a}, {e}, {d}, {a}, {e}};
    m.phrase = {76, 79, 81, 79, 76, 75, 74, 72, 69};  // the A blues scale, down to the root
    m.last_chord = {69, 73, 76, 79};                     // A7
    return m;
}

// Sixteenths on the hi-hat opening on the and of four, a kick that pushes, ghost notes on
// the snare; the bass pops octaves and the seventh; E, E, A, E.
BackingMusic funk() {
    BackingMusic m;
    m.straight.time = pulse(0.25, 16, drum::closed_hat, 50, 30, hat);
    m.straight.time[14] = {3.5, drum::open_hat, 48, open_hat};
    m.straight.kit = {{0, drum::kick, 72, kick},   {0.75, drum::kick, 55, kick}, {1, drum::snare, 70, snare},
                      {1.75, drum::snare, 22, snare}, {2.25, drum::snare, 22, snare}, {2.5, drum::kick, 65, kick},
                      {3, drum::snare, 70, snare}};
    m.bass_lines = {{{0, 0, 0.45}, {0.75, 12, 0.2}, {1.5, 0, 0.2}, {1.75, 3, 0.2}, {2, 10, 0.4}, {2.75, 7, 0.2},
                     {3.25, 12, 0.2}, {3.5, 10, 0.2}}};
    m.bars = {{40}, {40}, {45}, {40}};
    m.phrase = {76, 79, 81, 83, 86, 83, 81, 79, 81};  // E minor pentatonic over E9
    m.last_chord = {64, 68, 74, 78};                     // E9
    return m;
}

// The bell on the beat and a conga tumbao, the bass drum on the and of two; the bass plays
// the tumbao, the fifth on the and of two and the next chord's root on four; Am, Dm, E, Am.
BackingMusic latin() {
    BackingMusic m;
    m.straight.time = pulse(1, 4, drum::cowbell, 42, 42, bell);
    m.straight.kit = {{1, drum::high_conga, 50, high_conga}, {1.5, drum::kick, 55, kick},
                      {2, drum::high_conga, 36, high_conga},   {3, drum::low_conga, 55, low_conga},
                      {3, drum::kick, 45, kick},               {3.5, drum::low_conga, 55, low_conga}};
    m.bass_lines = {{{1.5, 7, 1.4}, {3, 0, 1.4, true}}};
    m.bars = {{45}, {50}, {40}, {45}};
    m.phrase = {76, 72, 69, 71, 72, 74, 76, 80, 83};  // A harmonic minor, up to the leading tone
    m.last_chord = {69, 72, 76, 81};                     // Am
    return m;
}

// The ride's swing with the hi-hat's foot on two and four, a touch of snare and kick; the
// bass walks through G minor 7, C7, F, D7 with chromatic steps into each chord.
BackingMusic jazz() {
    BackingMusic m;
    m.swings = true;
    const std::vector<DrumHit> feet = {{1, drum::pedal_hat, 45, foot_hat}, {3, drum::pedal_hat, 45, foot_hat}};
    m.straight.time = pulse(0.5, 8, drum::ride, 50, 36, ride);
    m.straight.kit = feet;
    DrumBar swung;
    swung.time = {{0, drum::ride, 55, ride}, {1, drum::ride, 55, ride}, {1 + 2.0 / 3.0, drum::ride, 40, ride},
                  {2, drum::ride, 55, ride}, {3, drum::ride, 55, ride}, {3 + 2.0 / 3.0, drum::ride, 40, ride}};
    swung.kit = feet;
    swung.kit.push_back({0, drum::kick, 25, kick});
    swung.kit.push_back({3 + 2.0 / 3.0, drum::snare, 25, snare});
    m.swung = swung;
    const auto walk = [](int a, int b, int c, int d) {
        return std::vector<BassNote>{{0, a, 0.95}, {1, b, 0.95}, {2, c, 0.95}, {3, d, 0.95}};
    };
    m.bass_lines = {walk(0, 2, 3, 4), walk(0, -2, -5, -6), walk(0, 4, 7, 8)};
    m.bars = {{43, 0}, {48, 1}, {41, 2}, {50, 1}};
    m.phrase = {69, 72, 76, 74, 72, 69, 70, 67, 69};  // F major, round the third
    m.last_chord = {65, 69, 72, 76};                     // Fmaj7
    return m;
}

// Sixteenths on the hi-hat accented three, three and two, the kick between the beats; the
// bass moves through the minor chords of D dorian: Dm7, Em7, Am7, Em7.
BackingMusic fusion() {
    BackingMusic m;
    m.straight.time = pulse(0.25, 16, drum::closed_hat, 28, 28, hat);
    for (int accent : {0, 3, 6, 8, 11, 14}) m.straight.time[static_cast<std::size_t>(accent)].velocity = 48;
    m.straight.kit = {{0, drum::kick, 65, kick},    {0.75, drum::kick, 50, kick}, {1, drum::snare, 60, snare},
                      {1.75, drum::kick, 50, kick}, {2.25, drum::snare, 20, snare}, {2.5, drum::kick, 60, kick},
                      {3, drum::snare, 65, snare}};
    m.bass_lines = {{{0, 0, 0.45}, {0.75, 7, 0.2}, {1.5, 10, 0.4}, {2, 12, 0.2}, {2.5, 7, 0.4}, {3.25, 3, 0.2},
                     {3.5, 5, 0.4}}};
    m.bars = {{38}, {40}, {45}, {40}};
    m.phrase = {74, 77, 81, 84, 83, 81, 79, 76, 77};  // D dorian, up to the seventh and down
    m.last_chord = {62, 65, 69, 72, 76};                 // Dm9
    return m;
}

}  // namespace

namespace {

// Each style's backing, by the style table's row.
struct StyleBacking {
    course::Style style;
    BackingMusic (*compose)();
};
constexpr auto backings = std::to_array<StyleBacking>({
    {course::Style::rock, rock},
    {course::Style::blues, blues},
    {course::Style::funk, funk},
    {course::Style::latin, latin},
    {course::Style::jazz, jazz},
    {course::Style::fusion, fusion},
});
static_assert(course::one_row_per_style(backings), "one backing for each style, in the style table's order");

}  // namespace

const BackingMusic& backing_music(course::Style style) {
    static const auto composed = [] {
        std::array<BackingMusic, course::style_count> music;
        for (std::size_t i = 0; i < backings.size(); ++i) music[i] = backings[i].compose();
        return music;
    }();
    const auto row = static_cast<std::size_t>(style);
    PIANO_ASSERT(row < composed.size(), "a style is a row of the style table");
    return composed[row];
}

}  // namespace assignments
