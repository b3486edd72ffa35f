#pragma once
// The course in a window, and screenshots of it.

#include <istream>
#include <memory>
#include <string>

#include "app/course_services.hpp"
#include "app/headless_driver.hpp"
#include "app/sdl_handles.hpp"
#include "app/service_overlay.hpp"
#include "app/window_front_end.hpp"
#include "platform/result.hpp"

namespace app {

// True when a display is there to open a window on (or SDL was told which driver to use).
bool display_available();

// SDL's video started on the display the window is to open on, kept for as long as the
// handle lives; or why there is none: no DISPLAY or WAYLAND_DISPLAY, SDL cannot reach the
// display they name, or SDL fell back to its offscreen or dummy driver that SDL_VIDEODRIVER
// did not ask for.
platform::Result<std::unique_ptr<SdlSubsystems>> open_display();

// What the window does for the course between and around its frames: the services' events,
// the mixer's frame grid and the overlay of the simulated services (drawn and clicked).
WindowHooks course_window_hooks(CourseServices& services, ServiceOverlay& overlay);

// Runs the started course in a window until it is closed. Throws std::runtime_error when
// no window can be made.
void run_in_window(CourseServices& services, WindowOptions options);

// Runs a headless script, then `frames` more frames, and writes the last as a PNG with
// the services' overlay. Returns the exit status: 1 when the script failed or the screen
// could not be drawn (a missing face), 2 when the file could not be written (said in one
// line on standard error; the file is then left as it was).
int render_screenshot(CourseServices& services, HeadlessDriver& driver, std::istream& script,
                      const std::string& file, long frames);

// Where an object lies on the canvas (its box moved by every ancestor's box).
SDL_FRect canvas_box(const platform::DisplayObject& object);

}  // namespace app
