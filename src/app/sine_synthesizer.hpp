#pragma once
// The built-in synthesizer, heard when no SoundFont loads. Piano and bass notes are a tone
// of four harmonics under an attack and a decay; drum keys are short noise or low sine
// bursts (kick, snare, hats and cymbals, toms, side stick and wood clicks). Every voice
// fades in over a few milliseconds and, on note-off, out over 40 ms, so nothing clicks.

#include <array>
#include <cstdint>

#include "app/synthesizer.hpp"

namespace app {

// The sine engine's voices, apart from any synthesizer's clock: what the sine synthesizer
// sounds, and what the SoundFont synthesizer sounds when its SoundFont does not load.
class SineVoices {
public:
    void start(std::uint32_t voice, const NoteEvent& note);
    void release(std::uint32_t voice);
    // Writes `frames` frames of every voice (overwrites the buffer).
    void render(float* interleaved_stereo, int frames);
    // Whether any voice still sounds.
    bool sounding() const noexcept;

private:
    struct Voice {
        std::uint32_t id = 0;  // 0: free
        float gain = 0;        // from the velocity
        // The oscillator: a unit phasor (re, im) turned by (turn_re, turn_im) each sample;
        // the harmonics are its multiple angles.
        double re = 1, im = 0, turn_re = 1, turn_im = 0;
        std::array<float, 4> harmonics{};  // weights of f, 2f, 3f and 4f
        float noise = 0;                   // weight of the noise
        bool bright_noise = false;         // the noise's first difference (hats, cymbals)
        std::uint32_t seed = 1;            // of the noise
        float last_noise = 0;
        float level = 1, decay = 1;  // the decay envelope and its factor per sample
        int attack = 1, age = 0;     // samples of the fade in, samples played
        int release_left = -1;       // samples left of the fade out, -1 while held

        float next_sample();
        bool done() const noexcept;
    };

    Voice& free_voice();

    std::array<Voice, 64> voices_{};
};

class SineSynthesizer : public Synthesizer {
public:
    SineSynthesizer() = default;

protected:
    void start_voice(std::uint32_t voice, const NoteEvent& note) override { voices_.start(voice, note); }
    void release_voice(std::uint32_t voice, const NoteEvent&) override { voices_.release(voice); }
    void render_voices(float* interleaved_stereo, int frames) override { voices_.render(interleaved_stereo, frames); }
    bool voices_sounding() const override { return voices_.sounding(); }

private:
    SineVoices voices_;
};

}  // namespace app
