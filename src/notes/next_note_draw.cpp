#include "notes/next_note_draw.hpp"

#include <algorithm>
#include <cmath>

#include "platform/assertion.hpp"
#include "platform/clip.hpp"
#include "platform/random.hpp"

namespace notes {

int next_note_frame(double r, int last_note_frame) {
    const double x = r * last_note_frame;
    double k = std::floor(x);
    if (x - k >= 0.5) k += 1;  // x - floor(x) is exact, so 2.5 goes to 3 and nothing below it does
    // A random source outside [0, 1) must still land on a note frame of the drill.
    if (!(k <= last_note_frame)) k = last_note_frame;
    return std::max(2, static_cast<int>(k));
}

void draw_next_note(platform::Clip& drawer, platform::Random& random, int last_note_frame) {
    auto* drill = dynamic_cast<platform::Clip*>(drawer.parent());
    if (!drill) return;
    const int frame = next_note_frame(random.next(), last_note_frame);
    PIANO_ASSERT(frame >= 2 && frame <= last_note_frame, "a drawn note frame lies inside the drill's layout");
    drill->go_to_and_stop(frame);
}

}  // namespace notes
