// The real window's resident memory, under a display (Xvfb in `make bench`), measured once in
// a fresh process: the course in a window with its mixer and the SoundFont synthesizer, at
// its start screen once the SoundFont has loaded, and then with every package of the course
// opened (see support/every_package.hpp) and the window painting on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "app/course_services.hpp"
#include "app/make_synthesizer.hpp"
#include "app/sdl_mixer.hpp"
#include "app/window_main.hpp"
#include "platform/settings.hpp"
#include "process_figures.hpp"
#include "support/every_package.hpp"
#include "support/recorded_course.hpp"

namespace {

void WindowResidentMemory(benchmark::State& state) {
    if (!app::display_available()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        auto parts = test_support::recorded_parts(1).parts;
        auto mixer = std::make_unique<app::SdlMixer>(app::make_synthesizer(platform::default_soundfont));
        app::Synthesizer& synthesizer = mixer->synthesizer();
        parts.mixer = std::move(mixer);
        app::CourseServices services(std::move(parts));
        services.start();
        app::ServiceOverlay overlay(services.simulator());
        app::WindowHooks hooks = app::course_window_hooks(services, overlay);
        std::vector<std::shared_ptr<platform::PackageLoader>> other_charts;
        int packages = 0;
        double at_start_screen = 0;
        constexpr long start_screen_frames = 24, opened_at = 48, measured_at = 96;
        hooks.after_frame = [&](long frame) {
            if (frame == start_screen_frames) {
                synthesizer.wait_until_ready();
                at_start_screen = process_figures::resident_mib(getpid());
            }
            if (frame == opened_at) packages = test_support::open_every_package(services, other_charts);
        };
        app::WindowOptions options;
        options.max_frames = measured_at;
        app::WindowFrontEnd front_end(services.stage(), std::move(hooks), options);
        front_end.run();
        state.counters["start_screen_MiB"] = at_start_screen;
        state.counters["every_package_opened_MiB"] = process_figures::resident_mib(getpid());
        state.counters["packages"] = packages;
    }
}
BENCHMARK(WindowResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
