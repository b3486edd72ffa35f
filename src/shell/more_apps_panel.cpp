#include "shell/more_apps_panel.hpp"

#include <array>
#include <exception>
#include <string>

#include "platform/browser.hpp"
#include "platform/context.hpp"
#include "platform/settings.hpp"
#include "shell/settings_in_use.hpp"
#include "shell/start_up_look.hpp"

namespace shell {

namespace {

// Store-link button k (1..5) opens store link k: guitar, bass, piano, drums, sheet reading.
constexpr std::array<const char*, MoreAppsPanel::store_link_count> store_link_labels = {
    "Curso de guitarra", "Curso de bajo", "Curso de piano", "Curso de batería", "Lectura de partituras",
};

std::string store_link_button(int k) { return "btn_tienda_" + std::to_string(k); }

}  // namespace

MoreAppsPanel::MoreAppsPanel(platform::Context& context) : Clip(class_id, 2), context_(context) {
    // The panel has no area of its own; its faces draw inside the Spanish menu.
    // Cover: the open button along the bottom of the screen, right.
    place_button("btn_abrir_mas", 1, 1, {960, 745, 300, 45}, "Más aplicaciones", course::type::label);
    // Page: a sheet over the middle of the screen, the five links, the back button below.
    place(placed_picture("hoja_mas", 2, 2, {140, 110, 1000, 580}, "", course::palette::panel));
    place(placed_picture("titulo_mas", 2, 2, {160, 125, 960, 50}, "Más aplicaciones", course::palette::accent));
    for (int k = 1; k <= store_link_count; ++k)
        place_button(store_link_button(k), 2, 2, {290, 195 + 80.0 * (k - 1), 700, 55},
                     store_link_labels[static_cast<std::size_t>(k - 1)], course::type::label);
    place_button("btn_cerrar_mas", 2, 2, {540, 625, 200, 45}, "Volver", course::type::label);

    script(1, [this] { frame_1(); });
    script(2, [this] { frame_2(); });
}

// Cover.
void MoreAppsPanel::frame_1() {
    stop();
    placed("btn_abrir_mas")->arm("more_apps_panel.open", [this] { open_clicked(); });
}

// Page: reached only by a go to, so the panel is stopped already.
void MoreAppsPanel::frame_2() {
    for (int k = 1; k <= store_link_count; ++k)
        placed(store_link_button(k))
            ->arm("more_apps_panel.store_link_" + std::to_string(k), [this, k] { store_link_clicked(k); });
    placed("btn_cerrar_mas")->arm("more_apps_panel.back", [this] { back_clicked(); });
}

void MoreAppsPanel::open_clicked() { go_to_and_stop(2); }
void MoreAppsPanel::back_clicked() { go_to_and_stop(1); }

// Hands the address over unchanged and looks at nothing: an open that fails (or a platform
// without a browser) leaves the panel on its page with every button armed.
void MoreAppsPanel::store_link_clicked(int k) {
    if (!context_.browser) return;
    try {
        context_.browser->open(settings_in_use(context_).store_link(k), "_blank");
    } catch (const std::exception&) {
        // Nothing is reported: the learner stays on the page.
    }
}

}  // namespace shell
