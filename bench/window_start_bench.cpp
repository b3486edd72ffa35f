// The program a learner runs, `piano-course` with no options, started as a learner starts it
// and measured from outside, under a display (Xvfb in `make bench`): the time from starting
// it to its first frame shown (told by a preloaded probe when its first SDL_RenderPresent
// returns), and on its still start screen, once the SoundFont has loaded, its resident
// memory, its threads and each thread's processor time per second of wall time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "process_figures.hpp"

extern char** environ;

namespace {

using clock_type = std::chrono::steady_clock;

// The program, started with the probe preloaded; stopped as a window manager closes it.
class Program {
public:
    Program() {
        int fds[2];
        if (pipe(fds) != 0) return;
        constexpr int probe_fd = 100;  // where the program finds the pipe's end
        std::vector<std::string> env_text{"LD_PRELOAD=" PIANO_FIRST_FRAME_PROBE,
                                          "PIANO_FIRST_FRAME_FD=" + std::to_string(probe_fd)};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("PIANO_FIRST_FRAME_FD=", 0) != 0)
                env_text.push_back(entry);
        }
        std::vector<char*> env;
        for (auto& e : env_text) env.push_back(e.data());
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], probe_fd);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        char program[] = PIANO_COURSE_PROGRAM;
        char* argv[] = {program, nullptr};
        started_ = clock_type::now();
        if (posix_spawn(&pid_, program, &actions, nullptr, argv, env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        first_frame_ = fds[0];
    }
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (first_frame_ >= 0) close(first_frame_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const noexcept { return pid_; }

    // Milliseconds from the start to the first frame shown; negative when none came in ten
    // seconds.
    double to_first_frame_ms() {
        pollfd wait{first_frame_, POLLIN, 0};
        std::int64_t shown = 0;
        if (pid_ <= 0 || poll(&wait, 1, 10'000) != 1 || read(first_frame_, &shown, sizeof shown) != sizeof shown)
            return -1;
        const auto at = clock_type::time_point(clock_type::duration(shown));
        return std::chrono::duration<double, std::milli>(at - started_).count();
    }

private:
    pid_t pid_ = -1;
    int first_frame_ = -1;
    clock_type::time_point started_;
};

bool have_display() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

void ProgramStartToFirstFrame(benchmark::State& state) {
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    constexpr int starts = 15;
    for (auto _ : state) {
        std::vector<double> ms;
        for (int i = 0; i < starts; ++i) {
            Program program;
            const double shown = program.to_first_frame_ms();
            if (shown < 0) {
                state.SkipWithError("the program showed no frame");
                return;
            }
            ms.push_back(shown);
        }
        std::sort(ms.begin(), ms.end());
        state.SetIterationTime(ms[starts / 2] / 1000.0);
        state.counters["median_ms"] = ms[starts / 2];
        state.counters["fastest_ms"] = ms.front();
        state.counters["slowest_ms"] = ms.back();
    }
}
BENCHMARK(ProgramStartToFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void ProgramOnItsStillStartScreen(benchmark::State& state) {
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        Program program;
        if (program.to_first_frame_ms() < 0) {
            state.SkipWithError("the program showed no frame");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the SoundFont loads meanwhile
        const auto before = process_figures::thread_times(program.pid());
        const auto wall_start = clock_type::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const auto after = process_figures::thread_times(program.pid());
        const double wall = std::chrono::duration<double>(clock_type::now() - wall_start).count();
        state.SetIterationTime(wall);
        const auto use = process_figures::use_percent(before, after, wall);
        process_figures::put_use(state.counters, use, after.seconds.size());
        state.counters["resident_MiB"] = process_figures::resident_mib(program.pid());
    }
}
BENCHMARK(ProgramOnItsStillStartScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
