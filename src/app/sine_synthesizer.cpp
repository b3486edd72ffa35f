/*
 * Mixes up to 64 decaying sine and noise voices into one stereo buffer. Starting a note picks a
 * sound from its instrument and key and turns it into factors applied once per sample, so
 * rendering needs no trigonometry. Releasing only arms a countdown, which the voice's own sample
 * step then plays out. Rendering adds each voice to both channels and frees it once it is done. A
 * voice id of 0 marks a free slot, so callers must number their voices from 1.
 */
#include "app/sine_synthesizer.hpp"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr double tau = 6.283185307179586;
constexpr double samples_per_second = Synthesizer::samples_per_second;
// 1764 samples; multiplying before dividing keeps the integer arithmetic from losing the fraction
// too early. The attacks below come to 176 and 44 samples.
constexpr int release_samples = 40 * Synthesizer::samples_per_second / 1000;
constexpr int tone_attack = 4 * Synthesizer::samples_per_second / 1000;
constexpr int drum_attack = 1 * Synthesizer::samples_per_second / 1000;
constexpr float silent = 1e-4f;  // a decayed voice ends below this level (-80 dB)
// Harmonics from here up are left out: beyond half the sample rate (22050 Hz) they would fold back
// as false lower tones.
constexpr double highest_harmonic = 18000;

// What a voice sounds like, before its velocity.
struct Sound {
    // At 0 Hz the phasor never turns and its sine stays 0, so only the noise is heard.
    double hz = 0;
    std::array<float, 4> harmonics{};
    float noise = 0;
    bool bright_noise = false;
    double decay_seconds = 1;  // time for the level to fall by 1/e
    int attack = tone_attack;
    float gain = 0.1f;
};

// Equal temperament from key 69 at 440 Hz: key 57 is twelve semitones lower and gives 220 Hz.
double key_hz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

Sound piano(int key) {
    // Low strings ring longer: 2.5 s at A0, halving every three octaves.
    return {key_hz(key), {1.0f, 0.5f, 0.3f, 0.15f}, 0, false, 2.5 * std::pow(2.0, -(key - 21) / 36.0),
            tone_attack, 0.12f};
}

Sound bass(int key) { return {key_hz(key), {1.0f, 0.35f, 0.12f, 0.05f}, 0, false, 1.2, tone_attack, 0.16f}; }

Sound drum(int key) {
    const std::array<float, 4> sine{1.0f, 0, 0, 0};
    switch (key) {
        case 35:
        case 36:  // kicks
            return {key == 35 ? 50.0 : 58.0, sine, 0, false, 0.12, drum_attack, 0.5f};
        case 38:
        case 40:  // snares: a tone under noise
            return {190, {0.6f, 0, 0, 0}, 0.7f, false, 0.08, drum_attack, 0.3f};
        case 42:
        case 44:  // closed and pedal hats
            return {0, {}, 1.0f, true, 0.03, drum_attack, 0.2f};
        case 46:  // open hat
            return {0, {}, 1.0f, true, 0.25, drum_attack, 0.18f};
        case 49:
        case 51:
        case 52:
        case 53:
        case 55:
        case 57:
        case 59:  // cymbals
            return {0, {}, 1.0f, true, 0.5, drum_attack, 0.15f};
        case 41:
        case 43:
        case 45:
        case 47:
        case 48:
        case 50:  // toms, low to high
            // Fifteen hertz per key: key 41 gives 80 Hz and key 50 gives 215 Hz.
            return {80.0 + (key - 41) * 15.0, sine, 0, false, 0.15, drum_attack, 0.4f};
        case 31:
        case 33:
        case 37:
        case 75:
        case 76:
        case 77:  // sticks, side stick, claves and wood blocks: short high clicks
            return {key == 75 ? 2500.0 : key == 76 ? 1900.0 : key == 77 ? 1500.0 : 1200.0, sine, 0, false, 0.02,
                    drum_attack, 0.3f};
        default:  // any other drum: a short burst of noise
            return {0, {}, 1.0f, false, 0.05, drum_attack, 0.15f};
    }
}

Sound sound_of(const NoteEvent& note) {
    switch (note.instrument) {
        case Instrument::piano:
            return piano(note.key);
        case Instrument::bass:
            return bass(note.key);
        case Instrument::percussion:
            return drum(note.key);
    }
    return piano(note.key);
}

}  // namespace

void SineVoices::start(std::uint32_t voice, const NoteEvent& note) {
    const Sound sound = sound_of(note);
    Voice& v = free_voice();
    // The slot may come from a voice that was still sounding, so its phase, age, level and fade
    // out are all reset before the new values go in.
    v = Voice{};
    v.id = voice;
    v.gain = sound.gain * static_cast<float>(note.velocity) / 127.0f;
    // The turn for one sample, worked out once: 440 Hz turns the phasor by about 0.063 radians.
    v.turn_re = std::cos(tau * sound.hz / samples_per_second);
    v.turn_im = std::sin(tau * sound.hz / samples_per_second);
    // Drops the harmonics that lie too high for this note. Key 127 is about 12544 Hz, so its
    // second harmonic, near 25088 Hz, is already out and only the fundamental remains.
    for (std::size_t h = 0; h < v.harmonics.size(); ++h)
        v.harmonics[h] = sound.hz * static_cast<double>(h + 1) < highest_harmonic ? sound.harmonics[h] : 0.0f;
    v.noise = sound.noise;
    v.bright_noise = sound.bright_noise;
    // A seed per voice keeps drums struck together from playing identical noise. Zero must be
    // avoided because the shift generator would stay at zero.
    v.seed = 0x9E3779B9u ^ voice;
    if (v.seed == 0) v.seed = 1;
    // After decay_seconds worth of samples the product of these factors is 1/e. Reaching the
    // silent level takes about 9.2 times that, so a held bass note lasts around 11 s.
    v.decay = static_cast<float>(std::exp(-1.0 / (sound.decay_seconds * samples_per_second)));
    v.attack = sound.attack;
}

void SineVoices::release(std::uint32_t voice) {
    // The test for a negative count keeps a second release from restarting a fade already under
    // way.
    for (auto& v : voices_)
        if (v.id == voice && v.release_left < 0) v.release_left = release_samples;
}

void SineVoices::render(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    for (auto& v : voices_) {
        if (v.id == 0) continue;
        // A voice may finish in mid-buffer; the test before each sample also keeps a finished
        // count of 0 from stepping down to -1, which means held.
        for (int i = 0; i < frames && !v.done(); ++i) {
            const float s = v.next_sample();
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
        if (v.done()) {
            v.id = 0;
            continue;
        }
        // Rounding slowly changes the phasor's length, and the harmonic formulas hold only at
        // length one. Correcting it once per call is enough.
        const double size = std::hypot(v.re, v.im);  // keeps the phasor on the unit circle
        v.re /= size;
        v.im /= size;
    }
}

bool SineVoices::sounding() const noexcept {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; });
}

float SineVoices::Voice::next_sample() {
    // The new real part waits in r because the imaginary part still needs the old one.
    const double r = re * turn_re - im * turn_im;
    im = re * turn_im + im * turn_re;
    re = r;
    // Multiple-angle formulas, with im as the sine and re as the cosine. At 30 degrees im is 0.5,
    // and the third harmonic gives 0.5 * (3 - 1) = 1, the sine of 90 degrees.
    const double s2 = 2 * im * re, c2 = 1 - 2 * im * im;
    const double tone = harmonics[0] * im + harmonics[1] * s2 + harmonics[2] * im * (3 - 4 * im * im) +
                        harmonics[3] * 2 * s2 * c2;
    float sample = static_cast<float>(tone);
    if (noise > 0) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        // Maps the 32-bit state onto -1 to 1.
        float n = static_cast<float>(seed) / 2147483648.0f - 1.0f;
        if (bright_noise) {
            // Differencing weakens the slow swings and leaves the hiss; halving keeps the result
            // within -1 to 1.
            const float d = 0.5f * (n - last_noise);
            last_noise = n;
            n = d;
        }
        sample += noise * n;
    }
    float envelope = level;
    level *= decay;
    // A tone's first sample is scaled by 1/176 and its 176th by 1, so the fade in starts just
    // above zero.
    if (age < attack) envelope *= static_cast<float>(age + 1) / static_cast<float>(attack);
    ++age;
    if (release_left >= 0) {
        // Runs from 1764/1764 down to 1/1764, after which the count is 0 and the voice is done.
        envelope *= static_cast<float>(release_left) / static_cast<float>(release_samples);
        --release_left;
    }
    return gain * envelope * sample;
}

bool SineVoices::Voice::done() const noexcept { return release_left == 0 || level < silent; }

// A free voice, or else the quietest one, which gives way.
SineVoices::Voice& SineVoices::free_voice() {
    auto loudness = [](const Voice& v) {
        // Counts the fade out as well, so a voice near the end of its release is taken before a
        // held one of the same level. Free slots rate -1, below any sounding voice, and so go
        // first.
        const float fading = v.release_left < 0 ? 1.0f : static_cast<float>(v.release_left) / release_samples;
        return v.id == 0 ? -1.0f : v.gain * v.level * fading;
    };
    return *std::min_element(voices_.begin(), voices_.end(),
                             [&](const Voice& a, const Voice& b) { return loudness(a) < loudness(b); });
}

}  // namespace app
