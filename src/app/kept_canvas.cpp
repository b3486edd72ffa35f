/*
 * Keeps the painted canvas in a texture and repaints just the part that changed. update() picks
 * the region from the stage's changes, the overlay state and the whole_ flag, then paints the
 * stage and the overlay above it into the texture.
 */
#include "app/kept_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace app {

KeptCanvas::KeptCanvas(SDL_Renderer* renderer, TreePainter& painter, Uint32 pixel_format)
    : renderer_(renderer), painter_(painter),
      texture_(SDL_CreateTexture(renderer, pixel_format, SDL_TEXTUREACCESS_TARGET, canvas_width, canvas_height)) {
    if (!texture_) throw std::runtime_error(std::string("cannot keep the canvas in a texture: ") + SDL_GetError());
    // The canvas is opaque: it is copied onto the window as it is, not blended.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
}

// Rounds outwards to whole pixels, adds the label margin and cuts the result to the canvas. With x
// 10.4 and w 20.2 the sides are 10 and 31 before the margin.
std::optional<SDL_Rect> region_to_paint(const platform::Box& changed) {
    const int margin = TreePainter::label_overhang;
    const int left = std::max(0, static_cast<int>(std::floor(changed.x)) - margin);
    const int top = std::max(0, static_cast<int>(std::floor(changed.y)) - margin);
    const int right = std::min(canvas_width, static_cast<int>(std::ceil(changed.x + changed.w)) + margin);
    const int bottom = std::min(canvas_height, static_cast<int>(std::ceil(changed.y + changed.h)) + margin);
    if (right <= left || bottom <= top) return std::nullopt;
    return SDL_Rect{left, top, right - left, bottom - top};
}

std::optional<SDL_Rect> KeptCanvas::update(platform::Stage& stage, std::uint32_t overlay_state,
                                           const std::function<void(TreePainter&)>& paint_overlay) {
    // Taken on every call, even when the whole canvas is painted anyway.
    const std::optional<platform::Box> changed = stage.take_drawn_changes();
    if (overlay_state != overlay_state_) whole_ = true;
    overlay_state_ = overlay_state;
    std::optional<SDL_Rect> region;
    if (whole_) region = SDL_Rect{0, 0, canvas_width, canvas_height};
    else if (changed) region = region_to_paint(*changed);
    whole_ = false;
    // Leaves before the render target is touched.
    if (!region) return std::nullopt;

    SDL_SetRenderTarget(renderer_, texture_.get());
    painter_.paint(stage, *region);
    if (paint_overlay) {
        // What is shown above the course is drawn again over the region painted.
        SDL_RenderSetClipRect(renderer_, &*region);
        // The clip set above matters here: overlay drawing outside the region would blend a second
        // time over pixels that already hold it.
        paint_overlay(painter_);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    return region;
}

}  // namespace app
