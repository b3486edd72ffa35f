#pragma once
// SDL's objects owned by small handles: each frees its object when it goes, so a set-up that
// fails part-way (no renderer, a missing font) leaves nothing behind.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace app {

struct SdlFree {
    void operator()(SDL_Window* window) const noexcept { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const noexcept { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const noexcept { SDL_DestroyTexture(texture); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlFree>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlFree>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlFree>;

// SDL subsystems, started for as long as this lives.
class SdlSubsystems {
public:
    // Throws std::runtime_error("<what>: <SDL's reason>") when they cannot be started.
    SdlSubsystems(Uint32 flags, const std::string& what) : flags_(flags) {
        if (SDL_InitSubSystem(flags_) != 0) throw std::runtime_error(what + ": " + SDL_GetError());
    }
    ~SdlSubsystems() { SDL_QuitSubSystem(flags_); }
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

private:
    Uint32 flags_;
};

}  // namespace app
