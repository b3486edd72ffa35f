#include "screen_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "course/contrast.hpp"
#include "course/palette.hpp"

namespace screen_check {

namespace {

using platform::DisplayObject;

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..255
};

Rgb rgb_of(std::uint32_t rgba) {
    return {static_cast<double>(rgba >> 24 & 0xFF), static_cast<double>(rgba >> 16 & 0xFF),
            static_cast<double>(rgba >> 8 & 0xFF)};
}

// `rgba` painted over `below`.
Rgb over(Rgb below, std::uint32_t rgba) {
    const double a = static_cast<double>(rgba & 0xFF) / 255.0;
    const Rgb c = rgb_of(rgba);
    return {c.r * a + below.r * (1 - a), c.g * a + below.g * (1 - a), c.b * a + below.b * (1 - a)};
}

std::uint32_t packed(Rgb c) {
    const auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xFF;
}

std::string hex(std::uint32_t rgba) {
    char text[12];
    std::snprintf(text, sizeof text, "#%06X", rgba >> 8);
    return text;
}

std::string path_of(const DisplayObject& object) {
    std::string path = object.name();
    for (const DisplayObject* p = object.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// What the window draws, bottom to top: every shown object of the tree, then the overlay.
struct Drawn {
    app::DrawnItem item;
    const DisplayObject* object = nullptr;  // null for the overlay's
};

void collect(const DisplayObject& object, float ox, float oy, std::vector<Drawn>& out) {
    if (!object.visible()) return;
    const float x = ox + static_cast<float>(object.box().x), y = oy + static_cast<float>(object.box().y);
    out.push_back({app::drawn_item(object, x, y), &object});
    for (const auto& child : object.children()) collect(*child, x, y, out);
}

// A fill thinner than this is a line drawn across a text (a staff line through a glyph, a
// stem), not a ground it stands on.
constexpr float thinnest_ground = 4;

bool fills(const app::DrawnItem& item, float px, float py) {
    const SDL_FRect& r = item.rect;
    if (!(item.fill & 0xFF) || r.w < thinnest_ground || r.h < thinnest_ground) return false;
    if (px < r.x || py < r.y || px >= r.x + r.w || py >= r.y + r.h) return false;
    if (item.shape == platform::Shape::box) return true;
    const double dx = (px - (r.x + r.w / 2)) / (r.w / 2), dy = (py - (r.y + r.h / 2)) / (r.h / 2);
    return dx * dx + dy * dy <= 1;
}

// A fill at least this opaque hides what lies under it (content on view, the shade under a
// dialog); a lighter one tints what shows through it.
constexpr std::uint32_t hiding_alpha = 0x80;

}  // namespace

LabelSetter::LabelSetter() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, app::canvas_width, app::canvas_height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    painter_ = std::make_unique<app::TreePainter>(renderer_, app::TreePainter::default_font_path());
}

LabelSetter::~LabelSetter() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::vector<std::string> contrast_faults(const platform::Stage& stage, const std::vector<app::DrawnItem>& overlay,
                                         LabelSetter& setter) {
    std::vector<Drawn> drawn;
    collect(stage, 0, 0, drawn);
    for (const auto& item : overlay) drawn.push_back({item, nullptr});

    std::vector<std::string> faults;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const app::DrawnItem& item = drawn[i].item;
        if (item.label.empty()) continue;
        const auto placement =
            setter.painter().place_label(item.rect, item.label, item.text_size, item.centred, item.face);
        const double least = placement.size >= large_text ? least_contrast_of_large_text : least_contrast;
        double worst = 99;
        Rgb worst_ink, worst_under;
        for (int l = 0; l < placement.lines; ++l) {
            const SDL_FRect& r = placement.line[static_cast<std::size_t>(l)].rect;
            for (double fx : {0.1, 0.3, 0.5, 0.7, 0.9})
                for (double fy : {0.35, 0.5, 0.65}) {
                    const float px = r.x + static_cast<float>(fx) * r.w, py = r.y + static_cast<float>(fy) * r.h;
                    Rgb under = rgb_of(course::palette::background);
                    for (std::size_t k = 0; k <= i; ++k)
                        if (fills(drawn[k].item, px, py)) under = over(under, drawn[k].item.fill);
                    Rgb ink = over(under, item.ink);
                    bool hidden = false;
                    for (std::size_t j = i + 1; j < drawn.size() && !hidden; ++j) {
                        const app::DrawnItem& above = drawn[j].item;
                        if (!fills(above, px, py)) continue;
                        if ((above.fill & 0xFF) >= hiding_alpha) hidden = true;
                        ink = over(ink, above.fill);
                        under = over(under, above.fill);
                    }
                    if (hidden) continue;
                    const double ratio = course::contrast(packed(ink), packed(under));
                    if (ratio < worst) worst = ratio, worst_ink = ink, worst_under = under;
                }
        }
        if (worst < least) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.2f", worst);
            faults.push_back((drawn[i].object ? path_of(*drawn[i].object) : std::string("overlay")) + " \"" +
                             std::string(item.label) + "\": " + hex(packed(worst_ink)) + " on " +
                             hex(packed(worst_under)) + " is " + ratio + ":1, under " +
                             (least == least_contrast ? "4.5" : "3") + ":1 at " + std::to_string(placement.size) +
                             " px");
        }
    }
    return faults;
}

std::vector<std::string> target_faults(const platform::Stage&, const std::vector<SDL_FRect>&) { return {}; }

}  // namespace screen_check
