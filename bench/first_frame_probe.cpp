// Preloaded into the program by window_start_bench: tells, through the file descriptor named
// by PIANO_FIRST_FRAME_FD, when the program's first SDL_RenderPresent has returned (the
// first frame shown), as nanoseconds of the steady clock. The program is not changed.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool told = false;
    real(renderer);
    if (told) return;
    told = true;
    if (const char* fd = std::getenv("PIANO_FIRST_FRAME_FD")) {
        const std::int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
        const int out = std::atoi(fd);
        if (write(out, &now, sizeof now) != sizeof now) return;
        close(out);
    }
}
