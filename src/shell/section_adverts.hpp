#pragma once
// The adverts of one section root: its banner and its interstitial. The root runs the
// advert set-up at every entry to its cover (frame 1), requests a fresh interstitial at
// content shown (frame 10) and shows it at the interstitial show point (frame 16) when it
// has loaded by then. The set-up does not ask the consent service and never waits.
//
// Everything but the adverts themselves (and the platform's dialog for a services error the
// learner can repair) goes to the debug trace. An error a service raises in any step ends
// that step alone, traced as one line: the root's frame scripts always run to their end.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ad_service.hpp"

namespace platform {
class DisplayObject;
struct Context;
}  // namespace platform

namespace shell {

class SectionAdverts {
public:
    // `root` is the section root: the owner of every listener armed here, so no event
    // reaches a root that is gone.
    SectionAdverts(platform::Context& context, platform::DisplayObject& root);

    // The advert set-up, in its eight steps.
    void set_up();
    // Frame 10: the held interstitial loads once more, with a new request.
    void request_fresh_interstitial();
    // Frame 16: shows the held interstitial if it reports that it has loaded.
    void show_interstitial_if_loaded();

    const std::string& account_id() const noexcept { return ACCOUNT_ID; }
    std::int32_t services_result() const noexcept { return result; }
    platform::Banner* banner_held() const noexcept { return banner.get(); }
    platform::Interstitial* interstitial_held() const noexcept { return interstitial.get(); }

    // Listeners, one method each.
    void advertisingIdHandler(const platform::AdvertisingId& id);
    void openedHandler();
    void closedHandler();
    void loadedHandler();
    void errorHandler(int code);
    void interstitial_showHandler();
    void interstitial_dismissedHandler();

private:
    void check_platform_services();
    void guarded_block(platform::AdService& ads);
    void arm_banner_listeners_and_show();
    void create_interstitial(platform::AdService& ads);
    void trace_identifier(const platform::AdvertisingId& id);
    std::string key(const char* listener) const;
    platform::ListenerOwner owner() const;

    platform::Context& context_;
    platform::DisplayObject& root_;
    std::string listener_tag_;  // tells this root's listeners from another root's

    std::string ACCOUNT_ID;
    std::shared_ptr<platform::Interstitial> interstitial;
    std::int32_t result = 0;
    std::shared_ptr<platform::Banner> banner;
};

}  // namespace shell
