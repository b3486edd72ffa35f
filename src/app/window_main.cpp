#include "app/window_main.hpp"

#include <cstdlib>
#include <iostream>

#include "app/sdl_mixer.hpp"

namespace app {

bool display_available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

WindowHooks course_window_hooks(CourseServices& services, ServiceOverlay& overlay) {
    WindowHooks hooks;
    hooks.between_events = [&services] { services.between_events(); };
    // The sounds of a tick's frame scripts start on the window mixer's frame grid.
    auto* mixer = dynamic_cast<SdlMixer*>(&services.mixer());
    hooks.before_tick = [mixer] {
        if (mixer) mixer->begin_frame();
    };
    hooks.ticked = [&services, mixer] {
        if (mixer) mixer->end_frame();
        services.ticked();
    };
    hooks.paint_overlay = [&overlay](TreePainter& painter) { overlay.paint(painter); };
    hooks.overlay_state = [&overlay] { return overlay.state(); };
    hooks.overlay_click = [&overlay](float x, float y) { return overlay.click(x, y); };
    return hooks;
}

void run_in_window(CourseServices& services, WindowOptions options) {
    ServiceOverlay overlay(services.simulator());
    WindowFrontEnd window(services.stage(), course_window_hooks(services, overlay), std::move(options));
    window.run();
}

int render_screenshot(CourseServices& services, HeadlessDriver& driver, std::istream& script,
                      const std::string& file, long frames) {
    if (const int status = driver.run(script, true, false); status != 0) return status;
    for (long i = 0; i < frames; ++i) services.frame();
    ServiceOverlay overlay(services.simulator());
    try {
        save_screenshot(services.stage(), file, [&overlay](TreePainter& painter) { overlay.paint(painter); });
    } catch (const std::exception& e) {
        std::cerr << "piano-course: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

SDL_FRect canvas_box(const platform::DisplayObject& object) {
    const platform::Box b = object.box_on_stage();
    return {static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w), static_cast<float>(b.h)};
}

}  // namespace app
