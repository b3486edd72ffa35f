/*
 * Draws a display tree through SDL by walking it recursively, each object before its children,
 * with positions summed from the root down. Both paint entry points end in the same walk, one over
 * the whole canvas and one limited to a region. Text passes through two caches, open fonts by face
 * and size and finished textures by size, face, colour and text, so a repeated label costs only a
 * copy. The textures belong to the renderer, so the painter has to be destroyed before it.
 */
#include "app/tree_painter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/font_faces.hpp"
#include "course/palette.hpp"
#include "platform/clip.hpp"

namespace app {

namespace {

// Once this many textures are held, each new one pushes out the least recently used.
constexpr std::size_t max_cached_texts = 4096;

// Colours are packed as 0xRRGGBBAA, and each cast keeps the low 8 bits: 0x336699FF gives r 0x33, g
// 0x66, b 0x99, a 0xFF.
SDL_Color colour(std::uint32_t rgba) {
    return SDL_Color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
                     static_cast<Uint8>(rgba)};
}

// Adds 48 to each colour channel, stopping at 255, and makes the result opaque whatever alpha came
// in: 0x20E0F080 becomes 0x50FFFFFF.
std::uint32_t lighter(std::uint32_t rgba) {
    auto up = [](std::uint32_t c) { return std::min<std::uint32_t>(255, c + 48); };
    return (up(rgba >> 24 & 0xFF) << 24) | (up(rgba >> 16 & 0xFF) << 16) | (up(rgba >> 8 & 0xFF) << 8) | 0xFF;
}

}  // namespace

std::string TreePainter::default_font_path() { return font_file(text_face); }

std::string TreePainter::music_font_path() { return font_file(music_face); }

TreePainter::TreePainter(SDL_Renderer* renderer, std::string font_path, std::string music_face_path)
    : renderer_(renderer), font_path_(std::move(font_path)), music_font_path_(std::move(music_face_path)) {
    // The destructor leaves SDL_ttf running, so a later painter finds it started and skips this.
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    // Opening one size up front reports a bad font path here instead of leaving every label blank
    // later. The font stays cached for size 16.
    if (!font(platform::Typeface::sans, 16))
        throw std::runtime_error("cannot open the font " + font_path_ + ": " + TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

TreePainter::~TreePainter() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TreePainter::font(platform::Typeface face, int size) {
    // Doubling the size leaves the lowest bit free for the face: size 16 gives 32 for sans and 33
    // for music.
    const int key = size * 2 + (face == platform::Typeface::music ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // Without the music face its symbols fall back to the sans face (as boxes, not a crash).
    TTF_Font* f = face == platform::Typeface::music ? TTF_OpenFont(music_font_path_.c_str(), size) : nullptr;
    if (!f) f = TTF_OpenFont(font_path_.c_str(), size);
    // A sans font standing in for the music face is stored under the music key, so the music file
    // is not tried again at that size. Each key owns its own handle, which the destructor closes
    // once. A failure is not stored, so the next call tries again.
    if (f) fonts_[key] = f;
    return f;
}

// Returns null when the font or the texture cannot be made. The pointer leads into the map, whose
// elements stay put when it grows, so it holds until that entry is evicted.
const TreePainter::CachedText* TreePainter::text_texture(const std::string& text, int size, std::uint32_t rgba,
                                                         platform::Typeface face) {
    // The text comes last, so colons inside it cannot be mistaken for the separators before it.
    std::string key = std::to_string(size) + (face == platform::Typeface::music ? 'm' : ':') + std::to_string(rgba) +
                      ':' + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        // Splicing moves the list node to the newest end without copying it, so the stored
        // iterator stays valid.
        text_ages_.splice(text_ages_.end(), text_ages_, it->second.age);
        return &it->second;
    }
    TTF_Font* f = font(face, size);
    if (!f) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), colour(rgba));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    CachedText cached{texture, surface->w, surface->h, {}};
    SDL_FreeSurface(surface);
    // Checked only after the surface is freed, so a failed texture does not leak it.
    if (!texture) return nullptr;
    if (texts_.size() >= max_cached_texts) {
        // The list and the map hold the same keys, so the front of the list always names an entry
        // to evict.
        auto oldest = texts_.find(text_ages_.front());
        SDL_DestroyTexture(oldest->second.texture);
        texts_.erase(oldest);
        text_ages_.pop_front();
    }
    cached.age = text_ages_.insert(text_ages_.end(), key);
    return &(texts_[key] = cached);
}

void TreePainter::fill(const SDL_FRect& rect, std::uint32_t rgba) {
    const SDL_Color c = colour(rgba);
    // Opaque fills need no blending, which spares the software renderer most of its work.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void TreePainter::outline(const SDL_FRect& rect, std::uint32_t rgba) {
    const SDL_Color c = colour(rgba);
    // The blend mode is renderer state left over from the previous draw, so each shape sets its
    // own.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRectF(renderer_, &rect);
}

void TreePainter::fill_oval(const SDL_FRect& rect, std::uint32_t rgba) {
    constexpr int segments = 32;
    const SDL_Color c = colour(rgba);
    // One centre point and 33 rim points. The last rim point repeats the first, so the final
    // triangle (0, 32, 33) closes the oval without wrapping its index.
    SDL_Vertex vertices[segments + 2];
    const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    vertices[0] = {{cx, cy}, c, {0, 0}};
    for (int i = 0; i <= segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / segments;
        vertices[i + 1] = {{cx + rect.w / 2 * std::cos(a), cy + rect.h / 2 * std::sin(a)}, c, {0, 0}};
    }
    int indices[segments * 3];
    for (int i = 0; i < segments; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = i + 1;
        indices[3 * i + 2] = i + 2;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices, segments + 2, indices, segments * 3);
}

// Tries the single line first, then two lines, and if neither fits draws the single line cut off
// at the right.
void TreePainter::label(const SDL_FRect& rect, const std::string& text, int size, std::uint32_t rgba, bool centred,
                        platform::Typeface face) {
    if (text.empty()) return;
    const float room = std::max(0.0f, rect.w - 4);
    const CachedText* t = nullptr;
    int s = size;
    // Steps down by 2 until the text fits. The break comes before s would drop below the smallest
    // size, so s remains the size t was made at. A starting size below the smallest draws nothing.
    for (; s >= course::type::smallest; s -= 2) {
        t = text_texture(text, s, rgba, face);
        if (!t || t->w <= room || s - 2 < course::type::smallest) break;
    }
    if (!t) return;
    // A label that fits its width only in small print goes on two lines when its box is tall enough.
    if ((s < course::type::easy || t->w > room) && two_lines(rect, text, size, rgba, centred, face)) return;
    // Text that is still too wide is cropped, not squeezed: with room for 96 and a texture 120
    // wide, the first 96 pixels are copied at their own scale.
    const float w = std::min(static_cast<float>(t->w), room);
    SDL_Rect src{0, 0, static_cast<int>(w), t->h};
    // The height is not cropped, so a texture 30 high in a box 20 high starts 5 above it.
    // label_overhang allows for this.
    SDL_FRect dst{centred ? rect.x + (rect.w - w) / 2 : rect.x + 4, rect.y + (rect.h - static_cast<float>(t->h)) / 2, w,
                  static_cast<float>(t->h)};
    SDL_RenderCopyF(renderer_, t->texture, &src, &dst);
}

bool TreePainter::two_lines(const SDL_FRect& rect, const std::string& text, int size, std::uint32_t rgba, bool centred,
                            platform::Typeface face) {
    // Break at the space nearest the middle.
    std::size_t cut = std::string::npos;
    // Distances are in bytes and unsigned, hence the larger-minus-smaller form. "one two three"
    // has 13 bytes and middle 6, so the space at 7 beats the one at 3. On a tie the earlier space
    // stays.
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
        if (cut == std::string::npos || (i > text.size() / 2 ? i - text.size() / 2 : text.size() / 2 - i) <
                                            (cut > text.size() / 2 ? cut - text.size() / 2 : text.size() / 2 - cut))
            cut = i;
    if (cut == std::string::npos) return false;
    const std::string first = text.substr(0, cut), second = text.substr(cut + 1);
    const float room = rect.w - 4;
    for (int s = size; s >= course::type::easy; s -= 2) {
        const CachedText* a = text_texture(first, s, rgba, face);
        const CachedText* b = a ? text_texture(second, s, rgba, face) : nullptr;
        if (!a || !b) return false;  // a, just used, is the newest entry: making b never lets it go
        const float line = static_cast<float>(std::max(a->h, b->h));
        if (static_cast<float>(std::max(a->w, b->w)) > room || 2 * line > rect.h - 2) continue;
        const float top = rect.y + (rect.h - 2 * line) / 2;
        for (const CachedText* t : {a, b}) {
            const float w = static_cast<float>(t->w);
            SDL_FRect dst{centred ? rect.x + (rect.w - w) / 2 : rect.x + 4, t == a ? top : top + line, w,
                          static_cast<float>(t->h)};
            SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        }
        return true;
    }
    return false;
}

void TreePainter::paint(const platform::DisplayObject& root) {
    const SDL_Color bg = colour(palette::background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_);
    paint_object(root, 0, 0, nullptr);
}

// The background is filled, not cleared, because SDL_RenderClear ignores the clip rectangle and
// would wipe the rest of the canvas.
void TreePainter::paint(const platform::DisplayObject& root, const SDL_Rect& region) {
    SDL_RenderSetClipRect(renderer_, &region);
    const SDL_FRect whole{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.w),
                          static_cast<float>(region.h)};
    fill(whole, palette::background);
    paint_object(root, 0, 0, &region);
    // Lifts the clip so that later drawing reaches the whole canvas again.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// ox and oy are the parent's origin on the canvas. An invisible object hides its whole subtree,
// and a null region means nothing is passed over.
void TreePainter::paint_object(const platform::DisplayObject& object, float ox, float oy, const SDL_Rect* region) {
    if (!object.visible()) return;
    const auto& b = object.box();
    const float x = ox + static_cast<float>(b.x), y = oy + static_cast<float>(b.y);
    const SDL_FRect rect{x, y, static_cast<float>(b.w), static_cast<float>(b.h)};
    // Reads through region, so it may be called only after the null check. A box ending at x 100
    // is far from a region starting at 124, but not from one starting at 123.
    const auto far_from_region = [&] {
        constexpr float reach = label_overhang;
        return rect.x + rect.w + reach <= static_cast<float>(region->x) ||
               rect.y + rect.h + reach <= static_cast<float>(region->y) ||
               rect.x - reach >= static_cast<float>(region->x + region->w) ||
               rect.y - reach >= static_cast<float>(region->y + region->h);
    };
    if (region && far_from_region()) {
        // Children may lie outside their parent's box, so they are still visited when the parent
        // itself is passed over.
        for (const auto& child : object.children()) paint_object(*child, x, y, region);
        return;
    }
    const bool has_area = b.w > 0 && b.h > 0;
    const auto& look = object.look();
    // Without a set size, text takes 45% of the box height, rounded down and then clamped: a box
    // 50 high gives 22 before the clamp.
    const int size = look.text_size > 0 ? look.text_size : std::clamp(static_cast<int>(b.h * 0.45), course::type::fitted_least, course::type::largest);
    // An alpha of zero means no ink was chosen.
    const std::uint32_t ink = (look.ink & 0xFF) ? look.ink : palette::text;
    const auto fill_shape = [&](std::uint32_t rgba) {
        if (look.shape == platform::Shape::oval) fill_oval(rect, rgba);
        else fill(rect, rgba);
    };
    switch (object.kind()) {
        case platform::Kind::button: {
            // A button with no fill gets the palette's face, while the other kinds with no fill
            // stay transparent.
            const std::uint32_t face = (look.fill & 0xFF) ? look.fill : palette::button;
            if (has_area) {
                fill_shape(face);
                if (look.shape == platform::Shape::box) outline(rect, lighter(face));
            }
            label(rect, look.label, size, ink, true, look.typeface);
            break;
        }
        case platform::Kind::text_field:
            if (has_area && (look.fill & 0xFF)) fill_shape(look.fill);
            label(rect, look.label, size, ink, false, look.typeface);
            break;
        case platform::Kind::picture:
        case platform::Kind::clip:
            if (has_area && (look.fill & 0xFF)) fill_shape(look.fill);
            if (has_area) label(rect, look.label, size, ink, true, look.typeface);
            break;
        case platform::Kind::stage:
            break;
    }
    // Children come after their parent's own drawing, so they appear on top, later siblings above
    // earlier ones.
    for (const auto& child : object.children()) paint_object(*child, x, y, region);
}

}  // namespace app
