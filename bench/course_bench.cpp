// The course's costs against its frame budget (a frame is 41.7 ms at 24 frames a second):
// a tick with every package loaded, a click along the deepest path, loading each kind of
// package, start-up to the language picker, and the score read-out.
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/course_services.hpp"
#include "course/score_readout.hpp"
#include "platform/object_path.hpp"
#include "support/every_package.hpp"
#include "support/recorded_course.hpp"


namespace {

// Builds a complete course in the benchmark process and measures it as a whole, each course coming
// from the same recorded parts and a failed start throwing before anything is measured. The
// memory, tick and click rows share one fixture that opens every package; the tick and click rows
// build it ahead of their timed loop, while the memory row builds it inside its single iteration.
// The loading and start-up rows begin from a bare started course instead, and the score row needs
// no course.
std::unique_ptr<app::CourseServices> make_course() {
    auto course = std::make_unique<app::CourseServices>(test_support::recorded_parts(1).parts);
    if (!course->start()) throw std::runtime_error("the course has no launcher");
    return course;
}

using test_support::click_and_settle;
using test_support::object_at;

// The second field of statm counts resident pages, so the first is read just to get past it. With
// 4096-byte pages the factor is 4, and 25600 pages give 102400 KiB.
long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Every package of the course loaded at once, with a lesson on view and playing.
struct EverythingLoaded {
    // Members initialise in declaration order, and the figures depend on it: the course exists
    // before the memory reading, and the packages open after it. Destruction runs in reverse, so
    // the extra loaders go before the course.
    std::unique_ptr<app::CourseServices> course = make_course();
    std::vector<std::shared_ptr<platform::PackageLoader>> other_charts;
    long resident_before = resident_kib();
    int packages = test_support::open_every_package(*course, other_charts);

    EverythingLoaded() {
        // Runs after the member initialisers, so these four frames already have every package
        // open.
        for (int i = 0; i < 4; ++i) course->frame();
    }
};

// The resident memory of the whole course, measured once and first in the process, before
// any other run has left freed memory behind.
void ResidentWithEveryPackageLoaded(benchmark::State& state) {
    for (auto _ : state) {
        EverythingLoaded everything;
        state.counters["packages"] = everything.packages;
        state.counters["resident_MiB"] = static_cast<double>(resident_kib()) / 1024.0;
        // The difference covers the packages and the four frames, not the bare course, whose
        // memory was already resident at the first reading.
        state.counters["packages_MiB"] = static_cast<double>(resident_kib() - everything.resident_before) / 1024.0;
    }
}
BENCHMARK(ResidentWithEveryPackageLoaded)->Iterations(1)->Unit(benchmark::kMillisecond);

void TickWithEveryPackageLoaded(benchmark::State& state) {
    EverythingLoaded everything;
    auto& stage = everything.course->stage();
    for (auto _ : state) {
        stage.tick();
        // The stage is ticked directly here, so the course is told after each tick, and both calls
        // count in the time.
        everything.course->ticked();
    }
}
BENCHMARK(TickWithEveryPackageLoaded)->Unit(benchmark::kMicrosecond);

// Counts the ancestors, so an object without a parent has depth 0 and its grandchild depth 2.
std::size_t depth_of(const platform::DisplayObject& o) {
    std::size_t d = 0;
    for (auto* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

void deepest(platform::DisplayObject& o, platform::DisplayObject*& best) {
    // The strict comparison keeps the first button met among equally deep ones, parents being
    // visited before children, so the choice is stable for a given tree.
    if (o.interactive() && o.kind() == platform::Kind::button && (!best || depth_of(o) > depth_of(*best))) best = &o;
    for (auto& c : o.children()) deepest(*c, best);
}

void ClickAlongTheDeepestPath(benchmark::State& state) {
    EverythingLoaded everything;
    platform::DisplayObject* target = nullptr;
    deepest(everything.course->stage(), target);
    if (!target) {
        state.SkipWithError("no button on the tree");
        return;
    }
    for (auto _ : state) everything.course->stage().click(*target);
    state.SetLabel(platform::path_of(*target));
    state.counters["depth"] = static_cast<double>(depth_of(*target));
}
BENCHMARK(ClickAlongTheDeepestPath)->Unit(benchmark::kMicrosecond);

void LoadPackageFromDisk(benchmark::State& state, const char* path) {
    auto course = make_course();
    auto loader = std::make_shared<platform::PackageLoader>(course->context());
    loader->start();
    for (auto _ : state) {
        loader->load(path);
        // The root is looked at after settling, and the unload then empties the loader for the
        // next pass. All three steps are timed.
        course->packages().settle();
        if (!loader->root()) {
            state.SkipWithError("the package did not load");
            return;
        }
        loader->unload_and_stop();
    }
}
BENCHMARK_CAPTURE(LoadPackageFromDisk, main_package, "2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadPackageFromDisk, lesson, "lecciones/blues15")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadPackageFromDisk, assignment, "tareas/tarrock10")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadPackageFromDisk, reading_piece, "leer/piano.1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadPackageFromDisk, chart, "notas/notas_esp")->Unit(benchmark::kMicrosecond);

void StartUpToTheLanguagePicker(benchmark::State& state) {
    for (auto _ : state) {
        auto course = make_course();
        click_and_settle(*course, "/launcher/button_1");
        // A failed lookup and a null result both end up as null here, so either one stops the run
        // with the error.
        if (!platform::find_by_path(course->stage(), "/launcher/loader/root/btn_esp").value_or(nullptr)) {
            state.SkipWithError("no language picker");
            return;
        }
        state.PauseTiming();
        course.reset();  // tearing down is not start-up
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToTheLanguagePicker)->Unit(benchmark::kMillisecond);

void ScoreReadOut(benchmark::State& state) {
    const double values[] = {0, 7.5, -1.25, 4.440892098500626e-16, 101.76, 1e21, 33.33};
    std::size_t i = 0;
    // The index wraps at 7, the length of the array, so the time is an average over the mixed
    // values; DoNotOptimize keeps the unused result from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(course::score_readout(values[i++ % 7]));
}
BENCHMARK(ScoreReadOut);

}  // namespace
