/*
 * Runs a section root's advert set-up as a chain of steps, with the service calls fenced so that
 * an exception in one is traced and the next still runs. The set-up fills the banner and
 * interstitial members; later calls work on whatever these hold and do nothing when they are null.
 * The account id has to be read first, because the guarded block hands it to the service.
 * Listeners are armed under keys carrying this object's tag, with the root as their owner.
 */
#include "shell/section_adverts.hpp"

#include <exception>

#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/display_object.hpp"
#include "platform/services_check.hpp"
#include "platform/settings.hpp"
#include "shell/settings_in_use.hpp"

namespace shell {

namespace {

// Each section root's listeners carry a tag of their own: a root made later (the same class
// on a new visit of its screen) arms its own listeners, never mistaken for a gone root's.
std::uint64_t g_next_root_tag = 1;

// Runs one advert step. An error the service raises in it ends that step alone: its text is
// traced as one line and the caller goes on, so no error crosses the root's frame script.
template <class Step>
void going_on_after_an_error(platform::DebugTrace& trace, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        trace.line(error.what());
    } catch (...) {
        // Catches what does not derive from std::exception and so has no what() to trace.
        trace.line("unknown error");
    }
}

}  // namespace

// The counter moves on with each object made, so the first gets the tag "#1" and the next "#2",
// even for two roots of one class.
SectionAdverts::SectionAdverts(platform::Context& context, platform::DisplayObject& root)
    : context_(context), root_(root), listener_tag_("#" + std::to_string(g_next_root_tag++)) {}

// With the tag "#3", "openedHandler" becomes "openedHandler#3". The tag is fixed at construction,
// so a repeated set-up by the same object uses the same keys.
std::string SectionAdverts::key(const char* listener) const { return listener + listener_tag_; }

// A weak pointer, so a listener does not keep the root alive. It is asked for at each arming:
// while the root is still being constructed, weak_from_this would give an empty pointer.
platform::ListenerOwner SectionAdverts::owner() const { return root_.weak_from_this(); }

void SectionAdverts::set_up() {
    platform::DebugTrace& trace = context_.trace;
    // 1.
    ACCOUNT_ID = settings_in_use(context_).app_id;
    // 2.
    going_on_after_an_error(trace, [&] { check_platform_services(); });
    // Steps 3 to 8 talk to the advertising service; a platform without one skips them.
    platform::AdService* ads = context_.ads;
    if (!ads) return;
    // 3.
    going_on_after_an_error(trace, [&] {
        ads->on_advertising_id(key("advertisingIdHandler"), owner(),
                               [this](const platform::AdvertisingId& id) { advertisingIdHandler(id); });
    });
    // 4.
    going_on_after_an_error(trace, [&] { ads->request_advertising_id(); });
    // 5.
    going_on_after_an_error(trace, [&] {
        // Unlike step 4, this request carries its own callback; both that and the listener of step
        // 3 end in trace_identifier.
        ads->request_advertising_id(owner(), [this](const platform::AdvertisingId& id) { trace_identifier(id); });
    });
    // 6.
    guarded_block(*ads);
    // 7.
    going_on_after_an_error(trace, [&] { arm_banner_listeners_and_show(); });
    // 8.
    going_on_after_an_error(trace, [&] { create_interstitial(*ads); });
}

void SectionAdverts::check_platform_services() {
    platform::ServicesCheck* check = context_.services_check;
    if (!check) return;  // no check on this platform: nothing to report
    // Kept in the member so that services_result can report it afterwards; without a services
    // check it stays 0.
    result = check->availability();
    if (result == check->available_code())
        context_.trace.line("Google Play Services are Available");
    else if (check->user_repairable(result))
        check->show_error_dialog(result);
    else
        context_.trace.line("Google Play Services aren't available on this device");
}

void SectionAdverts::guarded_block(platform::AdService& ads) {
    going_on_after_an_error(context_.trace, [&] {
        context_.trace.line(std::string("Adverts Supported:       ") + platform::to_text(ads.supported()));
        context_.trace.line("Adverts Version:         " + ads.version());
        // Leaving here on a first set-up keeps banner null, so step 7 does nothing, while step 8
        // still tries to create the interstitial.
        if (!ads.supported() || !ads.network_supported(platform::AdNetwork::admob)) return;
        ads.set_up(platform::AdNetwork::admob, ACCOUNT_ID);
        ads.initialise();
        banner = ads.create_banner();
        if (!banner) return;
        // Size, unit id and placement are all set before the load, so the request goes out for a
        // configured banner.
        banner->set_size(platform::BannerSize::adaptive);
        banner->set_unit_id(settings_in_use(context_).banner_unit_id);
        banner->set_placement(platform::HorizontalAlign::centre, platform::VerticalAlign::top);
        banner->load(platform::AdRequest{});
        banner->show();
    });
}

void SectionAdverts::arm_banner_listeners_and_show() {
    if (!banner) return;
    banner->on_opened(key("openedHandler"), owner(), [this] { openedHandler(); });
    banner->on_closed(key("closedHandler"), owner(), [this] { closedHandler(); });
    // Shows the banner again, this time with the opened and closed listeners armed; the show in
    // guarded_block ran before them.
    banner->show();
}

void SectionAdverts::create_interstitial(platform::AdService& ads) {
    // Replaces the interstitial of an earlier set-up and gives up this object's share in it. A
    // null result clears the member too, which turns the calls at frames 10 and 16 into no-ops.
    interstitial = ads.create_interstitial();
    if (!interstitial) return;
    interstitial->set_unit_id(settings_in_use(context_).interstitial_unit_id);
    interstitial->load(platform::AdRequest{});
    interstitial->on_loaded(key("loadedHandler"), owner(), [this] { loadedHandler(); });
    interstitial->on_error(key("errorHandler"), owner(), [this](int code) { errorHandler(code); });
    interstitial->on_shown(key("interstitial_showHandler"), owner(), [this] { interstitial_showHandler(); });
    interstitial->on_dismissed(key("interstitial_dismissedHandler"), owner(),
                               [this] { interstitial_dismissedHandler(); });
}

void SectionAdverts::request_fresh_interstitial() {
    going_on_after_an_error(context_.trace, [&] {
        // Reuses the object made by the set-up, so its unit id is not set again.
        if (interstitial) interstitial->load(platform::AdRequest{});
    });
}

void SectionAdverts::show_interstitial_if_loaded() {
    going_on_after_an_error(context_.trace, [&] {
        // The null test must come first. An interstitial still loading at this moment is skipped,
        // not waited for.
        if (interstitial && interstitial->loaded()) interstitial->show();
    });
}

void SectionAdverts::trace_identifier(const platform::AdvertisingId& id) {
    context_.trace.line(id.id);
    context_.trace.line(platform::to_text(id.limit_tracking));
}

void SectionAdverts::advertisingIdHandler(const platform::AdvertisingId& id) { trace_identifier(id); }
void SectionAdverts::openedHandler() {}
void SectionAdverts::closedHandler() {}
void SectionAdverts::loadedHandler() {}
// No space goes between word and number: code 3 is traced as "Error3".
void SectionAdverts::errorHandler(int code) { context_.trace.line("Error" + std::to_string(code)); }
void SectionAdverts::interstitial_showHandler() { context_.trace.line("interstitial shown"); }
void SectionAdverts::interstitial_dismissedHandler() { context_.trace.line("interstitial dismissed"); }

}  // namespace shell
