/*
 * Looks for signs of software rendering in the environment first, then, where SDL is built with
 * X11, in the X server's extension list. The two tests take their lookups as functions, so they
 * need neither a real environment nor a display. A false answer means no sign was found.
 */
#include "app/software_opengl.hpp"

#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace app {

namespace {

std::string lower(const char* text) {
    // An unset variable becomes empty text, which matches none of the accepted values. The lambda
    // takes unsigned char because tolower is undefined for negative values.
    std::string out = text ? text : "";
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

bool mesa_told_to_render_on_the_processor(const std::function<const char*(const char*)>& variable) {
    // Mesa reads its booleans as 1, true, yes or y.
    const std::string always = lower(variable("LIBGL_ALWAYS_SOFTWARE"));
    if (always == "1" || always == "true" || always == "yes" || always == "y") return true;
    const std::string driver = lower(variable("GALLIUM_DRIVER"));
    return driver == "llvmpipe" || driver == "softpipe" || driver == "swr";
}

bool x_server_without_direct_rendering(const std::function<bool(const char*)>& has_extension) {
    return !has_extension("DRI3") && !has_extension("DRI2") && !has_extension("NV-GLX");
}

bool opengl_known_to_run_on_the_processor(SDL_Window* window) {
    if (mesa_told_to_render_on_the_processor([](const char* name) { return std::getenv(name); })) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version to learn the structure's layout, so it must be filled in before the
    // call below.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        return x_server_without_direct_rendering([display](const char* name) {
            // Xlib writes these three numbers whatever the caller needs; only the returned
            // presence counts.
            int opcode = 0, event = 0, error = 0;
            return XQueryExtension(display, name, &opcode, &event, &error) != 0;
        });
    }
#else
    (void)window;
#endif
    return false;
}

}  // namespace app
