// From a click to its sound in the real window, under a display (Xvfb in `make bench`) with
// SDL's audio device (the dummy driver there, which asks for a buffer every buffer's length):
// a key of the note-name chart pressed by mouse events posted from another thread at random
// moments, as a mouse would, and timed until the audio callback starts its note. The time a
// sound is heard adds the length of the one buffer that carries it out. Two rows: clicks a
// tenth of a second apart, while the device is awake, and clicks that each come once the
// silence has put the audio thread to sleep, so the note has to wake it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "app/course_services.hpp"
#include "app/sdl_mixer.hpp"
#include "app/sine_synthesizer.hpp"
#include "app/window_main.hpp"
#include "support/recorded_course.hpp"
#include "support/window_road.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

// The sine engine, noting when the audio thread starts each note. Which engine renders does
// not change when a note starts: that is the synthesizer's clock and the audio buffer's.
class NoteStartClock : public app::SineSynthesizer {
public:
    std::atomic<std::int64_t> last_start{0};  // steady clock, nanoseconds

protected:
    void start_voice(std::uint32_t voice, const app::NoteEvent& note) override {
        last_start.store(clock_type::now().time_since_epoch().count(), std::memory_order_release);
        SineSynthesizer::start_voice(voice, note);
    }
};

enum class Clicks { while_awake, after_silence };

void ClickToSound(benchmark::State& state, Clicks spacing) {
    if (!app::display_available()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const int clicks = spacing == Clicks::while_awake ? 60 : 30;
    for (auto _ : state) {
        auto engine = std::make_unique<NoteStartClock>();
        NoteStartClock* notes = engine.get();
        auto parts = test_support::recorded_parts(1).parts;
        auto sdl_mixer = std::make_unique<app::SdlMixer>(std::move(engine));
        app::SdlMixer* mixer = sdl_mixer.get();
        parts.mixer = std::move(sdl_mixer);
        app::CourseServices services(std::move(parts));
        services.start();
        auto& stage = services.stage();
        app::ServiceOverlay overlay(services.simulator());
        app::WindowHooks hooks = app::course_window_hooks(services, overlay);

        auto road_steps = window_road::to_spanish();
        road_steps.push_back({"btn_notas", [](platform::Stage& s) { return window_road::clip_at(s, "CLIPMENUESP_3"); }});
        road_steps.push_back({"CLIPNOTAS1ESP_6/btn_notas_jalar"});
        window_road::Walker road(std::move(road_steps));
        app::WindowFrontEnd* window = nullptr;
        std::vector<double> waits_ms;
        std::thread presser;
        std::atomic<bool> pressing_done{false};
        int found_asleep = 0;
        hooks.after_frame = [&](long) {
            if (presser.joinable()) {
                if (pressing_done) {
                    SDL_Event quit{};
                    quit.type = SDL_QUIT;
                    SDL_PushEvent(&quit);
                }
                return;
            }
            if (!road.walk(stage, window->window()) || !window_road::loaded(stage, "CLIPNOTAS1ESP_6")) return;
            auto key = platform::find_by_path(stage, "teclado_1/button_3");
            if (!key) return;
            const SDL_FRect box = app::canvas_box(*key.value());
            presser = std::thread([&, box, sdl_window = window->window()] {
                std::mt19937 random(7);
                std::uniform_int_distribution<int> pause_ms(60, 140);
                for (int i = 0; i < clicks; ++i) {
                    if (spacing == Clicks::after_silence) {
                        const auto waiting = clock_type::now();
                        while (!mixer->asleep() && clock_type::now() - waiting < std::chrono::seconds(5))
                            std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms(random)));
                    if (mixer->asleep()) ++found_asleep;
                    const std::int64_t before = notes->last_start.load(std::memory_order_acquire);
                    const auto pressed = clock_type::now();
                    window_road::push_click_at(sdl_window, box.x + box.w / 2, box.y + box.h / 2);
                    while (notes->last_start.load(std::memory_order_acquire) == before) {
                        if (clock_type::now() - pressed > std::chrono::seconds(2)) {
                            pressing_done = true;  // no note came: the run reports it
                            return;
                        }
                        std::this_thread::sleep_for(std::chrono::microseconds(100));
                    }
                    const auto started = clock_type::time_point(
                        clock_type::duration(notes->last_start.load(std::memory_order_acquire)));
                    waits_ms.push_back(std::chrono::duration<double, std::milli>(started - pressed).count());
                }
                pressing_done = true;
            });
        };
        app::WindowOptions options;
        options.max_frames = 24 * 60;
        app::WindowFrontEnd front_end(stage, std::move(hooks), options);
        window = &front_end;
        front_end.run();
        if (presser.joinable()) presser.join();
        if (waits_ms.size() != static_cast<std::size_t>(clicks)) {
            state.SkipWithError("the chart's key never sounded");
            return;
        }
        std::sort(waits_ms.begin(), waits_ms.end());
        const double buffer_ms = 1000.0 * app::SdlMixer::buffer_frames / app::Synthesizer::samples_per_second;
        state.SetIterationTime(waits_ms[clicks / 2] / 1000.0);
        state.counters["to_note_start_median_ms"] = waits_ms[clicks / 2];
        state.counters["to_note_start_max_ms"] = waits_ms.back();
        state.counters["heard_median_ms"] = waits_ms[clicks / 2] + buffer_ms;
        state.counters["heard_max_ms"] = waits_ms.back() + buffer_ms;
        state.counters["clicks_that_woke_the_device"] = found_asleep;
    }
}
BENCHMARK_CAPTURE(ClickToSound, while_awake, Clicks::while_awake)
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToSound, after_silence, Clicks::after_silence)
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
