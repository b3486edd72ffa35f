#pragma once
// The advertising service as the course uses it: set up for a network with the app's
// identifier, initialise, banners and interstitials, and the advertising identifier.
// Every answer is an event delivered on the main thread between other events.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/listener.hpp"

namespace platform {

enum class AdNetwork { admob };

// A request for an advert; the course sets no option on it.
struct AdRequest {};

enum class BannerSize { adaptive };
enum class HorizontalAlign { left, centre, right };
enum class VerticalAlign { top, centre, bottom };

// Raised by the service for a failure inside one of its operations; the text says what.
class AdServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Banner {
public:
    virtual ~Banner() = default;
    virtual void set_size(BannerSize size) = 0;
    virtual void set_unit_id(std::string unit_id) = 0;
    virtual void set_placement(HorizontalAlign horizontal, VerticalAlign vertical) = 0;
    // Answered later by a loaded or an error event.
    virtual void load(const AdRequest& request) = 0;
    // May be asked before the load has ended: the banner appears once it has loaded.
    virtual void show() = 0;

    virtual void on_loaded(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
    virtual void on_error(std::string key, ListenerOwner owner, std::function<void(int code)> run) = 0;
    virtual void on_opened(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
    virtual void on_closed(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;
    virtual void set_unit_id(std::string unit_id) = 0;
    // Answered later by a loaded or an error event.
    virtual void load(const AdRequest& request) = 0;
    // True once an advert has loaded and until it has been shown.
    virtual bool loaded() const = 0;
    // Shows the loaded advert full screen (shown event); does nothing when none has loaded.
    virtual void show() = 0;

    virtual void on_loaded(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
    virtual void on_error(std::string key, ListenerOwner owner, std::function<void(int code)> run) = 0;
    // Its full-screen content is on screen.
    virtual void on_shown(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
    virtual void on_dismissed(std::string key, ListenerOwner owner, std::function<void()> run) = 0;
};

struct AdvertisingId {
    std::string id;
    bool limit_tracking = false;
};

class AdService {
public:
    virtual ~AdService() = default;

    virtual bool supported() const = 0;
    virtual std::string version() const = 0;
    virtual bool network_supported(AdNetwork network) const = 0;
    virtual void set_up(AdNetwork network, const std::string& app_id) = 0;
    virtual void initialise() = 0;

    // A new banner each call; the service keeps it, so the caller may drop it.
    virtual std::shared_ptr<Banner> create_banner() = 0;
    // A new interstitial, or null when the service gives none.
    virtual std::shared_ptr<Interstitial> create_interstitial() = 0;

    // Advertising identifier events, heard by every armed listener.
    virtual void on_advertising_id(std::string key, ListenerOwner owner,
                                   std::function<void(const AdvertisingId&)> run) = 0;
    // Answered by an advertising identifier event.
    virtual void request_advertising_id() = 0;
    // Answered by a call of `callback` (only), later, on the main thread.
    virtual void request_advertising_id(ListenerOwner owner, std::function<void(const AdvertisingId&)> callback) = 0;
};

// How traces print them.
inline const char* to_text(bool flag) noexcept { return flag ? "true" : "false"; }

}  // namespace platform
