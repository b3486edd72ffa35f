/*
 * Plays queued notes and release points through a synthesizer and passes the sound on block by
 * block. Both queues stay sorted by sample, and render_until cuts its blocks at the next queued
 * event, so an event still ahead is handed over just as the synthesizer's clock reaches it. That
 * clock is the only position kept. render_offline wraps this for a list known beforehand.
 */
#include "app/offline_render.hpp"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr std::uint64_t longest_call = 4096;

}  // namespace

StreamingRender::StreamingRender(Synthesizer& synthesizer) : synthesizer_(synthesizer) {
    synthesizer_.wait_until_ready();
    block_.resize(2 * longest_call);
}

void StreamingRender::add(const NoteEvent& note) {
    const auto at = std::upper_bound(notes_.begin(), notes_.end(), note.start_sample,
                                     [](std::uint64_t s, const NoteEvent& n) { return s < n.start_sample; });
    notes_.insert(at, note);
}

void StreamingRender::add(const ReleasePoint& release) {
    const auto at = std::upper_bound(releases_.begin(), releases_.end(), release.sample,
                                     [](std::uint64_t s, const ReleasePoint& r) { return s < r.sample; });
    releases_.insert(at, release);
}

void StreamingRender::render_until(std::uint64_t end, const std::function<void(std::span<const float>)>& out) {
    while (true) {
        const std::uint64_t now = synthesizer_.clock();
        for (; !releases_.empty() && releases_.front().sample <= now; releases_.pop_front()) {
            // Tests whether an owner is present, not its value: owner 0 still releases only that
            // owner's notes.
            if (releases_.front().owner) synthesizer_.release_owned_by(*releases_.front().owner);
            else synthesizer_.release_all();
        }
        for (; !notes_.empty() && notes_.front().start_sample <= now; notes_.pop_front())
            synthesizer_.schedule(notes_.front());
        // Checked after both queues, so events lying exactly on the end sample are still handed
        // over.
        if (now >= end) return;
        std::uint64_t next = end;
        if (!releases_.empty()) next = std::min(next, releases_.front().sample);
        if (!notes_.empty()) next = std::min(next, notes_.front().start_sample);
        // Events up to now have left the queues, so the span is at least 1. From 0 to 10000 with a
        // note at 5000, the blocks are 4096, 904, 4096 and 904 frames.
        const std::uint64_t span = std::min(next - now, longest_call);
        synthesizer_.render(block_.data(), static_cast<int>(span));
        // The span points into block_, which the next round overwrites, so out must copy what it
        // keeps.
        out(std::span<const float>(block_.data(), 2 * span));
    }
}

std::vector<float> render_offline(Synthesizer& synthesizer, std::vector<NoteEvent> notes,
                                  std::vector<ReleasePoint> releases, double seconds) {
    StreamingRender render(synthesizer);
    // Note and release samples are absolute on this clock, which need not stand at 0; only the
    // length counts from here.
    const std::uint64_t begin = synthesizer.clock();
    const auto frames = static_cast<std::uint64_t>(std::llround((seconds > 0 ? seconds : 0.0) * Synthesizer::samples_per_second));
    for (const NoteEvent& note : notes) render.add(note);
    for (const ReleasePoint& release : releases) render.add(release);
    std::vector<float> out;
    out.reserve(2 * frames);
    render.render_until(begin + frames, [&out](std::span<const float> block) { out.insert(out.end(), block.begin(), block.end()); });
    return out;
}

}  // namespace app
