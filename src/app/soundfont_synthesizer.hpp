#pragma once
// The course's synthesizer on FluidSynth with a General MIDI SoundFont: piano on MIDI
// channel 1, bass on channel 2, drums on channel 10. The SoundFont loads on a worker thread,
// with FluidSynth's dynamic sample loading, and the three programs are selected there too,
// so only their samples are read into memory and constructing the synthesizer costs no more
// than starting a thread. Notes scheduled meanwhile wait and play once it is ready (see
// Synthesizer). There is no FluidSynth audio driver: render writes through
// fluid_synth_write_float. No reverb or chorus: the course plays single notes and short
// lines that read more clearly dry, and their tails would blur a drill's answer. FluidSynth
// writes nothing on standard error. A SoundFont FluidSynth refuses is said in one line on
// the diagnostics stream, and the notes then play on the built-in sine voices, never silent.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/sine_synthesizer.hpp"
#include "app/synthesizer.hpp"

extern "C" {
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
}

namespace app {

class SoundfontSynthesizer : public Synthesizer {
public:
    // Starts loading the SoundFont at `soundfont` on a worker thread; a failure is said on
    // `diagnostics` (which must outlive the load) by sine_fallback_line.
    explicit SoundfontSynthesizer(std::filesystem::path soundfont, std::ostream& diagnostics = std::cerr);
    ~SoundfontSynthesizer() override;

    // Blocks until the SoundFont is loaded and its programs selected, or has failed to and
    // the sine voices play instead: either way the engine sounds from then on.
    bool wait_until_ready() override;
    // Why loading failed, once it has; empty while it loads and once it is ready.
    std::string failure() const;

    // FluidSynth's own default SoundFont (its setting synth.default-soundfont), or "" when
    // it has none.
    static std::string fluidsynth_default();

    // The one line that says a SoundFont cannot be used and why, and what plays instead.
    static std::string sine_fallback_line(const std::filesystem::path& soundfont, const std::string& why);

    // Why a file cannot be the course's SoundFont, checked on the spot from its first
    // twelve bytes and its size: missing, not a regular file, unreadable, not a SoundFont
    // (a RIFF form of kind sfbk), or cut short. None when it looks like one.
    static std::optional<std::string> unusable(const std::filesystem::path& soundfont);

protected:
    bool ready() const override;
    void start_voice(std::uint32_t voice, const NoteEvent& note) override;
    void release_voice(std::uint32_t voice, const NoteEvent& note) override;
    void render_voices(float* interleaved_stereo, int frames) override;
    bool voices_sounding() const override;

private:
    struct Deleter {
        void operator()(fluid_settings_t* settings) const;
        void operator()(fluid_synth_t* synth) const;
    };

    std::string load(const std::filesystem::path& soundfont);

    std::unique_ptr<fluid_settings_t, Deleter> settings_;
    std::unique_ptr<fluid_synth_t, Deleter> synth_;  // after settings_: destroyed first
    std::atomic<bool> ready_{false};
    std::atomic<bool> failed_{false};
    std::string failure_;  // written by the worker before failed_
    SineVoices fallback_;  // what sounds once failed_ is set
    std::shared_future<bool> loaded_;
    std::thread worker_;
    // The voice that holds each key of each channel (piano, percussion, bass): a second note
    // on a key takes it over, as a struck key does, and only the holder's note-off is sent.
    std::array<std::array<std::uint32_t, 128>, 3> key_holders_{};
};

}  // namespace app
