/*
 * Draws the simulated services' banner, interstitial and dialogs, and decides which clicks they
 * take. paint, modal and state each ask the simulator afresh, so their conditions for what is
 * shown must stay in step. click consults modal first and passes a hit on the close control to the
 * simulator's dismiss. One close rectangle serves the interstitial and both dialogs.
 */
#include "app/service_overlay.hpp"

#include <string>

#include "course/language_table.hpp"

namespace app {

namespace {

constexpr SDL_FRect banner_box{480, 0, 320, 50};
constexpr SDL_FRect dialog_box{340, 250, 600, 300};

// The left and top edges count as inside, the right and bottom ones do not, so the close control
// takes x from 540 up to, but not including, 740.
bool inside(const SDL_FRect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

void dialog(TreePainter& p, const char* title, const char* body, const char* button) {
    p.fill({0, 0, canvas_width, canvas_height}, course::palette::shade);
    p.fill(dialog_box, palette::panel);
    p.outline(dialog_box, palette::accent);
    p.label({dialog_box.x, dialog_box.y + 30, dialog_box.w, 40}, title, course::type::title, palette::accent);
    p.label({dialog_box.x, dialog_box.y + 100, dialog_box.w, 40}, body, course::type::help, palette::text);
    const SDL_FRect close = ServiceOverlay::close_control();
    p.fill(close, palette::button);
    p.label(close, button, course::type::heading, palette::text);
}

}  // namespace

// Placed relative to dialog_box so that it moves with it: 340 + 200 and 250 + 220 give (540, 470),
// and its lower edge at 520 stays 30 above the dialog's.
SDL_FRect ServiceOverlay::close_control() { return {dialog_box.x + 200, dialog_box.y + 220, 200, 50}; }

bool ServiceOverlay::modal() const {
    if (services_.consent_form_shown() || services_.services_dialog()) return true;
    for (const auto& i : services_.interstitials())
        if (i.shown) return true;
    return false;
}

// One bit for each kind, so kinds combine: a loaded banner with the consent form gives 1 + 4 = 5.
// A second banner changes nothing, as paint draws just one.
std::uint32_t ServiceOverlay::state() const {
    std::uint32_t shown = 0;
    for (const auto& b : services_.banners())
        if (b.shown && b.loaded) shown |= 1u;
    for (const auto& i : services_.interstitials())
        if (i.shown) shown |= 2u;
    if (services_.consent_form_shown()) shown |= 4u;
    if (services_.services_dialog()) shown |= 8u;
    return shown;
}

// The order is the stacking: a dialog covers an interstitial, and the services dialog covers the
// consent form.
void ServiceOverlay::paint(TreePainter& p) const {
    for (const auto& b : services_.banners())
        if (b.shown && b.loaded) {
            p.fill(banner_box, palette::accent);
            p.label(banner_box, "Anuncio", course::type::heading, palette::background);
            break;  // every banner lies at the same place
        }
    for (const auto& i : services_.interstitials())
        if (i.shown) {
            p.fill({0, 0, canvas_width, canvas_height}, palette::panel);
            p.label({0, 300, canvas_width, 80}, "Anuncio a pantalla completa", course::type::headline, palette::accent);
            const SDL_FRect close = close_control();
            p.fill(close, palette::button);
            p.label(close, std::string(course::words_of(course::Language::spanish).close), course::type::heading,
                    palette::text);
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
    // A click beside the close control dismisses nothing but still counts as taken.
    return true;
}

}  // namespace app
