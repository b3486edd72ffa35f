#pragma once
// WAV files of the synthesizer's sound: 16-bit PCM, stereo, 44100 Hz.

#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace app {

struct WavSound {
    int channels = 0;
    int sample_rate = 0;
    int bits_per_sample = 0;
    std::vector<float> samples;  // interleaved, in [-1, 1]
};

// A WAV file that cannot be written or read; the message names the file and the reason.
class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes interleaved stereo samples at 44100 Hz, each clamped to [-1, 1] and rounded to
// 16 bits. Throws WavError when the file cannot be created or written to the end, and
// std::invalid_argument for an odd number of samples (not stereo frames).
void write_wav(const std::filesystem::path& file, std::span<const float> interleaved_stereo);

// True when the file can be created or written to (it is created, empty, if it was not).
bool can_write(const std::filesystem::path& file);

// Reads a 16-bit PCM WAV file. Throws WavError for a file that cannot be read or is not one.
WavSound read_wav(const std::filesystem::path& file);

}  // namespace app
