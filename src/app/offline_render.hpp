#pragma once
// Renders notes through a synthesizer away from any audio device: for a headless run's sound
// and for the tests. A note is handed to the synthesizer when the render reaches its start,
// as a live run would play it, so a release point reaches only the notes that started
// before it; where a release point and a note's start fall on the same sample the release
// comes first.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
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

// The render of a sound whose notes come while it goes on: only the notes and release
// points still ahead of the render are kept, so memory follows what is pending, never the
// sound's length. Samples are on the synthesizer's clock.
class StreamingRender {
public:
    // Blocks until the synthesizer is ready.
    explicit StreamingRender(Synthesizer& synthesizer);

    // Each lies at or after the sample rendered so far; those before it count from there.
    void add(const NoteEvent& note);
    void add(const ReleasePoint& release);

    // Renders up to `sample` on the synthesizer's clock, handing the sound to `out` in blocks
    // of interleaved stereo.
    void render_until(std::uint64_t sample, const std::function<void(std::span<const float>)>& out);
    std::uint64_t rendered_until() const noexcept { return synthesizer_.clock(); }

private:
    Synthesizer& synthesizer_;
    std::deque<NoteEvent> notes_;        // by start, in the order they came
    std::deque<ReleasePoint> releases_;  // by sample, in the order they came
    std::vector<float> block_;
};

// Renders `seconds` from the synthesizer's clock as interleaved stereo, with the notes and
// release points given.
std::vector<float> render_offline(Synthesizer& synthesizer, std::vector<NoteEvent> notes,
                                  std::vector<ReleasePoint> releases, double seconds);

}  // namespace app
