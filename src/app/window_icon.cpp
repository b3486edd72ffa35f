/*
 * Draws the built-in SVG at 64 by 64 and gives it to the window; a step that fails leaves the icon
 * unset.
 */
#include "app/window_icon.hpp"

#include <SDL_image.h>

#include "app/sdl_handles.hpp"
#include "window_icon_svg.hpp"

namespace app {

void set_course_icon(SDL_Window* window) {
    SDL_RWops* svg = SDL_RWFromConstMem(course_icon_svg, static_cast<int>(sizeof course_icon_svg - 1));
    if (!svg) return;
    SurfaceHandle icon(IMG_LoadSizedSVG_RW(svg, 64, 64));
    SDL_RWclose(svg);
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace app
