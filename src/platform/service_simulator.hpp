#pragma once
// Simulated advertising service, consent service and services check. What they answer is
// set by SimulatorOptions (the command line's simulator options); every answer is posted
// to the stage's event queue, so it arrives between other events, first in, first out.
//
// The simulator also keeps what the platform shows above the course: banners, a shown
// interstitial, the consent form and the services dialog (state_lines(), dismiss()).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_service.hpp"
#include "platform/consent_service.hpp"
#include "platform/services_check.hpp"

namespace platform {

class Stage;

// How the simulated services answer. A fresh one holds every option's default, as the
// table of options (simulator_options) writes it.
struct SimulatorOptions {
    enum class Ads { on, off, unsupported, no_admob };
    enum class Services { ok, repairable, missing };
    enum class ConsentForm { none, available, fails };
    enum class ConsentAnswers { one, both };
    struct InterstitialMode {
        enum class Kind { ok, after, never, fail } kind = Kind::ok;
        int value = 0;  // ticks for `after`, the error code for `fail`
    };

    SimulatorOptions();

    Ads ads;
    Services services;
    ConsentStatus consent;
    ConsentStatus consent_after_form;
    ConsentForm consent_form;
    std::optional<ConsentError> consent_update_failure;
    ConsentAnswers consent_answers;
    std::optional<int> banner_failure;  // the error code of every banner load
    InterstitialMode interstitial;
    std::optional<std::string> ads_throw;  // raised by the network support question
    AdvertisingId ad_id;
};

// One simulator option of the command line: its name without the leading dashes, what
// --help calls its value, its help text, its default as a command-line value (empty: none,
// the option is off) and how a value sets it (throws std::invalid_argument naming the
// option, which is passed as `name`).
struct SimulatorOption {
    std::string_view name;
    std::string_view value_name;
    std::string_view help;
    std::string_view default_value;
    void (*set)(SimulatorOptions& options, std::string_view name, std::string_view value);
};

// Every simulator option, in the order --help lists them.
std::span<const SimulatorOption> simulator_options();

// Sets one option from its command-line value (`option` without the leading dashes, as
// "consent-form"). Throws std::invalid_argument with a message naming the option.
void set_simulator_option(SimulatorOptions& options, std::string_view option, std::string_view value);

// The services check's result codes.
namespace services_code {
constexpr int available = 0;
constexpr int missing = 1;
constexpr int update_required = 2;  // the one the user can repair
}  // namespace services_code

class SimulatedBanner;
class SimulatedInterstitial;

class ServiceSimulator {
public:
    ServiceSimulator(Stage& stage, SimulatorOptions options);
    ~ServiceSimulator();
    ServiceSimulator(const ServiceSimulator&) = delete;
    ServiceSimulator& operator=(const ServiceSimulator&) = delete;

    // Null when the options say the platform has no advertising (and consent) service.
    AdService* ads() noexcept;
    ConsentService* consent() noexcept;
    ServicesCheck& services_check() noexcept;

    // Called by the front-end after each tick: loads that answer after N ticks count down.
    void tick();

    // Closes what the platform shows on top (the last of a shown interstitial, the consent
    // form or the services dialog to appear); its dismissed event follows through the queue.
    // False when nothing was shown.
    bool dismiss();

    // What is shown, for a window to draw.
    struct BannerView {
        std::string unit_id;
        bool loaded = false;
        bool failed = false;
        bool shown = false;
    };
    struct InterstitialView {
        std::string unit_id;
        bool loaded = false;
        bool shown = false;
    };
    std::vector<BannerView> banners() const;
    std::vector<InterstitialView> interstitials() const;
    bool consent_form_shown() const noexcept;
    // The code of the topmost services dialog shown, if one is; how many are open.
    std::optional<int> services_dialog() const noexcept;
    std::size_t services_dialogs_open() const noexcept;

    // The state as the driver's `ads` command prints it.
    std::vector<std::string> state_lines() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
