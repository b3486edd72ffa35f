#pragma once
// What one assignment sounds, worked out from its description: the backing of its style at
// the beat its arming frames imply (see beat_grid.hpp), the cue of each target as it goes
// live, the note of each target when it is hit, and the low drum of a miss.
//
// The backing plays from the start frame on, bar after bar, the bars laid so that the first
// target falls in the first beat of one: the bar in which the run starts keeps time on the
// cymbals alone, and from the next bar on the whole kit and the bass play the style's loop
// of chords. A target's cue sounds on the point of the grid nearest its arming frame, which
// may lie in the frame before it (never before the start frame), so that the cues fall in
// time with the backing; the backing's player sounds them with the backing.

#include <cstddef>
#include <vector>

#include "assignments/assignment_description.hpp"
#include "assignments/backing_music.hpp"
#include "assignments/beat_grid.hpp"
#include "platform/sound_mixer.hpp"

namespace assignments {

class AssignmentSounds {
public:
    explicit AssignmentSounds(const AssignmentDescription& description);

    const BeatGrid& grid() const noexcept { return grid_; }
    const BackingMusic& music() const noexcept { return music_; }
    const DrumBar& drums() const noexcept { return drums_; }
    int start_frame() const noexcept { return start_frame_; }

    // The backing's sounds whose time falls within frame `frame`, each with the rest of the
    // frame before it as its offset; none before the start frame.
    std::vector<platform::Sound> backing_of_frame(int frame) const;

    // The cues whose time falls within frame `frame`, each with the rest of the frame before
    // it as its offset.
    std::vector<platform::Sound> cues_of_frame(int frame) const;
    // Where a target's cue sounds, in frames (fractional).
    double cue_time(const course::ScoredTarget& target) const;
    // The note of target number `order` in arming order when hit (the last target's is a chord).
    std::vector<platform::Sound> hit(std::size_t order) const;
    // The short low drum of a miss.
    static platform::Sound miss();

private:
    void add_bar(int bar, int frame, std::vector<platform::Sound>& out) const;

    BeatGrid grid_;
    const BackingMusic& music_;
    const DrumBar& drums_;
    int start_frame_;
    std::vector<course::ScoredTarget> targets_;
};

}  // namespace assignments
