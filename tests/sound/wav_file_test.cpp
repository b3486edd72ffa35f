#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/wav_file.hpp"

namespace {

std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / ("wav_file_test_" + name);
}

std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

void expect_read_error(const std::filesystem::path& file, const std::string& reason) {
    try {
        app::read_wav(file);
        ADD_FAILURE() << file << " was read";
    } catch (const app::WavError& e) {
        EXPECT_EQ(std::string(e.what()), "WAV file " + file.string() + ": " + reason);
    }
}

}  // namespace

// The header says 16-bit PCM stereo at 44100 Hz, and every value comes back within one step
// of 16 bits; values past full scale come back at full scale.
TEST(WavFile, RoundTrip) {
    const std::vector<float> samples{0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.123456f, -0.999f, 1.7f, -3.0f};
    const auto file = scratch("round.wav");
    app::write_wav(file, samples);

    const std::string bytes = bytes_of(file);
    ASSERT_EQ(bytes.size(), 44 + 2 * samples.size());
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(le(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(bytes, 16, 4), 16u);     // fmt chunk size
    EXPECT_EQ(le(bytes, 20, 2), 1u);      // PCM
    EXPECT_EQ(le(bytes, 22, 2), 2u);      // channels
    EXPECT_EQ(le(bytes, 24, 4), 44100u);  // sample rate
    EXPECT_EQ(le(bytes, 28, 4), 44100u * 4);
    EXPECT_EQ(le(bytes, 32, 2), 4u);   // block align
    EXPECT_EQ(le(bytes, 34, 2), 16u);  // bits
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(le(bytes, 40, 4), 2 * samples.size());
    EXPECT_EQ(le(bytes, 44 + 2 * 4, 2), 32767u);  // 1.0 is full scale

    const auto sound = app::read_wav(file);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.sample_rate, 44100);
    EXPECT_EQ(sound.bits_per_sample, 16);
    ASSERT_EQ(sound.samples.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_NEAR(sound.samples[i], std::clamp(samples[i], -1.0f, 1.0f), 1.0f / 32767) << "sample " << i;
}

TEST(WavFile, ChunksBeforeTheDataAreSkipped) {
    const auto file = scratch("list.wav");
    app::write_wav(file, std::vector<float>{0.25f, -0.25f});
    std::string bytes = bytes_of(file);
    bytes.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));  // an odd-sized chunk and its pad byte
    std::ofstream(file, std::ios::binary) << bytes;
    const auto sound = app::read_wav(file);
    ASSERT_EQ(sound.samples.size(), 2u);
    EXPECT_NEAR(sound.samples[1], -0.25f, 1.0f / 32767);
}

// A file that cannot be written is reported, whether it cannot be created or the write fails.
TEST(WavFile, FailedWritesAreReported) {
    const std::vector<float> samples(2 * 4410, 0.5f);
    const struct {
        std::filesystem::path file;
        std::string reason;
    } cases[] = {
        {scratch("no-such-folder") / "out.wav", "cannot be created (No such file or directory)"},
        {"/dev/full", "could not be written (No space left on device)"},
    };
    for (const auto& c : cases) {
        try {
            app::write_wav(c.file, samples);
            ADD_FAILURE() << c.file << " was written";
        } catch (const app::WavError& e) {
            EXPECT_EQ(std::string(e.what()), "WAV file " + c.file.string() + ": " + c.reason);
        }
    }
    EXPECT_THROW(app::write_wav(scratch("odd.wav"), std::vector<float>{0.1f, 0.2f, 0.3f}), std::invalid_argument);
}

TEST(WavFile, FilesThatAreNotSixteenBitPcmAreRefused) {
    const auto good = scratch("good.wav");
    app::write_wav(good, std::vector<float>{0.1f, 0.2f});
    const std::string bytes = bytes_of(good);
    auto variant = [&](const std::string& name, std::size_t at, const std::string& with, std::size_t length) {
        std::string b = bytes.substr(0, length);
        b.replace(at, with.size(), with);
        const auto file = scratch(name);
        std::ofstream(file, std::ios::binary) << b;
        return file;
    };
    expect_read_error(scratch("absent.wav"), "cannot be read (No such file or directory)");
    expect_read_error(variant("wave.wav", 8, "AVI ", bytes.size()), "not a RIFF WAVE file");
    expect_read_error(variant("float.wav", 20, std::string("\x03\0", 2), bytes.size()), "not PCM");
    expect_read_error(variant("eight.wav", 34, std::string("\x08\0", 2), bytes.size()), "8-bit, not 16-bit");
    expect_read_error(variant("cut.wav", 0, "", bytes.size() - 2), "its data chunk runs past the end of the file");
    expect_read_error(variant("nodata.wav", 0, "", 36), "no data chunk");
}
