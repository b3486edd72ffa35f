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

namespace {

// What a learner can click: a visible interactive object, and the pictures inside it that
// pass their clicks to it, each part's box on the canvas.
struct Control {
    const DisplayObject* object = nullptr;
    std::vector<platform::Box> parts;
    bool reached = false;  // a click at the middle of one of its parts reaches it
    // A button, or a clip with a box of its own: what a learner aims at. A clip of no area
    // is a holder (a page, a slot) that its pictures' clicks reach, and a text field a
    // read-out: no controls.
    bool aimed_at() const {
        return object->kind() == platform::Kind::button ||
               (object->kind() == platform::Kind::clip && object->box().w > 0 && object->box().h > 0);
    }
};

constexpr std::size_t nobody = static_cast<std::size_t>(-1);

// `owner`: the control a picture here passes its clicks to, by its place in `out`.
void collect_controls(const DisplayObject& object, double ox, double oy, std::size_t owner, std::vector<Control>& out) {
    if (!object.visible()) return;
    const platform::Box& b = object.box();
    const platform::Box on_canvas{ox + b.x, oy + b.y, b.w, b.h};
    std::size_t mine = nobody;
    if (object.interactive()) {
        mine = out.size();
        out.push_back({&object, {}, false});
    } else if (object.kind() == platform::Kind::picture) {
        mine = owner;
    }
    if (mine != nobody && b.w > 0 && b.h > 0) out[mine].parts.push_back(on_canvas);
    for (const auto& child : object.children()) collect_controls(*child, on_canvas.x, on_canvas.y, mine, out);
}

platform::Box bounds_of(const std::vector<platform::Box>& parts) {
    platform::Box all = parts.front();
    for (const auto& p : parts) all = platform::joined(all, p);
    return all;
}

bool overlap(const platform::Box& a, const platform::Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

double distance(const platform::Box& a, const platform::Box& b) {
    const double dx = std::max({0.0, b.x - (a.x + a.w), a.x - (b.x + b.w)});
    const double dy = std::max({0.0, b.y - (a.y + a.h), a.y - (b.y + b.h)});
    return std::hypot(dx, dy);
}

bool inside(const DisplayObject* inner, const DisplayObject* outer) {
    for (const DisplayObject* p = inner; p; p = p->parent())
        if (p == outer) return true;
    return false;
}

std::string box_text(const platform::Box& b) {
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g %gx%g", b.x, b.y, b.w, b.h);
    return text;
}

// Controls of one surface cut into keys or cells: siblings of one class, edge to edge.
constexpr double edge_to_edge = 1.0;

}  // namespace

std::vector<std::string> target_faults(const platform::Stage& stage, const std::vector<SDL_FRect>& overlay_controls) {
    std::vector<std::string> faults;
    for (const SDL_FRect& r : overlay_controls)
        if (r.w < least_target || r.h < least_target)
            faults.push_back("overlay control " + box_text({r.x, r.y, r.w, r.h}) + " is under 44x44");

    std::vector<Control> controls;
    for (const auto& child : stage.children()) collect_controls(*child, 0, 0, nobody, controls);
    std::erase_if(controls, [](const Control& c) { return c.parts.empty(); });
    for (Control& c : controls) {
        const platform::Box all = bounds_of(c.parts);
        if (all.w < least_target - 1e-6 || all.h < least_target - 1e-6)
            faults.push_back(path_of(*c.object) + " " + box_text(all) + " is under 44x44");
        if (!overlay_controls.empty()) continue;  // a dialog on top takes every click
        for (const platform::Box& p : c.parts)
            if (stage.hit_test(p.x + p.w / 2, p.y + p.h / 2) == c.object) c.reached = true;
    }

    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i], &b = controls[j];
            if (!a.reached || !b.reached || !a.aimed_at() || !b.aimed_at()) continue;
            if (inside(a.object, b.object) || inside(b.object, a.object)) continue;
            double gap = 1e9;
            bool overlapping = false;
            for (const auto& pa : a.parts)
                for (const auto& pb : b.parts) {
                    overlapping = overlapping || overlap(pa, pb);
                    gap = std::min(gap, distance(pa, pb));
                }
            if (overlapping || gap >= least_gap) continue;  // one lies over the other, or apart
            // Keys of one keyboard, cells of one grid, notes of one line: controls of one class
            // edge to edge, siblings (a strip's buttons) or clips of the class (the drill's
            // keys, one of which its note button holds).
            const bool one_surface = a.object->class_name() == b.object->class_name() && gap <= edge_to_edge &&
                                     (a.object->parent() == b.object->parent() ||
                                      a.object->kind() == platform::Kind::clip);
            if (one_surface) continue;
            char apart[16];
            std::snprintf(apart, sizeof apart, "%.1f", gap);
            faults.push_back(path_of(*a.object) + " and " + path_of(*b.object) + " are " + apart + " px apart");
        }
    return faults;
}

}  // namespace screen_check
