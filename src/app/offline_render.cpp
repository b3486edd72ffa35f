#include "app/offline_render.hpp"

#include <algorithm>
#include <cmath>

namespace app {

std::vector<float> render_offline(Synthesizer& synthesizer, std::vector<NoteEvent> notes,
                                  std::vector<ReleasePoint> releases, double seconds) {
    synthesizer.wait_until_ready();
    const auto frames = static_cast<std::uint64_t>(std::llround((seconds > 0 ? seconds : 0.0) * Synthesizer::samples_per_second));
    std::vector<float> out(2 * frames);
    std::stable_sort(notes.begin(), notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.start_sample < b.start_sample; });
    std::stable_sort(releases.begin(), releases.end(),
                     [](const ReleasePoint& a, const ReleasePoint& b) { return a.sample < b.sample; });

    const std::uint64_t begin = synthesizer.clock();
    auto note = notes.begin();
    auto release = releases.begin();
    std::uint64_t done = 0;
    while (true) {
        const std::uint64_t now = begin + done;
        for (; release != releases.end() && release->sample <= now; ++release) {
            if (release->owner) synthesizer.release_owned_by(*release->owner);
            else synthesizer.release_all();
        }
        for (; note != notes.end() && note->start_sample <= now; ++note) synthesizer.schedule(*note);
        if (done == frames) break;
        std::uint64_t next = begin + frames;
        if (release != releases.end()) next = std::min(next, release->sample);
        if (note != notes.end()) next = std::min(next, note->start_sample);
        constexpr std::uint64_t longest_call = 4096;
        const std::uint64_t span = std::min(next - now, longest_call);
        synthesizer.render(out.data() + 2 * done, static_cast<int>(span));
        done += span;
    }
    return out;
}

}  // namespace app
