/*
 * Turns a description into sounds that are asked for one frame at a time. The constructor fits a
 * beat grid to the arming frames and picks the style's music and drum bar; the queries change
 * nothing after that, so a frame can be asked for again or out of order. Backing and cues are
 * placed at fractional frame times, and each goes to the frame whose span, start included and end
 * excluded, holds it, so successive frames neither drop nor repeat a sound. Hits and misses have
 * no place on the grid.
 */
#include "assignments/assignment_sounds.hpp"

#include <algorithm>
#include <cmath>

#include "course/note_sounds.hpp"
#include "platform/clip.hpp"

namespace assignments {

namespace {

constexpr int low_floor_tom = 41;  // General MIDI
// The levels: a hit stands clearly over the backing (at least 3 dB over its first 400 ms,
// rendered through the SoundFont), a miss is no louder than a hit. The backing's drums play
// at this share of their written velocities.
constexpr double backing_share = 0.8;
constexpr int bass_velocity = 52;
constexpr int hit_velocity = 120;
constexpr int last_chord_velocity = 104;
constexpr int miss_velocity = 60;
constexpr double hit_seconds = 0.45;
constexpr double last_chord_seconds = 0.8;

// A written velocity of 22 gives 17.6, played as 18. The floor of 1 matters because MIDI takes a
// note-on at velocity 0 as a note-off.
platform::Sound backing_drum(const DrumHit& hit, double offset) {
    return course::drum_sound(hit.name, hit.key, std::max(1, static_cast<int>(std::lround(hit.velocity * backing_share))),
                              offset);
}

std::vector<int> frames_of(const AssignmentDescription& d) {
    std::vector<int> frames;
    for (const course::ScoredTarget& t : d.targets) frames.push_back(t.arming_frame);
    return frames;
}

// Blues on a grid of two steps a beat gets its straight bar, since triplet drums would rub against
// targets on the eighths.
const DrumBar& drums_for(const BackingMusic& music, const BeatGrid& grid) {
    return music.swings && music.swung && grid.holds_swing() ? *music.swung : music.straight;
}

platform::Sound bass_note(int key, double seconds, double offset_seconds) {
    return {course::pitch_name(key), platform::Instrument::bass, key, bass_velocity, seconds, offset_seconds};
}

}  // namespace

// The members are initialised in the order the class declares them, and `drums_` reads both
// `grid_` and `music_`, so it must stay declared after them.
AssignmentSounds::AssignmentSounds(const AssignmentDescription& d)
    : grid_(find_beat_grid(frames_of(d), backing_music(d.style).swings ? Feel::swung : Feel::straight)),
      music_(backing_music(d.style)), drums_(drums_for(music_, grid_)), start_frame_(d.start_frame),
      targets_(d.targets) {}

std::vector<platform::Sound> AssignmentSounds::backing_of_frame(int frame) const {
    std::vector<platform::Sound> out;
    if (frame < start_frame_) return out;
    const double bar_frames = 4.0 * grid_.frames_per_beat;
    // The two bars differ only when a bar line falls within the frame: with 48-frame bars from
    // 10.5, frame 58 touches bars 0 and 1. Rounding down, not towards zero, puts frames before the
    // first downbeat in bar -1.
    const int from = static_cast<int>(std::floor((frame - grid_.first_downbeat) / bar_frames));
    const int to = static_cast<int>(std::floor((frame + 1 - grid_.first_downbeat) / bar_frames));
    for (int bar = from; bar <= to; ++bar) add_bar(bar, frame, out);
    return out;
}

// The sounds of bar `bar` (counted from the first downbeat) that fall within `frame`.
void AssignmentSounds::add_bar(int bar, int frame, std::vector<platform::Sound>& out) const {
    const double bar_frames = 4.0 * grid_.frames_per_beat;
    const int first_bar = static_cast<int>(std::floor((start_frame_ - grid_.first_downbeat) / bar_frames));
    if (bar < first_bar) return;
    const auto at = [&](double beat, auto&& sound_at) {
        const double t = grid_.frame_of_beat(4.0 * bar + beat);
        // The start frame can fall in mid-bar, so the beats of that bar that lie before it are
        // dropped here.
        if (t >= frame && t < frame + 1 && t >= start_frame_) out.push_back(sound_at(platform::seconds_of_frames(t - frame)));
    };
    for (const DrumHit& hit : drums_.time)
        at(hit.beat, [&](double offset) { return backing_drum(hit, offset); });
    if (bar == first_bar) return;

    for (const DrumHit& hit : drums_.kit)
        at(hit.beat, [&](double offset) { return backing_drum(hit, offset); });
    const std::size_t count = music_.bars.size();
    // `bar` is above `first_bar` here, so the cast never sees a negative number. With `first_bar`
    // at -1 and a loop of four, bars 0 and 4 both play index 0.
    const std::size_t index = static_cast<std::size_t>(bar - first_bar - 1) % count;
    const BackingBar& here = music_.bars[index];
    // Wraps round, so an anticipation in the loop's last bar leads into its first chord.
    const BackingBar& next = music_.bars[(index + 1) % count];
    const double seconds_per_beat = platform::seconds_of_frames(grid_.frames_per_beat);
    for (const BassNote& note : music_.bass_lines[static_cast<std::size_t>(here.line)]) {
        const int key = (note.from_next_root ? next.root : here.root) + note.interval;
        at(note.beat, [&](double offset) { return bass_note(key, note.beats * seconds_per_beat, offset); });
    }
}

double AssignmentSounds::cue_time(const course::ScoredTarget& target) const {
    // With a grid point at 23.5, a target armed at frame 24 has its cue in frame 23, half a frame
    // in.
    return std::max(static_cast<double>(start_frame_), grid_.nearest_point(target.arming_frame));
}

std::vector<platform::Sound> AssignmentSounds::cues_of_frame(int frame) const {
    std::vector<platform::Sound> out;
    for (const course::ScoredTarget& target : targets_) {
        const double t = cue_time(target);
        if (t >= frame && t < frame + 1)
            out.push_back(course::drum_sound("aviso " + target.name, course::drum::claves, 100,
                                             platform::seconds_of_frames(t - frame)));
    }
    return out;
}

std::vector<platform::Sound> AssignmentSounds::hit(std::size_t order) const {
    std::vector<platform::Sound> notes;
    // A lone target gets the chord at once.
    if (order + 1 >= targets_.size()) {
        for (int key : music_.last_chord) notes.push_back(course::piano_note(key, last_chord_seconds, last_chord_velocity));
        return notes;
    }
    // Targets beyond the phrase repeat its last note: with nine notes, orders 8 and 9 both take
    // index 8. The phrase must not be empty, or the subtraction wraps round.
    const std::size_t at = std::min(order, music_.phrase.size() - 1);
    notes.push_back(course::piano_note(music_.phrase[at], hit_seconds, hit_velocity));
    return notes;
}

platform::Sound AssignmentSounds::miss() { return course::drum_sound("fallo", low_floor_tom, miss_velocity); }

}  // namespace assignments
