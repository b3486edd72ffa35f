#pragma once
// The canvas kept from frame to frame in a texture: each frame paints anew only the region
// of it that the stage says has changed, and nothing at all when nothing has.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/sdl_handles.hpp"
#include "app/tree_painter.hpp"
#include "platform/stage.hpp"

namespace app {

class KeptCanvas {
public:
    // The texture is in the pixel format given (the window's, so that showing it is a copy).
    // Throws std::runtime_error when the renderer cannot draw into a texture.
    KeptCanvas(SDL_Renderer* renderer, TreePainter& painter, Uint32 pixel_format = SDL_PIXELFORMAT_RGBA8888);

    // Brings the canvas up to date with the stage and what is shown above it: the region the
    // stage has changed, or all of it on the first frame, after repaint_all() or when the
    // overlay's state is not the one of the last frame. Returns the region it painted, if any.
    // The renderer draws into the window again afterwards.
    std::optional<SDL_Rect> update(platform::Stage& stage, std::uint32_t overlay_state,
                                   const std::function<void(TreePainter&)>& paint_overlay);
    // The next update paints everything (the renderer lost its textures' contents).
    void repaint_all() noexcept { whole_ = true; }

    SDL_Texture* texture() const noexcept { return texture_.get(); }

private:
    SDL_Renderer* renderer_;
    TreePainter& painter_;
    TextureHandle texture_;
    bool whole_ = true;
    std::uint32_t overlay_state_ = 0;
};

// The canvas region that holds a changed region of the stage and every pixel drawn from it
// (labels can reach outside their boxes); nothing when it lies off the canvas.
std::optional<SDL_Rect> region_to_paint(const platform::Box& changed);

}  // namespace app
