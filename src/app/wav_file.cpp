/*
 * Writes and reads 16-bit PCM WAV data, with bytes put together by hand so the host's byte order
 * does not matter. The writer puts down a header for zero frames, appends converted samples behind
 * it, then rewrites the header with the real sizes and commits the file. The reader loads the
 * whole file and walks its chunks until it has the samples. Output failures are rethrown as
 * WavError.
 */
#include "app/wav_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <unistd.h>

#include "app/output_file.hpp"
#include "app/synthesizer.hpp"

namespace app {

namespace {

constexpr int channel_count = 2;
constexpr int bits_per_sample = 16;
// 12 bytes of RIFF head, 24 of fmt chunk and 8 of data chunk head.
constexpr std::uint32_t header_bytes = 44;
// Writing multiplies by this and reading divides by it, so a sample comes back to within rounding.
constexpr float full_scale = 32767.0f;

// Low byte first: 0x1234 goes out as 34 12.
void put_16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put_32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Reads a little-endian number of up to 4 bytes, highest byte first. The unsigned cast keeps bytes
// from 0x80 up from sign-extending into the rest. Nothing is bounds-checked here, so callers check
// the length beforehand.
std::uint32_t get(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& why) {
    throw WavError("WAV file " + file.string() + ": " + why);
}

}  // namespace

// The limit can be lowered but not raised past the format's own, which keeps the header's sizes
// within 32 bits.
WavWriter::WavWriter(const std::filesystem::path& file, std::uint64_t limit_frames)
    : file_(file), limit_frames_(std::min(limit_frames, format_limit_frames)) {
    try {
        out_ = std::make_unique<ReplacingFile>(file);
    } catch (const OutputError& e) {
        throw WavError(std::string("WAV file ") + e.what());
    }
    // Takes up the first 44 bytes, so that samples land behind the header.
    write_header();
}

WavWriter::~WavWriter() = default;

void WavWriter::write_header() {
    // One second, 44100 frames, makes 176400 data bytes, and the RIFF size becomes 176436 because
    // it leaves out the file's first 8 bytes.
    const std::uint64_t data_bytes = frames_ * channel_count * (bits_per_sample / 8);
    std::string bytes;
    bytes += "RIFF";
    put_32(bytes, static_cast<std::uint32_t>(header_bytes - 8 + data_bytes));
    bytes += "WAVEfmt ";
    put_32(bytes, 16);
    put_16(bytes, 1);  // PCM
    put_16(bytes, channel_count);
    put_32(bytes, Synthesizer::samples_per_second);
    put_32(bytes, Synthesizer::samples_per_second * channel_count * bits_per_sample / 8);
    put_16(bytes, channel_count * bits_per_sample / 8);
    put_16(bytes, bits_per_sample);
    bytes += "data";
    put_32(bytes, static_cast<std::uint32_t>(data_bytes));
    // Writing from the start leaves the file position at byte 44. That suits the first call, but
    // after the second any further samples would overwrite the earliest ones, so finish() calls
    // this last.
    if (::lseek(out_->descriptor(), 0, SEEK_SET) != 0) fail(file_, std::string("could not be written (") + std::strerror(errno) + ")");
    write_bytes(bytes);
}

void WavWriter::write_bytes(std::string_view bytes) {
    try {
        write_all(out_->descriptor(), bytes, file_);
    } catch (const OutputError& e) {
        throw WavError(std::string("WAV file ") + e.what());
    }
}

std::string WavWriter::too_long() const {
    // Whole seconds, rounded down: the format's limit of 1073741812 frames gives 24347 s, shown as
    // 6 h 45 min 47 s.
    const auto seconds = static_cast<long>(limit_frames_ / Synthesizer::samples_per_second);
    return "WAV file " + file_.string() + ": the run's sound would be longer than a WAV file holds (" +
           std::to_string(seconds / 3600) + " h " + std::to_string(seconds / 60 % 60) + " min " +
           std::to_string(seconds % 60) + " s); it is not written";
}

void WavWriter::append(std::span<const float> samples) {
    if (samples.size() % channel_count != 0)
        throw std::invalid_argument("WavWriter: " + std::to_string(samples.size()) + " samples are not whole stereo frames");
    if (!out_) throw WavError("WAV file " + file_.string() + ": already finished");
    const std::uint64_t frames = samples.size() / channel_count;
    // Checked before any conversion, so a refused block leaves the file and the frame count
    // unchanged.
    if (!has_room_for(frames)) throw WavError(too_long());
    block_.clear();
    for (float s : samples) {
        // std::clamp lets NaN through and std::lround has no defined result for it, so NaN becomes
        // silence.
        const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        // 0.5 scales to 16383.5 and rounds to 16384, bytes 00 40; -1 gives -32767, bytes 01 80.
        const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * full_scale)));
        block_.push_back(static_cast<char>(v & 0xff));
        block_.push_back(static_cast<char>(v >> 8));
    }
    write_bytes({block_.data(), block_.size()});
    // Counted only after the write succeeds, since the final header takes its sizes from this.
    frames_ += frames;
}

void WavWriter::finish() {
    if (!out_) throw WavError("WAV file " + file_.string() + ": already finished");
    // The real sizes must be in place before the commit puts the file under its target name.
    write_header();
    try {
        out_->commit();
    } catch (const OutputError& e) {
        throw WavError(std::string("WAV file ") + e.what());
    }
    // An empty out_ marks the writer as finished, and append() and finish() then throw.
    out_.reset();
}

void write_wav(const std::filesystem::path& file, std::span<const float> samples) {
    // Checked before the writer exists, so a bad argument creates no temporary file.
    if (samples.size() % channel_count != 0)
        throw std::invalid_argument("write_wav: " + std::to_string(samples.size()) +
                                    " samples are not whole stereo frames");
    WavWriter writer(file);
    if (!writer.has_room_for(samples.size() / channel_count)) fail(file, "too long for a WAV file");
    // An even count, so no block splits a stereo frame: 100000 samples go out as 65536 and 34464.
    // An empty sound skips the loop and yields a header alone.
    constexpr std::size_t block = 1 << 16;
    for (std::size_t at = 0; at < samples.size(); at += block) writer.append(samples.subspan(at, std::min(block, samples.size() - at)));
    writer.finish();
}

WavSound read_wav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail(file, std::string("cannot be read (") + std::strerror(errno) + ")");
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The length test comes first and keeps both comparisons inside the buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        fail(file, "not a RIFF WAVE file");

    WavSound sound;
    bool have_format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const std::uint32_t size = get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body is within the file, so the subtraction cannot wrap,
        // whereas adding size to body might on a 32-bit size_t.
        if (size > bytes.size() - body) fail(file, "its " + id + " chunk runs past the end of the file");
        if (id == "fmt ") {
            // The fields read below reach up to byte 16 of the chunk.
            if (size < 16) fail(file, "its fmt chunk is too short");
            if (get(bytes, body, 2) != 1) fail(file, "not PCM");
            sound.channels = static_cast<int>(get(bytes, body + 2, 2));
            sound.sample_rate = static_cast<int>(get(bytes, body + 4, 4));
            sound.bits_per_sample = static_cast<int>(get(bytes, body + 14, 2));
            if (sound.bits_per_sample != bits_per_sample) fail(file, std::to_string(sound.bits_per_sample) + "-bit, not 16-bit");
            have_format = true;
        } else if (id == "data") {
            if (!have_format) fail(file, "its data chunk comes before its fmt chunk");
            sound.samples.reserve(size / 2);
            // An odd last byte is left out, as it makes no whole sample.
            for (std::size_t i = body; i + 2 <= body + size; i += 2)
                sound.samples.push_back(static_cast<float>(static_cast<std::int16_t>(get(bytes, i, 2))) / full_scale);
            return sound;
        }
        // Chunks with other names are skipped here: one at 12 with 5 bytes has its body at 20, and
        // the next starts at 26.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    fail(file, have_format ? "no data chunk" : "no fmt chunk");
}

}  // namespace app
