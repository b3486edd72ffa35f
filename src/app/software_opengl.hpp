#pragma once
// Whether OpenGL on the window's display would run on the processor (Mesa's llvmpipe or
// softpipe), told without loading OpenGL into the program: loading it only to ask would
// leave Mesa's LLVM and its rasteriser threads in the process for good. Two signs suffice:
// Mesa's own variables that force its software rasteriser, and an X server that offers no
// direct rendering (no DRI2, DRI3 or NVIDIA's NV-GLX: Xvfb, a VNC server), where Mesa has
// nothing but its software rasteriser. Elsewhere (an X server with a GPU's direct rendering,
// Wayland) it is not known beforehand.

#include <SDL.h>

#include <functional>

namespace app {

// LIBGL_ALWAYS_SOFTWARE set true, or GALLIUM_DRIVER naming a software rasteriser
// (llvmpipe, softpipe, swr). `variable` reads an environment variable (null when unset).
bool mesa_told_to_render_on_the_processor(const std::function<const char*(const char*)>& variable);

// Whether an X server whose extensions these are offers no direct rendering.
bool x_server_without_direct_rendering(const std::function<bool(const char*)>& has_extension);

// Either sign, for the window's display and this process's environment.
bool opengl_known_to_run_on_the_processor(SDL_Window* window);

}  // namespace app
