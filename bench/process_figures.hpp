#pragma once
// What a running process costs, read from /proc: its resident memory, and the processor
// time of each of its threads (the scheduler's own count, in nanoseconds), so a benchmark
// can say per thread what a second of wall time cost.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace process_figures {

// Resident memory (VmRSS) in MiB.
inline double resident_mib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Processor seconds so far of each thread, by the group it belongs to: "main" (the thread
// that started the process), "audio" (SDL's audio thread) or "other".
struct ThreadTimes {
    std::map<pid_t, std::string> group;
    std::map<pid_t, double> seconds;
};

inline ThreadTimes thread_times(pid_t pid) {
    ThreadTimes times;
    std::error_code ec;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        const pid_t tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        double run_ns = 0;
        std::ifstream(task.path() / "schedstat") >> run_ns;
        times.group[tid] = tid == pid ? "main" : name.rfind("SDLAudio", 0) == 0 ? "audio" : "other";
        times.seconds[tid] = run_ns * 1e-9;
    }
    return times;
}

// Processor use between two readings, as a percentage of one core per group and in all,
// over `wall_seconds`; threads that ended meanwhile are not counted.
inline std::map<std::string, double> use_percent(const ThreadTimes& before, const ThreadTimes& after,
                                                 double wall_seconds) {
    std::map<std::string, double> use{{"main", 0}, {"audio", 0}, {"other", 0}, {"all", 0}};
    for (const auto& [tid, seconds] : after.seconds) {
        const auto was = before.seconds.find(tid);
        const double spent = seconds - (was == before.seconds.end() ? 0 : was->second);
        use[after.group.at(tid)] += 100 * spent / wall_seconds;
        use["all"] += 100 * spent / wall_seconds;
    }
    return use;
}

// The counters a benchmark row reports of that use, and of the threads there were.
template <class Counters>
void put_use(Counters& counters, const std::map<std::string, double>& use, std::size_t threads) {
    counters["cpu_percent"] = use.at("all");
    counters["cpu_main_percent"] = use.at("main");
    counters["cpu_audio_percent"] = use.at("audio");
    counters["cpu_other_percent"] = use.at("other");
    counters["threads"] = static_cast<double>(threads);
}

}  // namespace process_figures
