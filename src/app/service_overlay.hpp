#pragma once
// What the simulated platform services show above the course: banners at the top centre,
// a full-screen interstitial with a close control, the consent form and the services
// error dialog. While one of the last three is up it takes every click. They speak the
// language of the screen on view, as a device's own dialogs speak the language it is set to.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "course/language_table.hpp"
#include "app/drawn_item.hpp"
#include "app/tree_painter.hpp"
#include "platform/service_simulator.hpp"

namespace app {

// The simulated platform's own words, in each language of the course.
struct PlatformWords {
    course::Language language;
    std::string_view advert;              // the banner
    std::string_view full_screen_advert;  // the interstitial
    std::string_view privacy;             // the consent form: its title,
    std::string_view privacy_question;    // its question
    std::string_view go_on;               // and its one button
    std::string_view services;            // the services dialog: its title,
    std::string_view services_update;     // what it asks for
    std::string_view accept;              // and its one button
};
const PlatformWords& platform_words(course::Language language) noexcept;

class ServiceOverlay {
public:
    // `language` tells the language of the screen on view; none: Spanish.
    explicit ServiceOverlay(platform::ServiceSimulator& services, std::function<course::Language()> language = {})
        : services_(services), language_(std::move(language)) {}

    void paint(TreePainter& painter) const;
    // What paint() draws, bottom to top, on the canvas.
    std::vector<DrawnItem> drawing() const;
    // True when the overlay took the click (a close control, or anywhere while modal).
    bool click(float x, float y);
    bool modal() const;
    // What the overlay shows, as a number that changes whenever its drawing does.
    std::uint32_t state() const;

    // Where the close control of whatever modal thing is up lies on the canvas.
    static SDL_FRect close_control();

private:
    platform::ServiceSimulator& services_;
    std::function<course::Language()> language_;
};

}  // namespace app
