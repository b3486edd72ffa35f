// The program a learner runs, started as a shell or a desktop starts it: where it writes its
// output, how it ends, and how it starts when the display it is given answers nobody.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/wav_file.hpp"
#include "support/program_run.hpp"

#ifndef PIANO_PROGRAM
#error "PIANO_PROGRAM names the program under test"
#endif

namespace fs = std::filesystem;
using test_support::ProgramOutcome;
using test_support::ProgramRun;

namespace {

std::string text_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t files_in(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

// A folder of the test's own, a short script in it, and the program's usual options.
struct Program : ::testing::Test {
    fs::path dir;
    fs::path script;
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / ("program_test_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        script = dir / "open.script";
        std::ofstream(script) << "click button_1\nsettle\ntick 2\nexists btn_esp\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    ProgramOutcome run(std::vector<std::string> arguments, ProgramRun more = {}) {
        more.arguments = {"--seed", "1", "--packages", PIANO_SOURCE_PACKAGES_DIR};
        more.arguments.insert(more.arguments.end(), arguments.begin(), arguments.end());
        more.set.emplace("XDG_CONFIG_HOME", (dir / "no-config").string());
        return test_support::run_program(PIANO_PROGRAM, more);
    }
};

}  // namespace

// Every file the run cannot write is refused before the run with one line and status 2: it
// never blocks, never overwrites what the run reads, and never leaves a half file. A write
// that fails at the end (a full disk) and a sound longer than a WAV file holds end the same
// way, the target left as it was.
TEST_F(Program, OutputFilesThatCannotTakeTheRunAreRefusedWithStatus2) {
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    const fs::path kept = dir / "out/kept";
    const struct Case {
        std::string name;
        std::vector<std::string> arguments;
        std::string reason;   // in the one line on standard error
        std::string script = "";  // the script the run follows (default: the short one)
        std::optional<rlim_t> file_size_limit = std::nullopt;
    } cases[] = {
        {"a FIFO for the sound", {"--wav", fifo.string()}, "a FIFO"},
        {"a FIFO for the screenshot", {"--screenshot", fifo.string()}, "a FIFO"},
        {"a device for the sound", {"--wav", "/dev/null"}, "a device"},
        {"a device for the screenshot", {"--screenshot", "/dev/null"}, "a device"},
        {"a folder for the sound", {"--wav", (dir / "folder").string()}, "a folder"},
        {"a folder for the screenshot", {"--screenshot", (dir / "folder").string()}, "a folder"},
        {"the script as the sound", {"--wav", script.string()}, "which the run reads or writes too"},
        {"the script as the screenshot", {"--screenshot", script.string()}, "which the run reads or writes too"},
        {"one file for both", {"--wav", kept.string(), "--screenshot", kept.string()}, "which the run reads or writes too"},
        {"a folder that is not there", {"--screenshot", (dir / "none/shot.png").string()}, "is not there"},
        {"frames without a screenshot", {"--frames", "3"}, "--frames requires --screenshot"},
        {"a full disk under the screenshot", {"--screenshot", kept.string()}, "could not be written (File too large)", "",
         4096},
        {"a full disk under the sound", {"--wav", kept.string()}, "could not be written (File too large)", "", 4096},
        {"a sound longer than a WAV file holds", {"--wav", kept.string()}, "longer than a WAV file holds",
         "click button_1\ntick 1000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(kept) << "kept";
        fs::path followed = script;
        if (!c.script.empty()) std::ofstream(followed = dir / "long.script") << c.script;
        std::vector<std::string> arguments{"--headless", "--script", followed.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ProgramRun limits;
        limits.file_size_limit = c.file_size_limit;
        limits.deadline = std::chrono::seconds(20);
        const auto outcome = run(arguments, limits);
        EXPECT_FALSE(outcome.timed_out);
        EXPECT_EQ(outcome.status, 2) << outcome.err;
        ASSERT_FALSE(outcome.err_lines().empty());
        EXPECT_NE(outcome.err_lines().front().find(c.reason), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err_lines().size(), c.arguments[0] == "--frames" ? 2u : 1u) << outcome.err;  // with the --help hint
        EXPECT_EQ(text_of(script), "click button_1\nsettle\ntick 2\nexists btn_esp\n");
        EXPECT_EQ(text_of(kept), "kept");
        EXPECT_EQ(files_in(dir / "out"), 1u) << "a half file was left";
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

// The files a run can write are written whole, where they were asked for.
TEST_F(Program, OutputFilesAreWrittenWholeInPlace) {
    const fs::path shot = dir / "out/shot.png", wav = dir / "out/sound.wav";
    std::ofstream(shot) << "an older picture";
    const auto outcome = run({"--headless", "--script", script.string(), "--screenshot", shot.string(), "--frames", "2",
                              "--wav", wav.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(text_of(shot).substr(1, 3), "PNG");
    EXPECT_EQ(app::read_wav(wav).sample_rate, 44100);
    EXPECT_EQ(files_in(dir / "out"), 2u);
}

// One rule for the exit status: 0 done; 1 a command of the script failed (an unknown one
// too); 2 a bad command line, settings file or output file, or a script that cannot be read.
TEST_F(Program, EndsWithTheExitStatusOfItsOneRule) {
    std::ofstream(dir / "unknown.script") << "click button_1\nplay something\n";
    std::ofstream(dir / "bad.toml") << "colour = \"red\"\n";
    const struct {
        std::string name;
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {"a script that runs", {"--headless", "--script", script.string()}, 0},
        {"an unknown command", {"--headless", "--script", (dir / "unknown.script").string()}, 1},
        {"a script that is not there", {"--headless", "--script", (dir / "none.script").string()}, 2},
        {"a script that is a folder", {"--headless", "--script", dir.string()}, 2},
        {"a bad settings file", {"--headless", "--settings", (dir / "bad.toml").string()}, 2},
        {"an unknown option", {"--headless", "--colour"}, 2},
        {"a bad output file", {"--headless", "--screenshot", dir.string()}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
    }
}

TEST_F(Program, VersionIsTheProjectsOwn) {
    const auto outcome = run({"--version"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, std::string("piano-course ") + PIANO_VERSION + "\n");
}

// Started without --headless where there is no display to open a window on, whether no
// variable names one or the one named answers nobody (a stale ssh session's DISPLAY): within
// seconds it says so, first of all, and runs the headless driver on standard input, without
// opening an audio device (SDL's disk driver would write its file).
TEST_F(Program, WithoutADisplayThatAnswersItSaysSoFirstAndRunsHeadless) {
    const fs::path audio = dir / "audio.raw";
    fs::create_directories(dir / "runtime");
    const struct {
        std::string name;
        std::map<std::string, std::string> set;
    } cases[] = {
        {"no display named", {}},
        {"an X display that answers nobody", {{"DISPLAY", ":999"}}},
        {"a Wayland display that answers nobody", {{"WAYLAND_DISPLAY", "wayland-999"}}},
        {"both", {{"DISPLAY", ":998"}, {"WAYLAND_DISPLAY", "wayland-998"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun start;
        start.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"};
        start.set = c.set;
        start.set["SDL_AUDIODRIVER"] = "disk";
        start.set["SDL_DISKAUDIOFILE"] = audio.string();
        start.set["XDG_RUNTIME_DIR"] = (dir / "runtime").string();
        // The system's D-Bus library, which SDL's video start reaches, keeps memory to the end.
        start.set["ASAN_OPTIONS"] = "detect_leaks=0";
        start.input = "click button_1\nsettle\nexists btn_esp\n";
        start.deadline = std::chrono::seconds(10);
        const auto outcome = run({}, start);
        EXPECT_FALSE(outcome.timed_out) << "no headless driver within 10 s";
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        ASSERT_FALSE(outcome.err_lines().empty());
        EXPECT_EQ(outcome.err_lines().front().rfind("piano-course: no display (", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err_lines().front().find("starting the headless driver"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err_lines().size(), 1u) << outcome.err;
        EXPECT_NE(outcome.out.find("trace: "), std::string::npos) << outcome.out;
        EXPECT_EQ(outcome.out.substr(outcome.out.size() - 4), "yes\n") << outcome.out;
        EXPECT_FALSE(fs::exists(audio)) << "an audio device was opened";
    }
}

// What a long headless run holds does not grow with its length: the sounds are kept for
// `sounds` only when the script asks for them, and --wav streams its sound to the file as
// the run goes. Blues lesson 1 plays its part A on a loop, a short run against a long one.
// (The sanitizer's quarantine of freed memory is turned off in the runs: it would grow with
// any run's churn and say nothing of what the program holds.)
TEST_F(Program, ALongRunHoldsNoMoreMemoryThanAShortOne) {
    const auto lesson_for = [this](long frames) {
        const fs::path file = dir / ("lesson_" + std::to_string(frames) + ".script");
        std::ofstream(file) << "click /launcher/button_1\nsettle\nclick btn_esp\nclick CLIPLECC0ESP_21/btn_funk\nsettle\n"
                               "click CLIPLECC16_37/btn_funk_jalar\nsettle\nclick CLIPLECC16_37/button_play_blues_a\n"
                               "tick " << frames << "\n";
        return file.string();
    };
    constexpr long minute = 24 * 60;
    const struct {
        std::string name;
        std::vector<std::string> more;
        long short_run, long_run;
    } cases[] = {
        {"a plain headless run", {}, 10 * minute, 120 * minute},
        {"a run written to a WAV file", {"--wav", (dir / "out/lesson.wav").string()}, 5 * minute, 20 * minute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        long resident_kib[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            std::vector<std::string> arguments{"--headless", "--script", lesson_for(i == 0 ? c.short_run : c.long_run)};
            arguments.insert(arguments.end(), c.more.begin(), c.more.end());
            ProgramRun quiet;
            quiet.set["ASAN_OPTIONS"] = "quarantine_size_mb=0";
            quiet.deadline = std::chrono::seconds(240);
            const auto outcome = run(arguments, quiet);
            ASSERT_EQ(outcome.status, 0) << outcome.err;
            resident_kib[i] = outcome.max_resident_kib;
        }
        EXPECT_LT(resident_kib[1] - resident_kib[0], 2048) << "short run " << resident_kib[0] << " KiB, long run "
                                                           << resident_kib[1] << " KiB";
    }
}
