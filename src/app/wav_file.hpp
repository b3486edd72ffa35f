#pragma once
// WAV files of the synthesizer's sound: 16-bit PCM, stereo, 44100 Hz.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ReplacingFile;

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

// Writes a WAV file as its sound comes, block by block, so that memory does not grow with
// the sound's length: into a temporary file beside the target, whose header gets its sizes
// and which is renamed onto the target once finished. Samples are interleaved stereo at
// 44100 Hz, each clamped to [-1, 1] and rounded to 16 bits. A writer that goes unfinished
// (a failed write, a sound too long for the format) leaves the target as it was.
class WavWriter {
public:
    // The most sample frames a WAV file holds: its sizes are 32-bit counts of bytes.
    static constexpr std::uint64_t format_limit_frames = (0xFFFFFFFFull - 44) / 4;

    // Throws WavError when the temporary file cannot be made. `limit_frames` is for tests.
    explicit WavWriter(const std::filesystem::path& file, std::uint64_t limit_frames = format_limit_frames);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Appends whole stereo frames. Throws WavError when they cannot be written, or when they
    // would take the file past its limit (then nothing of them is written), and
    // std::invalid_argument for an odd number of samples.
    void append(std::span<const float> interleaved_stereo);
    // Whether `frames` more frames fit within the limit.
    bool has_room_for(std::uint64_t frames) const noexcept { return frames <= limit_frames_ - frames_; }
    std::uint64_t frames() const noexcept { return frames_; }
    std::uint64_t limit_frames() const noexcept { return limit_frames_; }
    const std::filesystem::path& file() const noexcept { return file_; }

    // Writes the header's sizes and puts the file in place. Throws WavError when it cannot.
    void finish();

    // The one text that refuses a sound longer than the limit.
    std::string too_long() const;

private:
    void write_header();
    void write_bytes(std::string_view bytes);

    std::filesystem::path file_;
    std::unique_ptr<ReplacingFile> out_;
    std::uint64_t limit_frames_;
    std::uint64_t frames_ = 0;
    std::vector<char> block_;
};

// Writes a whole sound at once through a WavWriter.
void write_wav(const std::filesystem::path& file, std::span<const float> interleaved_stereo);

// Reads a 16-bit PCM WAV file. Throws WavError for a file that cannot be read or is not one.
WavSound read_wav(const std::filesystem::path& file);

}  // namespace app
