#pragma once
// The window's sound mixer: synthesized tones mixed in SDL2's audio callback.
// Each voice fades in and out over a few milliseconds, so starts and stops never click.

#include <SDL.h>

#include <vector>

#include "platform/sound_mixer.hpp"

namespace app {

class SdlMixer : public platform::SoundMixer {
public:
    // Opens the default audio device; without one the mixer stays silent and says so once
    // on standard error. Tests that mix by hand keep the device paused.
    explicit SdlMixer(bool run_device = true);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool has_device() const noexcept { return device_ != 0; }

    void play(const platform::Tone& tone, platform::SoundOwner owner) override;
    void stop_owned_by(platform::SoundOwner owner) override;
    void stop_all() override;

    // Mixes `frames` mono samples into `out`; the audio callback calls this.
    void mix(float* out, int frames);
    int sample_rate() const noexcept { return rate_; }
    std::size_t voices() const noexcept { return voices_.size(); }

private:
    struct Voice {
        double phase = 0, step = 0;
        float gain = 0;
        int remaining = 0;  // samples before the release starts
        int age = 0;        // samples played, for the attack
        int release = -1;   // samples left of the release, -1 before it starts
        platform::SoundOwner owner = nullptr;
    };

    static void callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = 48000;
    int fade_ = 240;  // 5 ms at 48 kHz
    std::vector<Voice> voices_;
};

}  // namespace app
