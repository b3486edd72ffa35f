/*
 * Builds the default settings: test advertising identifiers and five store searches, with
 * soundfont left empty so that the program picks one.
 */
#include "platform/settings.hpp"

namespace platform {

Settings Settings::defaults() {
    Settings s;
    // The advertising network's published test identifiers: they serve test adverts only.
    s.app_id = "ca-app-pub-3940256099942544~3347511713";
    s.banner_unit_id = "ca-app-pub-3940256099942544/6300978111";
    s.interstitial_unit_id = "ca-app-pub-3940256099942544/1033173712";
    // The order matters: store_link(k) reads index k - 1, so the guitar search must stay first to
    // answer as link 1.
    s.store_links = {
        "https://play.google.com/store/search?q=curso%20de%20guitarra&c=apps",
        "https://play.google.com/store/search?q=curso%20de%20bajo&c=apps",
        "https://play.google.com/store/search?q=curso%20de%20piano&c=apps",
        "https://play.google.com/store/search?q=curso%20de%20bateria&c=apps",
        "https://play.google.com/store/search?q=lectura%20de%20partituras&c=apps",
    };
    return s;
}

}  // namespace platform
