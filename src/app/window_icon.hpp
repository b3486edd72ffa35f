#pragma once
// The course's icon on its window: the desktop entry's icon (data/piano-course.svg), built
// into the program and drawn at the size the window manager shows.

#include <SDL.h>

namespace app {

// Sets the window's icon; a window manager that shows none loses nothing.
void set_course_icon(SDL_Window* window);

}  // namespace app
