#pragma once
// The course in a window, and screenshots of it.

#include <istream>
#include <string>

#include "app/course_services.hpp"
#include "app/headless_driver.hpp"
#include "app/service_overlay.hpp"
#include "app/window_front_end.hpp"

namespace app {

// True when a display is there to open a window on (or SDL was told which driver to use).
bool display_available();

// What the window does for the course between and around its frames: the services' events,
// the mixer's frame grid and the overlay of the simulated services (drawn and clicked).
WindowHooks course_window_hooks(CourseServices& services, ServiceOverlay& overlay);

// Runs the started course in a window until it is closed. Throws std::runtime_error when
// no window can be made.
void run_in_window(CourseServices& services, WindowOptions options);

// Runs a headless script, then `frames` more frames, and writes the last as a PNG with
// the services' overlay. Returns the exit status (1 when the script failed or the file
// could not be written).
int render_screenshot(CourseServices& services, HeadlessDriver& driver, std::istream& script,
                      const std::string& file, long frames);

// Where an object lies on the canvas (its box moved by every ancestor's box).
SDL_FRect canvas_box(const platform::DisplayObject& object);

}  // namespace app
