#include "assignments/beat_grid.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace assignments {

namespace {

struct Meter {
    int frames_per_beat;
    int steps_per_beat;
};

constexpr std::array<Meter, 6> straight_meters{{{12, 1}, {16, 1}, {16, 2}, {12, 2}, {16, 4}, {12, 4}}};
constexpr std::array<Meter, 6> swung_meters{{{12, 1}, {16, 1}, {16, 2}, {18, 3}, {16, 4}, {12, 4}}};

// How far the frames lie from a grid, in half frames (integers, so the comparison is exact).
struct Fit {
    int phase = 0;  // half frames
    int worst = 0;
    int total = 0;
    bool closer_than(const Fit& other) const noexcept {
        return worst != other.worst ? worst < other.worst : total < other.total;
    }
};

int floor_mod(int a, int m) noexcept { return ((a % m) + m) % m; }
int floor_div(int a, int m) noexcept { return (a - floor_mod(a, m)) / m; }

// The best phase of a grid of `step` frames for the frames.
Fit fit(const std::vector<int>& frames, int step) {
    const int span = 2 * step;
    Fit best;
    for (int phase = 0; phase < span; ++phase) {
        Fit here{phase, 0, 0};
        for (int frame : frames) {
            const int off = floor_mod(2 * frame - phase, span);
            const int error = std::min(off, span - off);
            here.worst = std::max(here.worst, error);
            here.total += error;
        }
        if (phase == 0 || here.closer_than(best)) best = here;
    }
    return best;
}

// Within a frame of the grid everywhere, and within half a frame on average.
bool holds(const Fit& f, std::size_t count) { return f.worst <= 2 && f.total <= static_cast<int>(count); }

// The index of the grid point nearest a frame.
int point_index(int frame, int phase, int step) {
    const int span = 2 * step;
    return floor_div(2 * frame - phase + step, span);
}

}  // namespace

double BeatGrid::nearest_point(int frame) const noexcept {
    const double k = std::round((frame - phase) / step());
    return phase + k * step();
}

BeatGrid find_beat_grid(const std::vector<int>& arming_frames, Feel feel) {
    const auto& meters = feel == Feel::swung ? swung_meters : straight_meters;
    Meter chosen = meters.front();
    Fit chosen_fit = fit(arming_frames, chosen.frames_per_beat / chosen.steps_per_beat);
    bool found = holds(chosen_fit, arming_frames.size());
    for (std::size_t i = 1; i < meters.size() && !found; ++i) {
        const Fit f = fit(arming_frames, meters[i].frames_per_beat / meters[i].steps_per_beat);
        if (holds(f, arming_frames.size())) {
            chosen = meters[i];
            chosen_fit = f;
            found = true;
        } else if (f.closer_than(chosen_fit)) {
            chosen = meters[i];
            chosen_fit = f;
        }
    }

    BeatGrid grid;
    grid.frames_per_beat = chosen.frames_per_beat;
    grid.steps_per_beat = chosen.steps_per_beat;
    grid.phase = chosen_fit.phase / 2.0;
    const int step = grid.step();
    const int n = grid.steps_per_beat;

    // The beats are the steps that hold the most targets; on a tie, those of the first target.
    std::vector<int> points;
    points.reserve(arming_frames.size());
    for (int frame : arming_frames) points.push_back(point_index(frame, chosen_fit.phase, step));
    const int first = points.empty() ? 0 : points.front();
    std::vector<int> on_step(static_cast<std::size_t>(n), 0);
    for (int k : points) ++on_step[static_cast<std::size_t>(floor_mod(k, n))];
    int beat_step = floor_mod(first, n);
    for (int r = 0; r < n; ++r)
        if (on_step[static_cast<std::size_t>(r)] > on_step[static_cast<std::size_t>(beat_step)]) beat_step = r;

    const int downbeat_point = beat_step + n * floor_div(first - beat_step, n);
    grid.first_downbeat = grid.phase + downbeat_point * step;
    return grid;
}

}  // namespace assignments
