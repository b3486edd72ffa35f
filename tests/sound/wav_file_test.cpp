#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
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

// Files in a folder of their own, to see that a failure leaves nothing behind.
std::filesystem::path fresh_folder(const std::string& name) {
    const auto dir = scratch(name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::size_t files_in(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// The most bytes a file of this process may have, for as long as it lives (a disk that
// fills up): a write past it fails with "File too large".
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, old_handler);
    }
    rlimit saved{};
    void (*old_handler)(int) = nullptr;
};

// A file that cannot be written is reported, whether it cannot be created, is no regular
// file or the write fails; the target is then left as it was and no half file remains.
TEST(WavFile, FailedWritesAreReportedAndLeaveNoHalfFile) {
    const std::vector<float> samples(2 * 4410, 0.5f);
    const auto dir = fresh_folder("failed");
    std::ofstream(dir / "before.wav") << "what was there";
    const struct {
        std::filesystem::path file;
        std::string reason;
        rlim_t file_size_limit;
    } cases[] = {
        {scratch("no-such-folder") / "out.wav", "cannot be created (No such file or directory)", RLIM_INFINITY},
        {"/dev/null", "not a regular file", RLIM_INFINITY},
        {dir, "not a regular file", RLIM_INFINITY},
        {dir / "before.wav", "could not be written (File too large)", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            FileSizeLimit limit(c.file_size_limit);
            app::write_wav(c.file, samples);
            ADD_FAILURE() << c.file << " was written";
        } catch (const app::WavError& e) {
            EXPECT_EQ(std::string(e.what()), "WAV file " + c.file.string() + ": " + c.reason);
        }
    }
    EXPECT_EQ(bytes_of(dir / "before.wav"), "what was there");
    EXPECT_EQ(files_in(dir), 1u);
    EXPECT_THROW(app::write_wav(scratch("odd.wav"), std::vector<float>{0.1f, 0.2f, 0.3f}), std::invalid_argument);
}

// The writer takes its sound block by block, and the file holds them in order once finished;
// until then the target is untouched.
TEST(WavWriter, WritesItsBlocksInOrderAndPutsTheFileInPlaceWhenFinished) {
    const auto dir = fresh_folder("blocks");
    const auto file = dir / "out.wav";
    std::ofstream(file) << "old";
    {
        app::WavWriter writer(file);
        writer.append(std::vector<float>{0.5f, -0.5f});
        writer.append(std::vector<float>{0.25f, -0.25f, 1.5f, -1.5f});
        EXPECT_EQ(writer.frames(), 3u);
        EXPECT_EQ(bytes_of(file), "old");
        writer.finish();
    }
    const auto sound = app::read_wav(file);
    const std::vector<float> expected{0.5f, -0.5f, 0.25f, -0.25f, 1.0f, -1.0f};
    ASSERT_EQ(sound.samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(sound.samples[i], expected[i], 1.0f / 32767) << i;
    EXPECT_EQ(files_in(dir), 1u);
}

// Past its limit (the format's 4 GiB, here a few frames) a writer takes nothing more, and one
// that goes unfinished leaves the target as it was.
TEST(WavWriter, RefusesBlocksPastItsLimitAndAnUnfinishedOneLeavesNothing) {
    EXPECT_EQ(app::WavWriter::format_limit_frames * 4 + 44, 0xFFFFFFFFull - 3);
    const auto dir = fresh_folder("limit");
    const auto file = dir / "out.wav";
    {
        app::WavWriter writer(file, 3);
        EXPECT_TRUE(writer.has_room_for(3));
        EXPECT_FALSE(writer.has_room_for(4));
        writer.append(std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f});
        try {
            writer.append(std::vector<float>{0.3f, 0.3f, 0.4f, 0.4f});
            ADD_FAILURE() << "written past the limit";
        } catch (const app::WavError& e) {
            EXPECT_NE(std::string(e.what()).find("longer than a WAV file holds"), std::string::npos) << e.what();
        }
        EXPECT_EQ(writer.frames(), 2u);
    }
    EXPECT_EQ(files_in(dir), 0u);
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
