#include "app/service_overlay.hpp"

#include <array>
#include <string>

#include "course/language_table.hpp"

namespace app {

namespace {

constexpr SDL_FRect banner_box{480, 0, 320, 50};
constexpr SDL_FRect dialog_box{340, 250, 600, 300};

constexpr auto words_by_language = std::to_array<PlatformWords>({
    {course::Language::spanish, "Anuncio", "Anuncio a pantalla completa", "Tu privacidad",
     "¿Permites que los anuncios usen tus datos?", "Continuar", "Servicios de Google Play",
     "Hay que actualizar los servicios para ver anuncios.", "Aceptar"},
    {course::Language::english, "Advert", "Full-screen advert", "Your privacy", "May the adverts use your data?",
     "Continue", "Google Play services", "The services need an update to show adverts.", "OK"},
    {course::Language::italian, "Annuncio", "Annuncio a schermo intero", "La tua privacy",
     "Permetti che gli annunci usino i tuoi dati?", "Continua", "Servizi Google Play",
     "Bisogna aggiornare i servizi per vedere gli annunci.", "OK"},
    {course::Language::french, "Publicité", "Publicité en plein écran", "Ta vie privée",
     "Permets-tu aux publicités d'utiliser tes données ?", "Continuer", "Services Google Play",
     "Il faut mettre à jour les services pour voir les publicités.", "OK"},
    {course::Language::portuguese, "Anúncio", "Anúncio em tela cheia", "A sua privacidade",
     "Permite que os anúncios usem os seus dados?", "Continuar", "Serviços do Google Play",
     "É preciso atualizar os serviços para ver anúncios.", "OK"},
});
static_assert(course::one_row_per_language(words_by_language), "the platform speaks every language of the course");

bool inside(const SDL_FRect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

DrawnItem filled(const SDL_FRect& rect, std::uint32_t fill, std::uint32_t outline = 0) {
    DrawnItem item;
    item.rect = rect;
    item.fill = fill;
    item.outline = outline;
    return item;
}

DrawnItem text(const SDL_FRect& rect, std::string_view label, int size, std::uint32_t ink, std::uint32_t fill = 0) {
    DrawnItem item = filled(rect, fill);
    item.label = label;
    item.text_size = size;
    item.ink = ink;
    return item;
}

void dialog(std::vector<DrawnItem>& items, std::string_view title, std::string_view body, std::string_view button) {
    items.push_back(filled({0, 0, canvas_width, canvas_height}, course::palette::shade));
    items.push_back(filled(dialog_box, palette::panel, palette::accent));
    items.push_back(text({dialog_box.x, dialog_box.y + 30, dialog_box.w, 40}, title, course::type::title, palette::accent));
    items.push_back(text({dialog_box.x, dialog_box.y + 100, dialog_box.w, 40}, body, course::type::help, palette::text));
    items.push_back(text(ServiceOverlay::close_control(), button, course::type::heading, palette::text, palette::button));
}

}  // namespace

const PlatformWords& platform_words(course::Language language) noexcept {
    return words_by_language[static_cast<std::size_t>(language)];
}

SDL_FRect ServiceOverlay::close_control() { return {dialog_box.x + 200, dialog_box.y + 220, 200, 50}; }

bool ServiceOverlay::modal() const {
    if (services_.consent_form_shown() || services_.services_dialog()) return true;
    for (const auto& i : services_.interstitials())
        if (i.shown) return true;
    return false;
}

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

void ServiceOverlay::paint(TreePainter& p) const {
    for (const DrawnItem& item : drawing()) p.paint_item(item);
}

std::vector<DrawnItem> ServiceOverlay::drawing() const {
    const course::Language language = language_ ? language_() : course::Language::spanish;
    const PlatformWords& words = platform_words(language);
    std::vector<DrawnItem> items;
    for (const auto& b : services_.banners())
        if (b.shown && b.loaded) {
            items.push_back(text(banner_box, words.advert, course::type::heading, palette::background, palette::accent));
            break;  // every banner lies at the same place
        }
    for (const auto& i : services_.interstitials())
        if (i.shown) {
            items.push_back(filled({0, 0, canvas_width, canvas_height}, palette::panel));
            items.push_back(
                text({0, 300, canvas_width, 80}, words.full_screen_advert, course::type::headline, palette::accent));
            items.push_back(text(close_control(), course::words_of(language).close, course::type::heading,
                                 palette::text, palette::button));
            break;
        }
    if (services_.consent_form_shown())
        dialog(items, words.privacy, words.privacy_question, words.go_on);
    if (services_.services_dialog())
        dialog(items, words.services, words.services_update, words.accept);
    return items;
}

bool ServiceOverlay::click(float x, float y) {
    if (!modal()) return false;
    if (inside(close_control(), x, y)) services_.dismiss();
    return true;
}

}  // namespace app
