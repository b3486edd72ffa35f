/*
 * Keeps the sample clock and turns scheduled notes into voice starts and releases at exact
 * samples. Other threads only queue requests; render applies them at the start of a buffer, then
 * cuts the buffer wherever a note begins or ends and lets the engine fill each span. A note waits,
 * sounds and is erased at its release, after which its fade belongs to the engine. The limiter
 * runs last, over the whole buffer.
 */
#include "app/synthesizer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// The limiter: a frame louder than the ceiling turns the gain down at once to bring it to
// the ceiling; the gain then comes back to 1 over a quarter of a second, so a loud chord is
// turned down as a whole rather than clipped.
constexpr float ceiling = 0.98f;
// The share of the remaining distance to 1 regained per sample. A quarter of a second covers about
// 63% of it, so a gain of 0.5 is back at about 0.82.
const float gain_recovery = static_cast<float>(1.0 - std::exp(-1.0 / (0.25 * Synthesizer::samples_per_second)));

// The longest a note is held: a day.
constexpr double longest_note_seconds = 24.0 * 3600.0;

NoteEvent within_range(NoteEvent note) {
    note.key = std::clamp(note.key, 0, 127);
    note.velocity = std::clamp(note.velocity, 1, 127);
    // The comparison also turns a NaN into 0, and the upper bound keeps the later conversion to
    // samples in range.
    note.seconds = note.seconds > 0 ? std::min(note.seconds, longest_note_seconds) : 0.0;
    return note;
}

}  // namespace

// Room for the notes of a busy screen, so that rendering does not allocate.
Synthesizer::Synthesizer() {
    requests_.reserve(256);
    taken_.reserve(256);
    notes_.reserve(256);
}

void Synthesizer::schedule(const NoteEvent& note) { push({Request::Kind::play, within_range(note)}); }

void Synthesizer::release_owned_by(platform::SoundOwner owner) {
    NoteEvent of_owner;
    of_owner.owner = owner;
    push({Request::Kind::release_owner, of_owner});
}

void Synthesizer::release_all() { push({Request::Kind::release_everyone, {}}); }

void Synthesizer::push(const Request& request) {
    {
        std::lock_guard lock(requests_mutex_);
        requests_.push_back(request);
    }
    // Notified after the lock is released, so the woken thread does not run straight into a held
    // mutex.
    request_pushed_.notify_one();
}

void Synthesizer::wait_for_request() {
    std::unique_lock lock(requests_mutex_);
    // The condition catches a request queued before the wait began and ignores spurious wake-ups.
    // The request stays queued for render to take.
    request_pushed_.wait(lock, [this] { return !requests_.empty() || never_wait_; });
}

void Synthesizer::stop_waiting() {
    {
        // Setting the flag under the mutex keeps it from slipping in between the waiter's check
        // and its sleep, which would lose the wake-up.
        std::lock_guard lock(requests_mutex_);
        never_wait_ = true;
    }
    request_pushed_.notify_one();
}

void Synthesizer::render(float* interleaved_stereo, int frames) {
    if (frames <= 0) return;
    {
        std::lock_guard lock(requests_mutex_);
        // taken_ was left empty by the last call, so the callers get back an empty queue with its
        // memory kept.
        taken_.swap(requests_);
    }
    // In the order they were pushed, so a note scheduled after a release is not caught by it.
    for (const auto& request : taken_) apply(request);
    taken_.clear();

    const std::uint64_t start = clock();
    if (!ready()) {
        std::fill(interleaved_stereo, interleaved_stereo + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    } else {
        int done = 0;
        while (done < frames) {
            const std::uint64_t now = start + static_cast<std::uint64_t>(done);
            start_and_release_due(now);
            // With 512 frames and a note due 100 samples in, the spans are 100 and 412.
            const std::uint64_t span = std::min<std::uint64_t>(static_cast<std::uint64_t>(frames - done),
                                                               next_change(now) - now);
            render_voices(interleaved_stereo + 2 * static_cast<std::ptrdiff_t>(done), static_cast<int>(span));
            done += static_cast<int>(span);
        }
        limit(interleaved_stereo, frames);
    }
    // The clock moves on even while the engine is not ready, so waiting notes fall due and start
    // once it is.
    clock_.store(start + static_cast<std::uint64_t>(frames), std::memory_order_release);
}

void Synthesizer::apply(const Request& request) {
    switch (request.kind) {
        case Request::Kind::play:
            notes_.push_back({request.note, 0, 0, false});
            break;
        case Request::Kind::release_owner:
            release_where(false, request.note.owner);
            break;
        case Request::Kind::release_everyone:
            release_where(true, 0);
            break;
    }
}

void Synthesizer::release_where(bool every_owner, platform::SoundOwner owner) {
    std::erase_if(notes_, [&](const Note& n) {
        if (!every_owner && n.event.owner != owner) return false;
        // A note still waiting was never given to the engine, so it is dropped without a note-off.
        if (n.sounding) release_voice(n.voice, n.event);
        return true;
    });
}

// Releases first, so a note that ends where another on the same key begins lets it sound.
void Synthesizer::start_and_release_due(std::uint64_t now) {
    std::erase_if(notes_, [&](const Note& n) {
        if (!n.sounding || n.release_at > now) return false;
        release_voice(n.voice, n.event);
        return true;
    });
    for (auto& n : notes_) {
        if (n.sounding || n.event.start_sample > now) continue;
        n.voice = next_voice_++;
        // On wrapping round the number skips 0, which the engines use for no voice.
        if (next_voice_ == 0) next_voice_ = 1;
        const auto held = static_cast<std::uint64_t>(std::llround(n.event.seconds * samples_per_second));
        // Counted from the actual start, so a late note keeps its full length: half a second is
        // 22050 samples. The minimum of one puts the release after the start even for a length of
        // 0.
        n.release_at = now + std::max<std::uint64_t>(held, 1);
        n.sounding = true;
        start_voice(n.voice, n.event);
    }
}

std::uint64_t Synthesizer::next_change(std::uint64_t now) const {
    std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
    for (const auto& n : notes_) next = std::min(next, n.sounding ? n.release_at : n.event.start_sample);
    // At least one sample ahead, so render's loop always advances. With no notes the result is the
    // largest value, and render cuts the span to the frames left.
    return std::max(next, now + 1);
}

void Synthesizer::limit(float* interleaved_stereo, int frames) {
    float gain = limiter_gain_;
    for (int i = 0; i < frames; ++i) {
        float& left = interleaved_stereo[2 * i];
        float& right = interleaved_stereo[2 * i + 1];
        // Recovery comes before the peak test, so the gain applied to a frame never lifts it over
        // the ceiling. A peak of 1.96 sets the gain to 0.5. Both channels share it, which keeps
        // their balance.
        gain += (1.0f - gain) * gain_recovery;
        const float peak = std::max(std::abs(left), std::abs(right));
        if (peak * gain > ceiling) gain = ceiling / peak;
        left *= gain;
        right *= gain;
    }
    // Carried into the next buffer, so the recovery continues without a jump.
    limiter_gain_ = gain;
}

}  // namespace app
