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

#include "app/synthesizer.hpp"

namespace app {

namespace {

constexpr int channel_count = 2;
constexpr int bits_per_sample = 16;
constexpr std::uint32_t header_bytes = 44;
constexpr float full_scale = 32767.0f;

void put_16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put_32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint32_t get(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& why) {
    throw WavError("WAV file " + file.string() + ": " + why);
}

}  // namespace

void write_wav(const std::filesystem::path& file, std::span<const float> samples) {
    if (samples.size() % channel_count != 0)
        throw std::invalid_argument("write_wav: " + std::to_string(samples.size()) +
                                    " samples are not whole stereo frames");
    const std::uint64_t data_bytes = samples.size() * (bits_per_sample / 8);
    if (data_bytes > std::numeric_limits<std::uint32_t>::max() - header_bytes) fail(file, "too long for a WAV file");

    std::string bytes;
    bytes.reserve(header_bytes + data_bytes);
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
    for (float s : samples) {
        const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        put_16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * full_scale))));
    }

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) fail(file, std::string("cannot be created (") + std::strerror(errno) + ")");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) fail(file, std::string("could not be written (") + std::strerror(errno) + ")");
    out.close();
    if (!out) fail(file, std::string("could not be closed (") + std::strerror(errno) + ")");
}

bool can_write(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}

WavSound read_wav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail(file, std::string("cannot be read (") + std::strerror(errno) + ")");
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        fail(file, "not a RIFF WAVE file");

    WavSound sound;
    bool have_format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const std::uint32_t size = get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) fail(file, "its " + id + " chunk runs past the end of the file");
        if (id == "fmt ") {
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
            for (std::size_t i = body; i + 2 <= body + size; i += 2)
                sound.samples.push_back(static_cast<float>(static_cast<std::int16_t>(get(bytes, i, 2))) / full_scale);
            return sound;
        }
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    fail(file, have_format ? "no data chunk" : "no fmt chunk");
}

}  // namespace app
