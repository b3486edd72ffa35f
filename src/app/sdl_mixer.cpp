#include "app/sdl_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

namespace app {

namespace {
constexpr std::size_t kMaxVoices = 32;
constexpr double kTau = 6.283185307179586;
}  // namespace

SdlMixer::SdlMixer(bool run_device) {
    voices_.reserve(kMaxVoices);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "piano-course: no audio (" << SDL_GetError() << "); the course runs silent\n";
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 256;  // about 5 ms of latency
    want.callback = &SdlMixer::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::cerr << "piano-course: no audio device (" << SDL_GetError() << "); the course runs silent\n";
        return;
    }
    rate_ = have.freq;
    fade_ = std::max(1, rate_ / 200);
    if (run_device) SDL_PauseAudioDevice(device_, 0);
}

SdlMixer::~SdlMixer() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::play(const platform::Tone& tone, platform::SoundOwner owner) {
    if (!device_ || tone.frequency_hz <= 0 || tone.seconds <= 0) return;
    SDL_LockAudioDevice(device_);
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest gives way
    Voice v;
    v.step = kTau * tone.frequency_hz / rate_;
    v.gain = static_cast<float>(std::clamp(tone.gain, 0.0, 1.0) * 0.25);
    v.remaining = std::max(fade_, static_cast<int>(tone.seconds * rate_));
    v.owner = owner;
    voices_.push_back(v);
    SDL_UnlockAudioDevice(device_);
}

void SdlMixer::stop_owned_by(platform::SoundOwner owner) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    for (auto& v : voices_)
        if (v.owner == owner && v.release < 0) v.release = fade_;
    SDL_UnlockAudioDevice(device_);
}

void SdlMixer::stop_all() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    for (auto& v : voices_)
        if (v.release < 0) v.release = fade_;
    SDL_UnlockAudioDevice(device_);
}

void SdlMixer::mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    for (auto& v : voices_) {
        for (int i = 0; i < frames; ++i) {
            if (v.release < 0 && v.remaining <= 0) v.release = fade_;
            if (v.release == 0) break;
            float env = 1.0f;
            if (v.age < fade_) env = static_cast<float>(v.age) / static_cast<float>(fade_);
            if (v.release > 0) {
                env = std::min(env, static_cast<float>(v.release) / static_cast<float>(fade_));
                --v.release;
            } else {
                --v.remaining;
            }
            out[i] += v.gain * env * static_cast<float>(std::sin(v.phase));
            v.phase += v.step;
            if (v.phase > kTau) v.phase -= kTau;
            ++v.age;
        }
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.release == 0; }),
                  voices_.end());
}

void SdlMixer::callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlMixer*>(self)->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace app
