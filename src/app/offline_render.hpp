#pragma once
// Renders notes through a synthesizer into a buffer, away from any audio device: for a
// headless run's sound and for the tests.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/note_event.hpp"
#include "app/synthesizer.hpp"

namespace app {

// A sample of the render at which notes are released: those of one owner, as
// Synthesizer::release_owned_by does, or, with no owner, every note.
struct ReleasePoint {
    std::uint64_t sample = 0;
    std::optional<platform::SoundOwner> owner;
};

// Waits until the synthesizer is ready, then renders `seconds` from its clock as interleaved
// stereo. Start samples and release points are on the synthesizer's clock. Each note is
// handed to the synthesizer when the render reaches its start, as a live run would play it,
// so a release point reaches only the notes that started before it; where a release point
// and a note's start fall on the same sample the release comes first.
std::vector<float> render_offline(Synthesizer& synthesizer, std::vector<NoteEvent> notes,
                                  std::vector<ReleasePoint> releases, double seconds);

}  // namespace app
