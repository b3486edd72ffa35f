/*
 * Connects the course to SDL's window, and to the screenshot path that needs none. Opening the
 * display narrows SDL to the drivers the environment names, then checks which one it really
 * started. For a live run, the hooks carry each tick to the mixer and the services, and painting
 * and clicks to the overlay; a screenshot plays its script and frames first, then paints the stage
 * with the same overlay.
 */
#include "app/window_main.hpp"

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/output_file.hpp"
#include "app/sdl_mixer.hpp"

namespace app {

bool display_available() {
    // A variable that is set but empty counts as not set, here and in open_display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

platform::Result<std::unique_ptr<SdlSubsystems>> open_display() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool driver_asked = asked && *asked;
    if (!driver_asked) {
        // Only the drivers of the displays the variables name: SDL's others show nothing
        // (offscreen, dummy) or take over the console.
        std::string drivers;
        if (const char* x11 = std::getenv("DISPLAY"); x11 && *x11) drivers = "x11";
        if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
            drivers += drivers.empty() ? "wayland" : ",wayland";
        if (drivers.empty()) return platform::Error{"neither DISPLAY nor WAYLAND_DISPLAY is set"};
        // SDL reads the hint while its video starts, so it has to be set before SdlSubsystems is
        // made. With both variables set it is "x11,wayland", and SDL tries x11 first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    std::unique_ptr<SdlSubsystems> video;
    try {
        video = std::make_unique<SdlSubsystems>(SDL_INIT_VIDEO | SDL_INIT_EVENTS, "SDL found no display");
    } catch (const std::runtime_error& e) {
        return platform::Error{e.what()};
    }
    // A set variable may name a display that answers nobody (a stale ssh session): SDL
    // then falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driver_asked && (driver == "offscreen" || driver == "dummy"))
        return platform::Error{"SDL found only its " + std::string(driver) + " driver"};
    return video;
}

WindowHooks course_window_hooks(CourseServices& services, ServiceOverlay& overlay) {
    WindowHooks hooks;
    hooks.between_events = [&services] { services.between_events(); };
    // The sounds of a tick's frame scripts start on the window mixer's frame grid.
    auto* mixer = dynamic_cast<SdlMixer*>(&services.mixer());
    // The mixer is null when the services use another kind; the tick hooks then skip the frame
    // grid. The hooks hold references, so services and overlay must outlive them.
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
    // Declared before the window, so it is destroyed after the hooks that refer to it.
    ServiceOverlay overlay(services.simulator());
    WindowFrontEnd window(services.stage(), course_window_hooks(services, overlay), std::move(options));
    window.run();
}

int render_screenshot(CourseServices& services, HeadlessDriver& driver, std::istream& script,
                      const std::string& file, long frames) {
    // A failed script ends here with its own status, and no picture is written.
    if (const int status = driver.run(script, true, false); status != 0) return status;
    driver.play_frames(frames);
    ServiceOverlay overlay(services.simulator());
    try {
        save_screenshot(services.stage(), file, [&overlay](TreePainter& painter) { overlay.paint(painter); });
    } catch (const OutputError& e) {
        // This handler stands before the general one so that a file failure gives 2 and other
        // exceptions give 1.
        std::cerr << "piano-course: screenshot " << e.what() << '\n';
        return 2;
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
