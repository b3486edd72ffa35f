#pragma once
// The next-note draw: a note clip or error clip sends its drill to a note frame chosen
// at random, from 2 to the last note frame N of the drill's layout.

namespace platform {
class Clip;
class Random;
}  // namespace platform

namespace notes {

// The drawn frame for a uniform r in [0, 1): the whole number nearest to r * N (halves
// go up), and at least 2. Frame 2 comes with chance 5/(2N), frames 3 .. N-1 with 1/N
// each, frame N with 1/(2N).
int next_note_frame(double r, int last_note_frame);

// Sends the drawer's parent (its drill) to a drawn frame. A drawer without a parent, one
// that has left its drill or whose drill has been closed, does nothing and takes no
// random number.
void draw_next_note(platform::Clip& drawer, platform::Random& random, int last_note_frame);

}  // namespace notes
