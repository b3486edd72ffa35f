#pragma once
// The beat that an assignment's arming frames imply, so that its backing can play in time
// with its targets.
//
// The targets of most assignments are armed on a regular grid of frames: every 48 frames,
// on a grid of 6 frames, of 4 frames. The grid is looked for among these meters, in this
// order (frames a beat at 24 frames a second; steps a beat: the grid the targets lie on):
//   12 frames (120 a minute) on the beat; 16 frames (90 a minute) on the beat; 16 on
//   eighths; eighths of a 12-frame beat (triplet eighths of an 18-frame beat, 80 a minute,
//   in the swung styles); 16 on sixteenths; 12 on sixteenths.
// The first that holds every arming frame within one frame of a point of its grid, and
// within half a frame on average, is the beat; where none does, the meter whose grid comes
// closest. The grid may lie half a frame off the frames' own grid. The bar (four beats)
// begins on the beat that holds the first target.

#include <vector>

namespace assignments {

// Straight styles divide a beat in two or four; swung styles (blues, jazz) in three.
enum class Feel { straight, swung };

struct BeatGrid {
    int frames_per_beat = 12;
    int steps_per_beat = 2;
    double phase = 0;           // the grid's points are phase + k * step(), in frames
    double first_downbeat = 0;  // the first beat of the bar that holds the first target

    int step() const noexcept { return frames_per_beat / steps_per_beat; }
    // The frame (fractional) of a beat counted from the first downbeat; negative beats lie
    // before it.
    double frame_of_beat(double beats) const noexcept { return first_downbeat + beats * frames_per_beat; }
    // The grid point nearest a frame.
    double nearest_point(int frame) const noexcept;
    // Whether the backing may swing: the targets lie on the beats or on triplet eighths.
    bool holds_swing() const noexcept { return steps_per_beat == 1 || steps_per_beat == 3; }
};

// The grid of a list of arming frames (in frame order, at least one).
BeatGrid find_beat_grid(const std::vector<int>& arming_frames, Feel feel);

}  // namespace assignments
