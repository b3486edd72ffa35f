#include "lessons/measure_timing.hpp"

#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

const PartDescription& part_of(const LessonDescription& lesson, char part) {
    return part == 'a' ? lesson.part_a : lesson.part_c;
}

const std::vector<PieceMeasure>& measures_of(const LessonDescription& lesson, char part) {
    return part == 'a' ? lesson.piece.part_a : lesson.piece.part_c;
}

// Where a written beat of a measure sounds: swung eighths on their off-beat at 2/3 of the beat.
double sounding(Beats written, bool swing, const std::vector<PieceNote>& measure) {
    return played_start(written, swing, measure).value();
}

// Where the part's first measure lies on the grid of the others: one measure before the
// second's start, which may be a frame after the first measure's own start frame.
double grid_start_of_first(const PartDescription& p, int measure_length) {
    return p.measure_starts.size() > 1 ? p.measure_starts[1] - measure_length : p.measure_starts.front();
}

// The felt beats of a measure: the meter's beats, or its dotted quarters in 6/8 and 12/8.
int felt_beats(const Piece& piece) { return piece.beat_unit == 8 ? piece.beats_per_measure / 3 : piece.beats_per_measure; }

}  // namespace

int TimedNote::frame() const noexcept { return static_cast<int>(std::floor(start)) + 1; }

double TimedNote::offset_seconds() const noexcept { return platform::seconds_of_frames(start - std::floor(start)); }

std::vector<TimedMeasure> timed_measures(const LessonDescription& lesson, char part) {
    const PartDescription& p = part_of(lesson, part);
    const auto& measures = measures_of(lesson, part);
    const Piece& piece = lesson.piece;
    const double per_beat = static_cast<double>(lesson.measure_length) / piece.beats_per_measure;
    std::vector<TimedMeasure> out;
    for (std::size_t k = 0; k < measures.size() && k < p.measure_starts.size(); ++k) {
        TimedMeasure m;
        m.chords = measures[k].chords;
        m.frames = (k + 1 < p.measure_starts.size() ? p.measure_starts[k + 1] : p.loop_frame) - p.measure_starts[k];
        m.frames_per_beat = per_beat;
        m.beats = piece.beats_per_measure;
        // Measure 1 may start a frame before the grid: its notes keep to the grid.
        const double to_grid = k == 0 ? grid_start_of_first(p, lesson.measure_length) - p.measure_starts[0] : 0;
        for (const PieceNote& n : measures[k].notes) {
            TimedNote t;
            t.key = n.key;
            t.velocity = n.velocity;
            t.hand = n.hand;
            t.start = to_grid + sounding(n.start, piece.swing, measures[k].notes) * per_beat;
            const Beats written_end = n.start + n.length;
            t.end = to_grid + sounding(written_end, piece.swing, measures[k].notes) * per_beat;
            // A sound that lasts to the measure's end is held to the next measure's start.
            if (written_end == Beats(piece.beats_per_measure)) t.end = std::max(t.end, static_cast<double>(m.frames));
            t.end = std::min(t.end, static_cast<double>(m.frames));
            if (t.end <= t.start) t.end = t.start + 0.5;
            m.notes.push_back(t);
        }
        std::stable_sort(m.notes.begin(), m.notes.end(), [](const TimedNote& a, const TimedNote& b) { return a.start < b.start; });
        out.push_back(std::move(m));
    }
    return out;
}

std::vector<double> count_in_beats(const LessonDescription& lesson, char part) {
    const PartDescription& p = part_of(lesson, part);
    const int beats = felt_beats(lesson.piece);
    const double per_beat = static_cast<double>(lesson.measure_length) / beats;
    const double first = grid_start_of_first(p, lesson.measure_length);
    std::vector<double> out;
    for (int j = beats; j >= 1; --j) {
        const double at = first - j * per_beat;
        if (at >= p.part_start_frame) out.push_back(at);
    }
    return out;
}

std::pair<int, int> key_range(const Piece& piece) {
    int low = 127, high = 0;
    for (const auto* part : {&piece.part_a, &piece.part_c})
        for (const PieceMeasure& m : *part)
            for (const PieceNote& n : m.notes) {
                low = std::min(low, n.key);
                high = std::max(high, n.key);
            }
    if (low > high) return {60, 71};
    return {low, high};
}

}  // namespace lessons
