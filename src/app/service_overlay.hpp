#pragma once
// What the simulated platform services show above the course: banners at the top centre,
// a full-screen interstitial with a close control, the consent form and the services
// error dialog. While one of the last three is up it takes every click.

#include <cstdint>
#include <vector>

#include "app/drawn_item.hpp"
#include "app/tree_painter.hpp"
#include "platform/service_simulator.hpp"

namespace app {

class ServiceOverlay {
public:
    explicit ServiceOverlay(platform::ServiceSimulator& services) : services_(services) {}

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
};

}  // namespace app
