// The synthesizer's costs: one second of audio with ten notes sounding, on FluidSynth and on
// the sine engine; starting the SoundFont engine (the caller's share, then the worker's whole
// load) and the resident memory with the SoundFont loaded and its three programs selected.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

#include "app/sine_synthesizer.hpp"
#include "app/soundfont_synthesizer.hpp"
#include "platform/settings.hpp"

namespace {

long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Each second: ten piano notes across the keyboard's middle, held for the second, rendered
// in calls of 512 frames as SDL's audio thread asks for them. The last second's notes ring
// on through their releases meanwhile.
void render_seconds(benchmark::State& state, app::Synthesizer& synth) {
    std::vector<float> block(2 * 512);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            synth.schedule({app::Instrument::piano, 48 + 4 * i, 100, 1.0, synth.clock(), 0});
        for (int done = 0; done < app::Synthesizer::samples_per_second; done += 512) {
            synth.render(block.data(), std::min(512, app::Synthesizer::samples_per_second - done));
            benchmark::DoNotOptimize(block.data());
        }
    }
}

void SoundfontSecondOfTenNotes(benchmark::State& state) {
    app::SoundfontSynthesizer synth(platform::default_soundfont);
    synth.wait_until_ready();
    if (!synth.failure().empty()) {
        state.SkipWithError(("no SoundFont: " + synth.failure()).c_str());
        return;
    }
    render_seconds(state, synth);
}
BENCHMARK(SoundfontSecondOfTenNotes)->Unit(benchmark::kMillisecond);

void SineSecondOfTenNotes(benchmark::State& state) {
    app::SineSynthesizer synth;
    render_seconds(state, synth);
}
BENCHMARK(SineSecondOfTenNotes)->Unit(benchmark::kMillisecond);

// What the caller waits for: the worker thread is started and the constructor returns. A
// fixed count of runs, as each one waits out a whole load untimed.
void SoundfontStartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto synth = std::make_unique<app::SoundfontSynthesizer>(platform::default_soundfont);
        state.PauseTiming();
        synth->wait_until_ready();
        synth.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SoundfontStartUp)->Unit(benchmark::kMicrosecond)->Iterations(50);

// The worker's whole load, to the three programs selected; the first run measures the
// resident memory it adds.
void SoundfontLoadToReady(benchmark::State& state) {
    const long before = resident_kib();
    long loaded = 0;
    for (auto _ : state) {
        app::SoundfontSynthesizer synth(platform::default_soundfont);
        synth.wait_until_ready();
        if (!synth.failure().empty()) {
            state.SkipWithError(("no SoundFont: " + synth.failure()).c_str());
            return;
        }
        if (loaded == 0) loaded = resident_kib();
    }
    state.counters["resident_MiB"] = static_cast<double>(loaded) / 1024.0;
    state.counters["soundfont_MiB"] = static_cast<double>(loaded - before) / 1024.0;
}
BENCHMARK(SoundfontLoadToReady)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
