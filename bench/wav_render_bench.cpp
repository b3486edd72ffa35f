// The memory a long --wav render holds, in the program a learner runs: blues lesson 1's
// part A played for two hours of course time, its sound written to a WAV file as the run
// goes. The figure is the most the process held at once (target: under 100 MB, whatever the
// run's length).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/program_run.hpp"

#ifndef PIANO_PROGRAM
#error "PIANO_PROGRAM names the program under test"
#endif

namespace {

namespace fs = std::filesystem;

void BM_WavRenderTwoHoursResident(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("wav_render_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path script = dir / "lesson.script";
    std::ofstream(script) << "click /launcher/button_1\nsettle\nclick btn_esp\nclick CLIPLECC0ESP_21/btn_funk\nsettle\n"
                             "click CLIPLECC16_37/btn_funk_jalar\nsettle\nclick CLIPLECC16_37/button_play_blues_a\n"
                             "tick " << 2 * 60 * 60 * 24 << "\n";
    test_support::ProgramRun run;
    run.arguments = {"--headless", "--seed", "1", "--packages", PIANO_SOURCE_PACKAGES_DIR, "--script", script.string(),
                     "--wav", (dir / "lesson.wav").string()};
    run.deadline = std::chrono::minutes(30);
    long resident_kib = 0;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        const auto outcome = test_support::run_program(PIANO_PROGRAM, run);
        if (outcome.status != 0) {
            state.SkipWithError(("the run failed: " + outcome.err).c_str());
            break;
        }
        resident_kib = outcome.max_resident_kib;
        bytes = fs::file_size(dir / "lesson.wav");
    }
    state.counters["resident_MB"] = static_cast<double>(resident_kib) * 1024 / 1e6;
    state.counters["wav_MB"] = static_cast<double>(bytes) / 1e6;
    fs::remove_all(dir);
}
BENCHMARK(BM_WavRenderTwoHoursResident)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
