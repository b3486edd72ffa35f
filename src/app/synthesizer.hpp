#pragma once
// The course's synthesizer: notes scheduled on its own clock (samples rendered so far),
// rendered as interleaved stereo at 44100 Hz. A release (note-off) lets a note fade through
// its instrument's own release, never cuts it. A gain stage after the engine keeps every
// sample within [-1, 1] however many loud notes sound at once.
//
// Threads: schedule, release_owned_by and release_all may be called on one thread (the
// window's main thread) while render runs on another (SDL's audio thread). The first three
// only append a request to a queue under the one mutex; render swaps that queue out under
// the same mutex and does everything else without it, so neither side holds the lock for
// longer than a swap. clock() may be read on any thread. The engine's voice functions below
// run on the rendering thread only. Once the queues and the note table have grown to the
// course's needs, render allocates nothing. Whoever owns a synthesizer stops calling render
// (closes the audio device) before destroying it.
//
// Silence: the rendering thread may ask whether anything sounds or waits to (silent), and
// while nothing does it may wait for the next request instead of rendering silence
// (wait_for_request), so an audio thread sleeps while the course is quiet.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "app/note_event.hpp"

namespace app {

class Synthesizer {
public:
    static constexpr int samples_per_second = 44100;

    virtual ~Synthesizer() = default;
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // Plays the note from its start sample, or at once when that sample has already been
    // rendered; it is held for its seconds from when it starts, then released. Keys are kept
    // to 0..127 and velocities to 1..127.
    void schedule(const NoteEvent& note);
    // Note-off now for every sounding note of the owner; its notes still to start are dropped.
    void release_owned_by(platform::SoundOwner owner);
    // The same for every note.
    void release_all();

    // Renders `frames` frames (left, right) and advances the clock by as many.
    void render(float* interleaved_stereo, int frames);
    std::uint64_t clock() const noexcept { return clock_.load(std::memory_order_acquire); }

    // On the rendering thread: true when no note waits or sounds and the engine's voices
    // have died away, so what render gives is silence until the next request.
    bool silent() const { return notes_.empty() && !voices_sounding(); }
    // On the rendering thread: blocks until a request is pending (a note, a release) or
    // stop_waiting has been called; returns at once when one already is.
    void wait_for_request();
    // Ends the rendering thread's wait, now and from then on (before it is stopped).
    void stop_waiting();

    // Blocks until the engine can sound; false when it never will. Until then render gives
    // silence and notes wait: each starts once the engine is ready, held its full length.
    virtual bool wait_until_ready() { return true; }

protected:
    Synthesizer();

    // Whether the engine can sound yet.
    virtual bool ready() const { return true; }
    // Starts the note as voice `voice` (a number no other sounding note has).
    virtual void start_voice(std::uint32_t voice, const NoteEvent& note) = 0;
    // Note-off for a voice started before.
    virtual void release_voice(std::uint32_t voice, const NoteEvent& note) = 0;
    // Writes `frames` frames of every voice (overwrites the buffer).
    virtual void render_voices(float* interleaved_stereo, int frames) = 0;
    // Whether any voice still sounds (a released note's own release included).
    virtual bool voices_sounding() const = 0;

private:
    struct Request {
        enum class Kind { play, release_owner, release_everyone } kind;
        NoteEvent note;  // for a release of one owner only note.owner counts
    };
    struct Note {
        NoteEvent event;
        std::uint32_t voice = 0;
        std::uint64_t release_at = 0;  // once sounding
        bool sounding = false;
    };

    void push(const Request& request);
    void apply(const Request& request);
    void release_where(bool every_owner, platform::SoundOwner owner);
    void start_and_release_due(std::uint64_t now);
    std::uint64_t next_change(std::uint64_t now) const;
    void limit(float* interleaved_stereo, int frames);

    std::mutex requests_mutex_;
    std::condition_variable request_pushed_;
    std::vector<Request> requests_;  // guarded by requests_mutex_
    bool never_wait_ = false;        // guarded by requests_mutex_
    std::vector<Request> taken_;     // the rendering thread's
    std::vector<Note> notes_;        // the rendering thread's: waiting or sounding, in order of scheduling
    std::uint32_t next_voice_ = 1;
    float limiter_gain_ = 1;
    std::atomic<std::uint64_t> clock_{0};
};

}  // namespace app
