#include "app/service_overlay.hpp"

namespace app {

namespace {

constexpr SDL_FRect kBanner{480, 0, 320, 50};
constexpr SDL_FRect kDialog{340, 250, 600, 300};
constexpr std::uint32_t kShade = 0x000000B0;

bool inside(const SDL_FRect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

void dialog(TreePainter& p, const char* title, const char* body, const char* button) {
    p.fill({0, 0, kCanvasWidth, kCanvasHeight}, kShade);
    p.fill(kDialog, palette::panel);
    p.outline(kDialog, palette::accent);
    p.label({kDialog.x, kDialog.y + 30, kDialog.w, 40}, title, 24, palette::accent);
    p.label({kDialog.x, kDialog.y + 100, kDialog.w, 40}, body, 18, palette::text);
    const SDL_FRect close = ServiceOverlay::close_control();
    p.fill(close, palette::button);
    p.label(close, button, 20, palette::text);
}

}  // namespace

SDL_FRect ServiceOverlay::close_control() { return {kDialog.x + 200, kDialog.y + 220, 200, 50}; }

bool ServiceOverlay::modal() const {
    if (services_.consent_form_shown() || services_.services_dialog()) return true;
    for (const auto& i : services_.interstitials())
        if (i.shown) return true;
    return false;
}

void ServiceOverlay::paint(TreePainter& p) const {
    for (const auto& b : services_.banners())
        if (b.shown && b.loaded) {
            p.fill(kBanner, palette::accent);
            p.label(kBanner, "Anuncio", 20, palette::background);
            break;  // every banner lies at the same place
        }
    for (const auto& i : services_.interstitials())
        if (i.shown) {
            p.fill({0, 0, kCanvasWidth, kCanvasHeight}, palette::panel);
            p.label({0, 300, kCanvasWidth, 80}, "Anuncio a pantalla completa", 36, palette::accent);
            const SDL_FRect close = close_control();
            p.fill(close, palette::button);
            p.label(close, "Cerrar", 20, palette::text);
            break;
        }
    if (services_.consent_form_shown())
        dialog(p, "Tu privacidad", "¿Permites que los anuncios usen tus datos?", "Continuar");
    if (services_.services_dialog())
        dialog(p, "Servicios de Google Play", "Hay que actualizar los servicios para ver anuncios.", "Aceptar");
}

bool ServiceOverlay::click(float x, float y) {
    if (!modal()) return false;
    if (inside(close_control(), x, y)) services_.dismiss();
    return true;
}

}  // namespace app
