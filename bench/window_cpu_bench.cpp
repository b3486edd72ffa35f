// The real window's cost on the processor, under a display (Xvfb in `make bench`): the
// course in a window with its mixer and the SoundFont synthesizer, clicked its way to a
// screen by mouse events, then left on that screen for a measured stretch: the processor
// time of each of the process's threads per second of wall time (the window's main thread,
// SDL's audio thread, the others), and the frames it ticked and painted per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/course_services.hpp"
#include "app/make_synthesizer.hpp"
#include "app/sdl_mixer.hpp"
#include "app/window_main.hpp"
#include "platform/settings.hpp"
#include "process_figures.hpp"
#include "support/recorded_course.hpp"
#include "support/window_road.hpp"

namespace {

using window_road::clip_at;
using window_road::loaded;
using window_road::Step;

// Walks a real course window to a named screen, lets it settle, and compares two readings of
// thread times and wall time to get processor use. The name picks the list of clicks, and a hook
// run after each frame drives both the walk and the readings by frame number. After the second
// reading the hook posts a quit event, and the figures are worked out once the window's run has
// returned. A name that matches no case gets just the common road to the Spanish course.
std::vector<Step> road_to(const char* screen) {
    std::vector<Step> road = window_road::to_spanish();
    const std::string name = screen;
    // An empty road leaves the window on the screen it opens with, dropping the common steps
    // gathered above.
    if (name == "start_screen_still") return {};
    const auto menu = [](platform::Stage& s) { return clip_at(s, "CLIPMENUESP_3") != nullptr; };
    // A playing lesson goes through the same page as the still one, so both names share this step
    // and the playing one adds two more below. The check attached to the step looks for the menu
    // clip on the stage.
    if (name == "lessons_page_still" || name == "lesson_playing") road.push_back({"CLIPLECC0ESP_21/btn_funk", menu});
    if (name == "notes_page_still" || name == "reading_piece_running") road.push_back({"CLIPNOTASESP_4/btn_notas", menu});
    if (name == "lesson_playing") {
        road.push_back({"CLIPLECC16_37/btn_funk_jalar"});
        // The play button exists inside a package that the previous click loads, hence the check
        // that the clip has loaded.
        road.push_back({"CLIPLECC16_37/button_play_blues_a", [](platform::Stage& s) { return loaded(s, "CLIPLECC16_37"); }});
    }
    if (name == "reading_piece_running") {
        road.push_back({"CLIPLEER1_177/btn_funk_jalar"});
        road.push_back({"CLIPLEER1_177/button_30", [](platform::Stage& s) { return loaded(s, "CLIPLEER1_177"); }});
    }
    return road;
}

void WindowProcessorUse(benchmark::State& state, const char* screen) {
    if (!app::display_available()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    constexpr long settle_frames = 24;     // after the road, before the measure
    constexpr long measured_frames = 240;  // ten seconds
    for (auto _ : state) {
        auto parts = test_support::recorded_parts(1).parts;
        // The mixer has to be put in place before the parts are moved into the services.
        parts.mixer = std::make_unique<app::SdlMixer>(app::make_synthesizer(platform::default_soundfont));
        app::CourseServices services(std::move(parts));
        services.start();
        auto& stage = services.stage();
        app::ServiceOverlay overlay(services.simulator());
        app::WindowHooks hooks = app::course_window_hooks(services, overlay);
        window_road::Walker road(road_to(screen));
        // Negative means the road is still being walked; afterwards it holds the first frame at
        // which the walk was complete.
        long road_done_at = -1;
        process_figures::ThreadTimes cpu_start, cpu_end;
        std::chrono::steady_clock::time_point wall_start, wall_end;
        long paints_start = 0;
        // The hook is handed over before the front end exists, so it captures this pointer by
        // reference, and the pointer is filled in before the run starts.
        app::WindowFrontEnd* window = nullptr;
        hooks.after_frame = [&](long frame) {
            if (!road.walk(stage, window->window())) return;
            if (road_done_at < 0) road_done_at = frame;
            // Both readings hang on the frame the road ended: if that was frame 100, they fall at
            // frames 124 and 364.
            if (frame == road_done_at + settle_frames) {
                // Thread times are read before the clock here and at the end alike, so the cost of
                // reading them shifts both ends in the same way.
                cpu_start = process_figures::thread_times(getpid());
                wall_start = std::chrono::steady_clock::now();
                paints_start = window->paints();
            }
            if (frame == road_done_at + settle_frames + measured_frames) {
                cpu_end = process_figures::thread_times(getpid());
                wall_end = std::chrono::steady_clock::now();
                state.counters["paints_per_s"] =
                    static_cast<double>(window->paints() - paints_start) /
                    std::chrono::duration<double>(wall_end - wall_start).count();
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        };
        app::WindowOptions options;
        // Caps the run at 1440 frames, a minute at 24 a second. The readings need 264 frames after
        // the road ends, so the road has to fit in what is left.
        options.max_frames = 24 * 60;
        app::WindowFrontEnd front_end(stage, std::move(hooks), options);
        window = &front_end;
        front_end.run();
        const double wall = std::chrono::duration<double>(wall_end - wall_start).count();
        // The rows use manual time, so the reported time is the measured stretch without the
        // start-up and the walk.
        state.SetIterationTime(wall);
        // Half a processor second spent over ten seconds of wall time comes out as 5 percent of
        // one core.
        const auto use = process_figures::use_percent(cpu_start, cpu_end, wall);
        process_figures::put_use(state.counters, use, cpu_end.seconds.size());
        // The frame count is fixed and the wall time varies: 240 frames in 10 seconds give 24, and
        // a window that fell behind and took 12 would show 20.
        state.counters["frames_per_s"] = static_cast<double>(measured_frames) / wall;
    }
}
BENCHMARK_CAPTURE(WindowProcessorUse, start_screen_still, "start_screen_still")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowProcessorUse, lessons_page_still, "lessons_page_still")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowProcessorUse, notes_page_still, "notes_page_still")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowProcessorUse, lesson_playing, "lesson_playing")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowProcessorUse, reading_piece_running, "reading_piece_running")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
