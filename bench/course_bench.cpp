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
#include "shell/content_slot.hpp"
#include "support/recorded_course.hpp"


namespace {

std::unique_ptr<app::CourseServices> make_course() {
    auto course = std::make_unique<app::CourseServices>(test_support::recorded_parts(1).parts);
    if (!course->start()) throw std::runtime_error("the course has no launcher");
    return course;
}

platform::DisplayObject& at(app::CourseServices& course, const std::string& path) {
    auto found = platform::find_by_path(course.stage(), path);
    if (!found) throw std::runtime_error(found.error());
    return *found.value();
}

void click(app::CourseServices& course, const std::string& path) {
    course.stage().click(at(course, path));
    course.settle();
}

// Up to the Spanish menu.
void to_spanish_menu(app::CourseServices& course) {
    click(course, "/launcher/button_1");
    click(course, "btn_esp");
}

// Opens and closes every content slot on a section root's page, so its package stays
// loaded but hidden. Returns how many packages it loaded.
int load_every_slot(app::CourseServices& course, const std::string& section_root, const std::string& section_button) {
    click(course, section_root + "/" + section_button);
    int loaded = 0;
    auto& root = at(course, section_root);
    std::vector<std::shared_ptr<platform::DisplayObject>> slots(root.children().begin(), root.children().end());
    for (auto& object : slots) {
        auto* slot = dynamic_cast<shell::ContentSlot*>(object.get());
        if (!slot) continue;
        course.stage().click(*slot->child(slot->parameters().open_button));
        course.settle();
        if (slot->loader() && slot->loader()->root()) ++loaded;
        course.stage().click(*slot->child(shell::ContentSlot::close_button));
        course.settle();
    }
    return loaded;
}

long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Every package of the course loaded at once: the main package, 70 lessons and 70
// assignments, 50 reading pieces and the Spanish chart through their slots, and the four
// other charts through loaders of their own (their slots live on other language screens,
// which replace the Spanish one).
struct EverythingLoaded {
    std::unique_ptr<app::CourseServices> course = make_course();
    std::vector<std::shared_ptr<platform::PackageLoader>> other_charts;
    int packages = 1;
    long resident_before = resident_kib();

    EverythingLoaded() {
        to_spanish_menu(*course);
        packages += load_every_slot(*course, "CLIPLECC0ESP_21", "btn_funk");
        packages += load_every_slot(*course, "CLIPNOTASESP_4", "btn_notas");
        for (const char* path : {"notas/notas_ing", "notas/notas_ital", "notas/notas_fran", "notas/notas_port"}) {
            auto loader = std::make_shared<platform::PackageLoader>(course->context());
            loader->start();
            loader->load(path);
            other_charts.push_back(loader);
        }
        course->settle();
        for (auto& l : other_charts) packages += l->root() ? 1 : 0;
        // A lesson on view and playing, as a learner would leave it.
        click(*course, "CLIPLECC16_37/btn_readd_child");
        click(*course, "CLIPLECC16_37/button_play_blues_a");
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
        state.counters["packages_MiB"] = static_cast<double>(resident_kib() - everything.resident_before) / 1024.0;
    }
}
BENCHMARK(ResidentWithEveryPackageLoaded)->Iterations(1)->Unit(benchmark::kMillisecond);

void TickWithEveryPackageLoaded(benchmark::State& state) {
    EverythingLoaded everything;
    auto& stage = everything.course->stage();
    for (auto _ : state) {
        stage.tick();
        everything.course->ticked();
    }
}
BENCHMARK(TickWithEveryPackageLoaded)->Unit(benchmark::kMicrosecond);

std::size_t depth_of(const platform::DisplayObject& o) {
    std::size_t d = 0;
    for (auto* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

void deepest(platform::DisplayObject& o, platform::DisplayObject*& best) {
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
        click(*course, "/launcher/button_1");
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
    for (auto _ : state) benchmark::DoNotOptimize(course::score_readout(values[i++ % 7]));
}
BENCHMARK(ScoreReadOut);

}  // namespace
