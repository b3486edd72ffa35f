#pragma once
// Runs the program a learner runs (piano-course) as a child process, as a shell or a desktop
// would start it: its arguments, its environment (the test's, with some variables set or
// taken out), its standard input, a limit on the size of the files it writes (a disk that
// fills up), and a deadline after which it is killed (a run that blocks or never ends).
// What it printed, how it ended and the most memory it held come back.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

struct ProgramRun {
    std::vector<std::string> arguments;           // after the program's name
    std::map<std::string, std::string> set;       // environment variables set for the run
    std::vector<std::string> unset;               // and taken out
    std::string input;                            // its standard input
    std::optional<rlim_t> file_size_limit;        // RLIMIT_FSIZE, with SIGXFSZ ignored
    std::chrono::milliseconds deadline{60'000};
};

struct ProgramOutcome {
    std::string out, err;
    int status = -1;             // the exit status, or -1 when it did not exit by itself
    bool timed_out = false;
    long max_resident_kib = 0;   // the most memory it held at once

    // Standard error's lines.
    std::vector<std::string> err_lines() const {
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t at; (at = err.find('\n', from)) != std::string::npos; from = at + 1)
            lines.push_back(err.substr(from, at - from));
        if (from < err.size()) lines.push_back(err.substr(from));
        return lines;
    }
};

inline ProgramOutcome run_program(const std::string& program, const ProgramRun& run) {
    // A child that ends before it has read its input must not end the test with it.
    ::signal(SIGPIPE, SIG_IGN);
    ProgramOutcome outcome;
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& name : run.unset) env.erase(name);
    for (const auto& [name, value] : run.set) env[name] = value;
    std::vector<std::string> env_text;
    for (const auto& [name, value] : env) env_text.push_back(name + "=" + value);
    std::vector<char*> envp, argv;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{program};
    args.insert(args.end(), run.arguments.begin(), run.arguments.end());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return outcome;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The limit is inherited from this process, set for as long as the child starts; an
    // ignored SIGXFSZ stays ignored in it, so a write past the limit fails with EFBIG.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    void (*saved_handler)(int) = SIG_DFL;
    if (run.file_size_limit) {
        saved_handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = *run.file_size_limit;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    if (run.file_size_limit) {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, saved_handler);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) {
        ::close(in[1]);
        ::close(out[0]);
        ::close(err[0]);
        outcome.err = std::string("cannot start ") + program + ": " + std::strerror(spawned);
        return outcome;
    }

    // Feed the input and read both outputs until the child closes them or the deadline passes.
    const auto until = std::chrono::steady_clock::now() + run.deadline;
    std::size_t fed = 0;
    if (run.input.empty()) {
        ::close(in[1]);
        in[1] = -1;
    } else {
        ::fcntl(in[1], F_SETFL, O_NONBLOCK);
    }
    bool out_open = true, err_open = true;
    while (out_open || err_open) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outcome.timed_out = true;
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3] = {{out_open ? out[0] : -1, POLLIN, 0}, {err_open ? err[0] : -1, POLLIN, 0}, {in[1], POLLOUT, 0}};
        if (::poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) (i == 0 ? outcome.out : outcome.err).append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR) (i == 0 ? out_open : err_open) = false;
        }
        if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::write(in[1], run.input.data() + fed, run.input.size() - fed);
            if (n > 0) fed += static_cast<std::size_t>(n);
            if (n < 0 || fed == run.input.size()) {
                ::close(in[1]);
                in[1] = -1;
            }
        }
    }
    if (in[1] >= 0) ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && !outcome.timed_out) outcome.status = WEXITSTATUS(status);
    outcome.max_resident_kib = usage.ru_maxrss;
    return outcome;
}

}  // namespace test_support
