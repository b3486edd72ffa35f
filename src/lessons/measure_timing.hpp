#pragma once
// Where the notes of a lesson's piece fall on its timeline. Each part's measures lie on a
// regular grid of beats: a note at beat b of measure k sounds b beats of the part's usual
// measure length after the measure's start frame, whatever the measure starts the lesson
// gives (the last measure may be shorter or longer). The first measure may start a frame
// before the grid of the others: its start frame is still where it begins (its script runs
// there), but its notes and the count-in before it keep to the grid, so that every beat of
// the part lasts as long.
// A measure longer than usual holds its last sounds until the next measure starts. The
// fraction of a frame where a note falls becomes the offset of its sound.

#include <string>
#include <vector>

#include "lessons/lesson_description.hpp"
#include "platform/clip.hpp"

namespace lessons {


// A note of a measure as the lesson plays it, in frames from the measure's start frame.
struct TimedNote {
    int key = 60;
    int velocity = 90;
    Hand hand = Hand::right;
    double start = 0;  // after swing
    double end = 0;

    int frame() const noexcept;  // the measure's frame it starts on, 1 for its first
    double offset_seconds() const noexcept;
    double seconds() const noexcept { return platform::seconds_of_frames(end - start); }
};

struct TimedMeasure {
    std::vector<TimedNote> notes;
    std::vector<std::string> chords;  // one, or two for the halves
    int frames = 0;                   // from its start frame to the next measure's (or the loop frame)
    double frames_per_beat = 0;
    int beats = 0;                    // of the meter
};

// The measures of part A ('a') or part C ('c') with their notes.
std::vector<TimedMeasure> timed_measures(const LessonDescription& lesson, char part);

// The beats of the count-in before the part's first measure (where the grid puts it), as
// frames of the lesson's timeline (a fraction for a beat between frames), earliest first: up
// to one measure of the meter's felt beats (quarters; dotted quarters in 6/8 and 12/8), those
// that fall from the part's start frame on.
std::vector<double> count_in_beats(const LessonDescription& lesson, char part);

// The lowest and highest keys the piece plays.
std::pair<int, int> key_range(const Piece& piece);

}  // namespace lessons
