#pragma once
// The window's sound mixer: the course's sounds as notes of the synthesizer (FluidSynth with
// the SoundFont, or the built-in sine engine), rendered in SDL2's audio callback with a small
// buffer, so a click is heard within a few milliseconds.
//
// Timing: the front end says when a frame begins and ends. Sounds played during a frame
// (the tick's frame scripts) start on the frame grid, frame after frame 1/24 s apart on the
// audio clock, plus their offsets, so a rhythm stays even whatever the tick's own jitter; the
// grid is set anew whenever it would fall behind the audio or run far ahead of it. Sounds
// played between frames (a click) start at once, plus their offsets.
//
// Asleep when silent: once nothing has sounded for a quarter of a second (no note waiting
// or sounding, every release died away), the audio callback waits for the synthesizer's
// next request instead of rendering silence, so SDL's audio thread sleeps and a still
// screen costs the processor nothing there. (SDL_PauseAudioDevice would not do: a paused
// SDL2 device still wakes for every buffer to write silence.) The next sound wakes it at
// once and starts in the first buffer it renders; the frame grid is set anew after a sleep,
// since the audio clock stood still meanwhile. While the callback sleeps it holds SDL's
// lock of the device, so nothing here locks or pauses the device then; closing it ends
// the wait first.

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "app/synthesizer.hpp"
#include "platform/sound_mixer.hpp"

namespace app {

class SdlMixer : public platform::SoundMixer {
public:
    // Opens the default audio device; without one the mixer stays silent and says so once
    // on standard error. Tests that render by hand keep the device paused.
    explicit SdlMixer(std::unique_ptr<Synthesizer> synthesizer, bool run_device = true);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool has_device() const noexcept { return device_ != 0; }
    Synthesizer& synthesizer() noexcept { return *synthesizer_; }

    void play(const platform::Sound& sound, platform::SoundOwner owner) override;
    void stop_owned_by(platform::SoundOwner owner) override;
    void stop_all() override;

    void begin_frame();
    void end_frame();
    // Where the frame being played lies on the audio clock (samples).
    double frame_start() const noexcept { return frame_start_; }

    // Whether the audio thread is asleep now, and how many times it has fallen asleep.
    bool asleep() const noexcept { return asleep_.load(std::memory_order_acquire); }
    long sleeps() const noexcept { return sleeps_.load(std::memory_order_acquire); }

    // The samples of the audio device's buffer: what a sound waits at most before it sounds.
    static constexpr int buffer_frames = 256;
    // How long the synthesizer stays silent before the audio thread falls asleep.
    static constexpr double sleep_after_seconds = 0.25;

private:
    static void callback(void* self, Uint8* stream, int bytes);

    std::unique_ptr<Synthesizer> synthesizer_;
    SDL_AudioDeviceID device_ = 0;
    bool in_frame_ = false;
    bool grid_set_ = false;
    double frame_start_ = 0;
    long sleeps_at_last_frame_ = 0;
    int silent_buffers_ = 0;  // the audio thread's
    std::atomic<bool> asleep_{false};
    std::atomic<long> sleeps_{0};
};

}  // namespace app
