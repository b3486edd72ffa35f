#include "app/sdl_mixer.hpp"
#include "platform/clip.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace app {

namespace {

constexpr double samples_per_frame = Synthesizer::samples_per_second * platform::seconds_of_frames(1);
// How far ahead of the audio clock the frame grid lies: two buffers, so a sound scheduled
// on it is never already past when the callback renders.
constexpr double lead = 2.0 * SdlMixer::buffer_frames;
constexpr int silent_buffers_before_sleep =
    static_cast<int>(SdlMixer::sleep_after_seconds * Synthesizer::samples_per_second / SdlMixer::buffer_frames);

}  // namespace

SdlMixer::SdlMixer(std::unique_ptr<Synthesizer> synthesizer, bool run_device) : synthesizer_(std::move(synthesizer)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "piano-course: no audio (" << SDL_GetError() << "); the course runs silent\n";
        return;
    }
    SDL_AudioSpec want{};
    want.freq = Synthesizer::samples_per_second;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = buffer_frames;
    want.callback = &SdlMixer::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The synthesizer renders 44100 Hz stereo floats; SDL converts if the device wants else.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::cerr << "piano-course: no audio device (" << SDL_GetError() << "); the course runs silent\n";
        return;
    }
    if (run_device) SDL_PauseAudioDevice(device_, 0);
}

SdlMixer::~SdlMixer() {
    synthesizer_->stop_waiting();  // a sleeping callback would keep the device from closing
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::begin_frame() {
    const double now = static_cast<double>(synthesizer_->clock());
    const double next = frame_start_ + samples_per_frame;
    // The audio clock stands still while the device sleeps.
    const long sleeps = sleeps_.load(std::memory_order_acquire);
    const bool slept = asleep() || sleeps != sleeps_at_last_frame_;
    sleeps_at_last_frame_ = sleeps;
    // A grid behind the audio, or more than two frames ahead of it, is set anew.
    frame_start_ = !grid_set_ || slept || next < now + lead / 2 || next > now + lead + 2 * samples_per_frame ? now + lead
                                                                                                         : next;
    grid_set_ = true;
    in_frame_ = true;
}

void SdlMixer::end_frame() { in_frame_ = false; }

void SdlMixer::play(const platform::Sound& sound, platform::SoundOwner owner) {
    const double start = in_frame_ ? frame_start_ : static_cast<double>(synthesizer_->clock());
    synthesizer_->schedule(note_event(sound, owner, start + sound.offset_seconds * Synthesizer::samples_per_second));
}

void SdlMixer::stop_owned_by(platform::SoundOwner owner) { synthesizer_->release_owned_by(owner); }

void SdlMixer::stop_all() { synthesizer_->release_all(); }

void SdlMixer::callback(void* self, Uint8* stream, int bytes) {
    auto* mixer = static_cast<SdlMixer*>(self);
    Synthesizer& synthesizer = *mixer->synthesizer_;
    if (mixer->silent_buffers_ >= silent_buffers_before_sleep) {
        mixer->sleeps_.fetch_add(1, std::memory_order_acq_rel);
        mixer->asleep_.store(true, std::memory_order_release);
        synthesizer.wait_for_request();
        mixer->asleep_.store(false, std::memory_order_release);
    }
    synthesizer.render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    mixer->silent_buffers_ = synthesizer.silent() ? mixer->silent_buffers_ + 1 : 0;
}

}  // namespace app
