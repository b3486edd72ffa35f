#include "app/tree_painter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/font_faces.hpp"
#include "course/palette.hpp"
#include "platform/clip.hpp"

namespace app {

namespace {

constexpr std::size_t max_cached_texts = 4096;

SDL_Color colour(std::uint32_t rgba) {
    return SDL_Color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
                     static_cast<Uint8>(rgba)};
}

}  // namespace

std::string TreePainter::default_font_path() { return font_file(text_face); }

std::string TreePainter::music_font_path() { return font_file(music_face); }

TreePainter::TreePainter(SDL_Renderer* renderer, std::string font_path, std::string music_face_path)
    : renderer_(renderer), font_path_(std::move(font_path)), music_font_path_(std::move(music_face_path)) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    if (!font(platform::Typeface::sans, 16))
        throw std::runtime_error("cannot open the font " + font_path_ + ": " + TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

TreePainter::~TreePainter() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TreePainter::font(platform::Typeface face, int size) {
    const int key = size * 2 + (face == platform::Typeface::music ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // Without the music face its symbols fall back to the sans face (as boxes, not a crash).
    TTF_Font* f = face == platform::Typeface::music ? TTF_OpenFont(music_font_path_.c_str(), size) : nullptr;
    if (!f) f = TTF_OpenFont(font_path_.c_str(), size);
    if (f) fonts_[key] = f;
    return f;
}

const TreePainter::CachedText* TreePainter::text_texture(std::string_view text, int size, std::uint32_t rgba,
                                                         platform::Typeface face) {
    std::string key = std::to_string(size) + (face == platform::Typeface::music ? 'm' : ':') + std::to_string(rgba) +
                      ':';
    key += text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        text_ages_.splice(text_ages_.end(), text_ages_, it->second.age);
        return &it->second;
    }
    TTF_Font* f = font(face, size);
    if (!f) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, std::string(text).c_str(), colour(rgba));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    CachedText cached{texture, surface->w, surface->h, {}};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    if (texts_.size() >= max_cached_texts) {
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
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRectF(renderer_, &rect);
}

void TreePainter::fill_oval(const SDL_FRect& rect, std::uint32_t rgba) {
    constexpr int segments = 32;
    const SDL_Color c = colour(rgba);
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

bool TreePainter::measure(std::string_view text, int size, platform::Typeface face, int& w, int& h) {
    std::string key = std::to_string(size) + (face == platform::Typeface::music ? 'm' : ':');
    key += text;
    if (auto it = sizes_.find(key); it != sizes_.end()) {
        w = it->second.first;
        h = it->second.second;
        return true;
    }
    TTF_Font* f = font(face, size);
    if (!f || TTF_SizeUTF8(f, key.c_str() + (key.size() - text.size()), &w, &h) != 0) return false;
    if (sizes_.size() >= max_cached_texts) sizes_.clear();  // a new start: texts that change are measured anew
    sizes_.emplace(std::move(key), std::pair{w, h});
    return true;
}

TreePainter::LabelPlacement TreePainter::place_label(const SDL_FRect& rect, std::string_view text, int size,
                                                     bool centred, platform::Typeface face) {
    LabelPlacement placement;
    if (text.empty()) return placement;
    const float room = std::max(0.0f, rect.w - 4);
    int s = size, w = 0, h = 0;
    bool measured = false;
    for (; s >= course::type::smallest; s -= 2) {
        measured = measure(text, s, face, w, h);
        if (!measured || static_cast<float>(w) <= room || s - 2 < course::type::smallest) break;
    }
    if (!measured) return placement;
    // A label that fits its width only in small print goes on two lines when its box is tall enough.
    if ((s < course::type::easy || static_cast<float>(w) > room) &&
        place_two_lines(rect, text, size, centred, face, placement))
        return placement;
    const float shown = std::min(static_cast<float>(w), room);
    if (shown <= 0) return placement;
    placement.size = s;
    placement.lines = 1;
    placement.line[0] = {text, {centred ? rect.x + (rect.w - shown) / 2 : rect.x + 4,
                                rect.y + (rect.h - static_cast<float>(h)) / 2, shown, static_cast<float>(h)}};
    return placement;
}

bool TreePainter::place_two_lines(const SDL_FRect& rect, std::string_view text, int size, bool centred,
                                  platform::Typeface face, LabelPlacement& placement) {
    // Break at the space nearest the middle.
    const std::size_t middle = text.size() / 2;
    std::size_t cut = std::string_view::npos;
    const auto distance = [middle](std::size_t i) { return i > middle ? i - middle : middle - i; };
    for (std::size_t i = text.find(' '); i != std::string_view::npos; i = text.find(' ', i + 1))
        if (cut == std::string_view::npos || distance(i) < distance(cut)) cut = i;
    if (cut == std::string_view::npos) return false;
    const std::string_view first = text.substr(0, cut), second = text.substr(cut + 1);
    const float room = rect.w - 4;
    for (int s = size; s >= course::type::easy; s -= 2) {
        int aw = 0, ah = 0, bw = 0, bh = 0;
        if (!measure(first, s, face, aw, ah) || !measure(second, s, face, bw, bh)) return false;
        const float line = static_cast<float>(std::max(ah, bh));
        if (static_cast<float>(std::max(aw, bw)) > room || 2 * line > rect.h - 2) continue;
        const float top = rect.y + (rect.h - 2 * line) / 2;
        placement.size = s;
        placement.lines = 2;
        const auto at = [&](std::string_view t, int w, int h, float y) {
            return PlacedLine{t, {centred ? rect.x + (rect.w - static_cast<float>(w)) / 2 : rect.x + 4, y,
                                  static_cast<float>(w), static_cast<float>(h)}};
        };
        placement.line[0] = at(first, aw, ah, top);
        placement.line[1] = at(second, bw, bh, top + line);
        return true;
    }
    return false;
}

void TreePainter::label(const SDL_FRect& rect, std::string_view text, int size, std::uint32_t rgba, bool centred,
                        platform::Typeface face) {
    const LabelPlacement placement = place_label(rect, text, size, centred, face);
    for (int i = 0; i < placement.lines; ++i) {
        const PlacedLine& line = placement.line[static_cast<std::size_t>(i)];
        const CachedText* t = text_texture(line.text, placement.size, rgba, face);
        if (!t) return;
        // A text too wide even in the smallest print shows as much of itself as fits.
        SDL_Rect src{0, 0, static_cast<int>(line.rect.w), t->h};
        SDL_RenderCopyF(renderer_, t->texture, &src, &line.rect);
    }
}

void TreePainter::paint_item(const DrawnItem& item) {
    const bool has_area = item.rect.w > 0 && item.rect.h > 0;
    if (has_area && (item.fill & 0xFF)) {
        if (item.shape == platform::Shape::oval) fill_oval(item.rect, item.fill);
        else fill(item.rect, item.fill);
    }
    if (has_area && (item.outline & 0xFF)) outline(item.rect, item.outline);
    label(item.rect, item.label, item.text_size, item.ink, item.centred, item.face);
}

void TreePainter::paint(const platform::DisplayObject& root) {
    const SDL_Color bg = colour(palette::background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_);
    paint_object(root, 0, 0, nullptr);
}

void TreePainter::paint(const platform::DisplayObject& root, const SDL_Rect& region) {
    SDL_RenderSetClipRect(renderer_, &region);
    const SDL_FRect whole{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.w),
                          static_cast<float>(region.h)};
    fill(whole, palette::background);
    paint_object(root, 0, 0, &region);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void TreePainter::paint_object(const platform::DisplayObject& object, float ox, float oy, const SDL_Rect* region) {
    if (!object.visible()) return;
    const auto& b = object.box();
    const float x = ox + static_cast<float>(b.x), y = oy + static_cast<float>(b.y);
    const SDL_FRect rect{x, y, static_cast<float>(b.w), static_cast<float>(b.h)};
    const auto far_from_region = [&] {
        constexpr float reach = label_overhang;
        return rect.x + rect.w + reach <= static_cast<float>(region->x) ||
               rect.y + rect.h + reach <= static_cast<float>(region->y) ||
               rect.x - reach >= static_cast<float>(region->x + region->w) ||
               rect.y - reach >= static_cast<float>(region->y + region->h);
    };
    if (region && far_from_region()) {
        for (const auto& child : object.children()) paint_object(*child, x, y, region);
        return;
    }
    paint_item(drawn_item(object, x, y));
    for (const auto& child : object.children()) paint_object(*child, x, y, region);
}

}  // namespace app
