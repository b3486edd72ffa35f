#pragma once
// Small signal measures for the synthesizer's tests: the power of one frequency (Goertzel
// over a Hann window), peaks, the largest step between samples, a channel of a render, where
// a sound begins, and whether a stretch sounds a piano's note.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace sound_test {

constexpr int samples_per_second = 44100;

inline std::size_t at_seconds(double seconds) { return static_cast<std::size_t>(seconds * samples_per_second); }

// The left channel of interleaved stereo, frames [from, to).
inline std::vector<float> left(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
    std::vector<float> out;
    for (std::size_t i = from; i < to && 2 * i < stereo.size(); ++i) out.push_back(stereo[2 * i]);
    return out;
}

// The power of `hz` in the signal under a Hann window, scaled so that a sine of amplitude
// A gives about A*A/16.
inline double power_at(const std::vector<float>& signal, double hz) {
    const double n = static_cast<double>(signal.size());
    const double w = 2 * M_PI * hz / samples_per_second, coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / (n - 1));
        const double s0 = hann * signal[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double p = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return p / (n * n);
}

// `hz` moved by `cents`.
inline double cents_from(double hz, double cents) { return hz * std::pow(2.0, cents / 1200.0); }

// The frequency within half a semitone of `hz` that has the most power, in steps of 2 cents.
inline double strongest_near(const std::vector<float>& signal, double hz) {
    double best = hz, best_power = -1;
    for (double c = -50; c <= 50; c += 2) {
        const double p = power_at(signal, cents_from(hz, c));
        if (p > best_power) best_power = p, best = cents_from(hz, c);
    }
    return best;
}

// How much the power at `hz` stands above that a semitone to either side (a ratio).
inline double prominence(const std::vector<float>& signal, double hz) {
    const double side = std::max(power_at(signal, cents_from(hz, -100)), power_at(signal, cents_from(hz, 100)));
    return power_at(signal, hz) / std::max(side, 1e-30);
}

inline double key_hz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

inline float peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1)) {
    float p = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) p = std::max(p, std::abs(samples[i]));
    return p;
}

// The largest change from one sample to the next within [from, to).
inline float largest_step(const std::vector<float>& signal, std::size_t from, std::size_t to) {
    float step = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < signal.size(); ++i)
        step = std::max(step, std::abs(signal[i] - signal[i - 1]));
    return step;
}

inline double rms(const std::vector<float>& signal) {
    double e = 0;
    for (float s : signal) e += static_cast<double>(s) * s;
    return signal.empty() ? 0 : std::sqrt(e / static_cast<double>(signal.size()));
}

// The first sample above a thousandth: where the sound begins (the size when it never does).
inline std::size_t first_onset(const std::vector<float>& signal) {
    std::size_t onset = 0;
    while (onset < signal.size() && std::abs(signal[onset]) < 1e-3f) ++onset;
    return onset;
}

// Where a sound begins at or after `from`, over what already sounds there: the first sample
// that stands four times above the loudest of the 50 ms before `from` (and above a
// thousandth); the size when none does.
inline std::size_t onset_after(const std::vector<float>& signal, std::size_t from) {
    const std::size_t before = at_seconds(0.05);
    const float floor = std::max(1e-3f, 4 * peak(signal, from > before ? from - before : 0, from));
    std::size_t at = from;
    while (at < signal.size() && std::abs(signal[at]) < floor) ++at;
    return at;
}

// A level in decibels from a root mean square.
inline double decibels(double rms_value) { return 20 * std::log10(std::max(rms_value, 1e-12)); }

// The stretch sounds `key` as a piano does: its fundamental there and clear of its
// neighbours, its second and third partials above it.
inline void expect_piano_note(const std::vector<float>& heard, int key) {
    const double f = key_hz(key);
    EXPECT_NEAR(strongest_near(heard, f), f, f * 0.01) << "key " << key;
    EXPECT_GT(prominence(heard, f), 10.0) << "key " << key;
    EXPECT_GT(power_at(heard, 2 * f), 1e-3 * power_at(heard, f)) << "no second partial: not a piano";
    EXPECT_GT(power_at(heard, 3 * f), 1e-4 * power_at(heard, f)) << "no third partial: not a piano";
}

}  // namespace sound_test
