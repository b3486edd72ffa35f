/*
 * Parses simulator option values into SimulatorOptions and plays the advertising, consent and
 * services-check platform from them, with no network behind it. The simulator's Impl holds all
 * shared state, and each simulated service is a thin object with a reference to it. A call such as
 * load() records a state and posts an event to the stage; when that event runs, it settles the
 * state and then fires the listeners. Interstitials, the consent form and services dialogs are
 * also stacked as they appear, and dismiss() takes them off from the top. Loads that wait for
 * ticks sit in a countdown list until tick() posts their answers.
 */
#include "platform/service_simulator.hpp"

#include <charconv>
#include <functional>

#include "platform/stage.hpp"

namespace platform {

// The texts are the ones parse_status reads, so a status printed in the state lines can be given
// back as an option value. Keep the two functions in step when a status is added.
std::string_view to_text(ConsentStatus status) noexcept {
    switch (status) {
        case ConsentStatus::obtained: return "obtained";
        case ConsentStatus::not_required: return "not-required";
        case ConsentStatus::required: return "required";
        case ConsentStatus::unknown: return "unknown";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new status is left out.
    return "unknown";
}

namespace {

// Builds the one message form shared by the option setters, for example: --banner: "x" is not ok
// or fail:CODE. It never returns, which is why parse_status can end with a call to it and the
// setters need no return after it.
[[noreturn]] void bad_value(std::string_view option, std::string_view value, std::string_view expected) {
    throw std::invalid_argument("--" + std::string(option) + ": \"" + std::string(value) + "\" is not " +
                                std::string(expected));
}

// Accepts a decimal int only if it fills the whole text. "-3" gives -3, while "12x" is refused
// because parsing stops before the end, and an empty text or a number too large for int is refused
// too. After a refusal `out` may still have been written, as "12x" leaves 12 there, so callers use
// it only on true.
bool parse_int(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// Serves both consent options, so the option name is passed along just to make the error message
// name the right one.
ConsentStatus parse_status(std::string_view option, std::string_view value) {
    if (value == "obtained") return ConsentStatus::obtained;
    if (value == "not-required") return ConsentStatus::not_required;
    if (value == "required") return ConsentStatus::required;
    if (value == "unknown") return ConsentStatus::unknown;
    bad_value(option, value, "obtained, not-required, required or unknown");
}

// "fail:CODE" -> CODE
bool parse_fail_code(std::string_view value, int& code) {
    // The prefix test comes first and guarantees at least five characters, so substr(5) cannot
    // throw. "fail:3" gives 3; "fail:" alone leaves an empty number, which parse_int refuses.
    return value.rfind("fail:", 0) == 0 && parse_int(value.substr(5), code);
}

using S = SimulatorOptions;

void set_ads(S& o, std::string_view option, std::string_view value) {
    if (value == "on") o.ads = S::Ads::on;
    else if (value == "off") o.ads = S::Ads::off;
    else if (value == "unsupported") o.ads = S::Ads::unsupported;
    else if (value == "no-admob") o.ads = S::Ads::no_admob;
    else bad_value(option, value, "on, off, unsupported or no-admob");
}

void set_services(S& o, std::string_view option, std::string_view value) {
    if (value == "ok") o.services = S::Services::ok;
    else if (value == "repairable") o.services = S::Services::repairable;
    else if (value == "missing") o.services = S::Services::missing;
    else bad_value(option, value, "ok, repairable or missing");
}

void set_consent(S& o, std::string_view option, std::string_view value) { o.consent = parse_status(option, value); }

// Sets the status that dismiss() puts in place once the consent form is closed; until then the
// status from set_consent is reported.
void set_consent_after_form(S& o, std::string_view option, std::string_view value) {
    o.consent_after_form = parse_status(option, value);
}

void set_consent_form(S& o, std::string_view option, std::string_view value) {
    if (value == "none") o.consent_form = S::ConsentForm::none;
    else if (value == "available") o.consent_form = S::ConsentForm::available;
    else if (value == "fails") o.consent_form = S::ConsentForm::fails;
    else bad_value(option, value, "none, available or fails");
}

void set_consent_update(S& o, std::string_view option, std::string_view value) {
    if (value == "ok") {
        // Clearing the failure matters when an earlier value had set one: the last value given for
        // the option wins.
        o.consent_update_failure.reset();
        return;
    }
    // fail:ID:MESSAGE (the message may hold colons of its own)
    const auto colon = value.find(':', 5);
    int id = 0;
    // The tests run in this order so that substr is reached only when a second colon exists.
    // "fail:7:no: really" has that colon at index 6, so the ID is 7 and the message "no: really".
    // "fail:7" has none and is refused, while "fail:7:" is accepted with an empty message.
    if (value.rfind("fail:", 0) != 0 || colon == std::string_view::npos || !parse_int(value.substr(5, colon - 5), id))
        bad_value(option, value, "ok or fail:ID:MESSAGE with a whole number ID");
    o.consent_update_failure = ConsentError{id, std::string(value.substr(colon + 1))};
}

void set_consent_answers(S& o, std::string_view option, std::string_view value) {
    if (value == "one") o.consent_answers = S::ConsentAnswers::one;
    else if (value == "both") o.consent_answers = S::ConsentAnswers::both;
    else bad_value(option, value, "one or both");
}

void set_banner(S& o, std::string_view option, std::string_view value) {
    int code = 0;
    if (value == "ok") o.banner_failure.reset();
    else if (parse_fail_code(value, code)) o.banner_failure = code;
    else bad_value(option, value, "ok or fail:CODE");
}

// The value's meaning depends on the kind: an error code for fail, a tick count for after, and 0
// where it is not used. A negative code is accepted, but a negative tick count falls through to
// the error.
void set_interstitial(S& o, std::string_view option, std::string_view value) {
    using K = S::InterstitialMode::Kind;
    int n = 0;
    if (value == "ok") o.interstitial = {K::ok, 0};
    else if (value == "never") o.interstitial = {K::never, 0};
    else if (parse_fail_code(value, n)) o.interstitial = {K::fail, n};
    else if (value.rfind("after:", 0) == 0 && parse_int(value.substr(6), n) && n >= 0) o.interstitial = {K::after, n};
    else bad_value(option, value, "ok, after:N, never or fail:CODE");
}

// Any text is accepted, so there is nothing to report and the option name goes unused. Even an
// empty text switches the error on, since the optional then holds a value.
void set_ads_throw(S& o, std::string_view, std::string_view value) { o.ads_throw = std::string(value); }

void set_ad_id(S& o, std::string_view option, std::string_view value) {
    // Splitting at the last colon lets the identifier hold colons itself: "a:b:true" gives the
    // identifier "a:b" and the flag true. A value with no colon, or with nothing before its only
    // colon, is refused.
    const auto colon = value.rfind(':');
    if (colon == std::string_view::npos || colon == 0) bad_value(option, value, "ID:FLAG");
    const auto flag = value.substr(colon + 1);
    if (flag != "true" && flag != "false") bad_value(option, value, "ID:FLAG with FLAG true or false");
    o.ad_id = AdvertisingId{std::string(value.substr(0, colon)), flag == "true"};
}

// One row per option ties together the help text, the default and the setter. The SimulatorOptions
// constructor also runs these rows, so a default must be a value its own setter accepts, or
// constructing the options throws.
constexpr SimulatorOption option_rows[] = {
    {"ads", "VALUE",
     "on | off (no advertising or consent service) | unsupported (supported flag false) | "
     "no-admob (the AdMob network is not supported)",
     "on", set_ads},
    {"services", "VALUE",
     "ok | repairable (an error the user can repair: the platform's dialog, code 2) | missing (code 1)", "ok",
     set_services},
    {"consent", "VALUE", "the consent status reported: obtained | not-required | required | unknown", "not-required",
     set_consent},
    {"consent-after-form", "VALUE", "the consent status once the consent form has been dismissed", "obtained",
     set_consent_after_form},
    {"consent-form", "VALUE", "none | available | fails (available, but loading it fails)", "none", set_consent_form},
    {"consent-update", "VALUE", "ok | fail:ID:MESSAGE (every consent update request fails with this error)", "ok",
     set_consent_update},
    {"consent-answers", "VALUE",
     "one (update requests made while an answer is on its way share it) | both (each request gets its own answer)",
     "one", set_consent_answers},
    {"banner", "VALUE", "ok | fail:CODE (every banner load fails with this error code)", "ok", set_banner},
    {"interstitial", "VALUE",
     "ok (loaded at the next delivery after each load request) | after:N (N ticks after it) | never | fail:CODE",
     "ok", set_interstitial},
    {"ads-throw", "TEXT",
     "TEXT: the advertising service raises an error with this text when asked whether it supports the AdMob network",
     "", set_ads_throw},
    {"ad-id", "VALUE", "ID:FLAG, the advertising identifier and the limit-tracking flag",
     "00000000-0000-0000-0000-000000000000:false", set_ad_id},
};

}  // namespace

std::span<const SimulatorOption> simulator_options() { return option_rows; }

// Defaults go through the same setters as command-line values, so both are read by the same rules.
// The enum fields have no initialisers in the class and get their first value here; a new field of
// that sort needs either a row with a default or an initialiser. A row with an empty default is
// skipped, which leaves its field as constructed.
SimulatorOptions::SimulatorOptions() {
    for (const SimulatorOption& option : option_rows)
        if (!option.default_value.empty()) option.set(*this, option.name, option.default_value);
}

// The setters check a value before they assign it, so when this throws, for an unknown name or a
// bad value, the options are as they were before the call.
void set_simulator_option(SimulatorOptions& options, std::string_view option, std::string_view value) {
    for (const SimulatorOption& o : option_rows)
        if (o.name == option) return o.set(options, option, value);
    throw std::invalid_argument("unknown simulator option --" + std::string(option));
}

// ---------------------------------------------------------------------------------------

enum class LoadState { idle, loading, loaded, failed };

// Has to be owned by a shared_ptr, as create_banner() arranges, because load() hands a weak
// pointer to its queued answer. The members are public so that the simulator's views and state
// lines can read them directly. The simulator is held by reference, so load() may be called only
// while it exists.
class SimulatedBanner : public Banner, public std::enable_shared_from_this<SimulatedBanner> {
public:
    explicit SimulatedBanner(ServiceSimulator::Impl& sim) : sim_(sim) {}
    void set_size(BannerSize size) override { size_ = size; }
    void set_unit_id(std::string unit_id) override { unit_id_ = std::move(unit_id); }
    void set_placement(HorizontalAlign h, VerticalAlign v) override {
        horizontal_ = h;
        vertical_ = v;
    }
    void load(const AdRequest& request) override;
    // Independent of loading: a banner may be shown before its load is answered or after it
    // failed, and the state lines report the two facts side by side.
    void show() override { shown_ = true; }
    void on_loaded(std::string key, ListenerOwner owner, std::function<void()> run) override {
        loaded_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_error(std::string key, ListenerOwner owner, std::function<void(int)> run) override {
        error_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_opened(std::string key, ListenerOwner owner, std::function<void()> run) override {
        opened_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_closed(std::string key, ListenerOwner owner, std::function<void()> run) override {
        closed_.arm(std::move(key), std::move(owner), std::move(run));
    }

    ServiceSimulator::Impl& sim_;
    BannerSize size_ = BannerSize::adaptive;
    HorizontalAlign horizontal_ = HorizontalAlign::centre;
    VerticalAlign vertical_ = VerticalAlign::top;
    std::string unit_id_;
    LoadState state_ = LoadState::idle;
    // Has a meaning only while the state is failed; a new load does not reset it.
    int error_code_ = 0;
    bool shown_ = false;
    ListenerSet<> loaded_, opened_, closed_;
    ListenerSet<int> error_;
};

// Like the banner, it relies on shared ownership for its weak pointers. Its load state and its
// shown flag are separate, so a new advert can be loaded while the present one is still on screen.
class SimulatedInterstitial : public Interstitial, public std::enable_shared_from_this<SimulatedInterstitial> {
public:
    explicit SimulatedInterstitial(ServiceSimulator::Impl& sim) : sim_(sim) {}
    void set_unit_id(std::string unit_id) override { unit_id_ = std::move(unit_id); }
    void load(const AdRequest& request) override;
    bool loaded() const override { return state_ == LoadState::loaded; }
    void show() override;
    void on_loaded(std::string key, ListenerOwner owner, std::function<void()> run) override {
        loaded_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_error(std::string key, ListenerOwner owner, std::function<void(int)> run) override {
        error_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_shown(std::string key, ListenerOwner owner, std::function<void()> run) override {
        shown_event_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_dismissed(std::string key, ListenerOwner owner, std::function<void()> run) override {
        dismissed_.arm(std::move(key), std::move(owner), std::move(run));
    }

    // Marks the advert loaded and fires the loaded listeners. It is meant to run from a queued
    // event, never straight from load() or tick(), so that listeners do not run inside the
    // caller's own call.
    void answer_load();

    ServiceSimulator::Impl& sim_;
    std::string unit_id_;
    LoadState state_ = LoadState::idle;
    int error_code_ = 0;
    bool shown_ = false;
    ListenerSet<> loaded_, shown_event_, dismissed_;
    ListenerSet<int> error_;
};

class SimulatedAdService : public AdService {
public:
    explicit SimulatedAdService(ServiceSimulator::Impl& sim) : sim_(sim) {}
    bool supported() const override;
    std::string version() const override { return "1.0.0-simulated"; }
    bool network_supported(AdNetwork network) const override;
    void set_up(AdNetwork network, const std::string& app_id) override;
    void initialise() override;
    std::shared_ptr<Banner> create_banner() override;
    std::shared_ptr<Interstitial> create_interstitial() override;
    void on_advertising_id(std::string key, ListenerOwner owner,
                           std::function<void(const AdvertisingId&)> run) override {
        id_listeners_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void request_advertising_id() override;
    void request_advertising_id(ListenerOwner owner, std::function<void(const AdvertisingId&)> callback) override;

    ServiceSimulator::Impl& sim_;
    // Fired by the request without a callback; the request that takes a callback answers that
    // callback alone.
    ListenerSet<const AdvertisingId&> id_listeners_;
};

class SimulatedConsentInformation : public ConsentInformation {
public:
    explicit SimulatedConsentInformation(ServiceSimulator::Impl& sim) : sim_(sim) {}
    void request_update(const ConsentRequestParameters& parameters) override;
    bool consent_form_available() const override;
    ConsentStatus consent_status() const override;
    void on_update_success(std::string key, ListenerOwner owner, std::function<void()> run) override {
        success_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_update_failure(std::string key, ListenerOwner owner,
                           std::function<void(const ConsentError&)> run) override {
        failure_.arm(std::move(key), std::move(owner), std::move(run));
    }

    ServiceSimulator::Impl& sim_;
    // True from a request until its answer is delivered; later requests look at it to decide
    // whether they join that answer.
    bool answer_queued_ = false;
    ListenerSet<> success_;
    ListenerSet<const ConsentError&> failure_;
};

class SimulatedConsentService : public ConsentService {
public:
    explicit SimulatedConsentService(ServiceSimulator::Impl& sim) : sim_(sim) {}
    std::shared_ptr<ConsentInformation> consent_information() override;
    void load_form() override;
    void show_form() override;
    void on_form_load_success(std::string key, ListenerOwner owner, std::function<void()> run) override {
        load_success_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_form_load_failure(std::string key, ListenerOwner owner,
                              std::function<void(const ConsentError&)> run) override {
        load_failure_.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_form_dismissed(std::string key, ListenerOwner owner, std::function<void()> run) override {
        dismissed_.arm(std::move(key), std::move(owner), std::move(run));
    }

    ServiceSimulator::Impl& sim_;
    ListenerSet<> load_success_, dismissed_;
    ListenerSet<const ConsentError&> load_failure_;
};

class SimulatedServicesCheck : public ServicesCheck {
public:
    explicit SimulatedServicesCheck(ServiceSimulator::Impl& sim) : sim_(sim) {}
    int availability() override;
    int available_code() const override { return services_code::available; }
    bool user_repairable(int code) const override { return code == services_code::update_required; }
    void show_error_dialog(int code) override;

    ServiceSimulator::Impl& sim_;
};

// Lives behind a unique_ptr and so keeps its address for its whole life. The services' references
// to it and the queued events that capture `this` depend on that.
struct ServiceSimulator::Impl {
    enum class Layer { interstitial, consent_form, services_dialog };
    // The interstitial pointer is filled only for the interstitial layer. The other layers are
    // described by form_shown and dialog_codes instead.
    struct Shown {
        Layer layer;
        std::weak_ptr<SimulatedInterstitial> interstitial;
    };
    // One pending load that answers after ticks. Each such load request adds an entry, so two
    // requests on one interstitial bring two answers.
    struct Countdown {
        std::weak_ptr<SimulatedInterstitial> interstitial;
        int ticks_left;
    };

    // The services receive *this before it is fully built, which works because their constructors
    // only store the reference. `status` reads the options member, not the moved-from parameter,
    // and so needs `options` to stay declared above it.
    Impl(Stage& s, SimulatorOptions o)
        : stage(s), options(std::move(o)), ads(*this), info(std::make_shared<SimulatedConsentInformation>(*this)),
          consent(*this), check(*this), status(options.consent) {}

    // Queues an event; it is dropped if the simulator is gone when its turn comes.
    void post(std::function<void()> event) {
        // The event holds only a weak pointer to the token, so it does not keep the simulator
        // alive. Checking it first is what allows events to capture a raw `this`; posting such an
        // event directly to the stage would bypass the check.
        stage.post([alive = std::weak_ptr<int>(alive_token), event = std::move(event)] {
            if (!alive.expired()) event();
        });
    }
    void push_shown(Shown shown) { on_top.push_back(std::move(shown)); }

    Stage& stage;
    SimulatorOptions options;
    // Only its lifetime counts, not its number. It must have no other lasting owner, or events
    // would still run after the simulator is gone.
    std::shared_ptr<int> alive_token = std::make_shared<int>(0);

    SimulatedAdService ads;
    std::shared_ptr<SimulatedConsentInformation> info;
    SimulatedConsentService consent;
    SimulatedServicesCheck check;

    // These counts only feed the state lines. No other call here requires set-up or initialisation
    // to have come first.
    int set_ups = 0;
    std::string app_id;
    int initialisations = 0;
    // Adverts are added and never removed, so each one lives at least as long as the simulator and
    // keeps its number in the state lines, even if the course drops its own pointer.
    std::vector<std::shared_ptr<SimulatedBanner>> banners;
    std::vector<std::shared_ptr<SimulatedInterstitial>> interstitials;
    std::vector<Countdown> countdowns;

    // Starts as the `consent` option and changes only when the consent form is dismissed. An
    // update request does not alter it.
    ConsentStatus status;
    bool form_loaded = false;
    bool form_shown = false;
    int forms_shown = 0;

    std::vector<int> dialog_codes;  // the services dialogs open, oldest first
    int dialogs_shown = 0;

    std::vector<Shown> on_top;  // what the platform shows above the course, last on top
};

// --- banner, interstitial -----------------------------------------------------------------

void SimulatedBanner::load(const AdRequest&) {
    state_ = LoadState::loading;
    std::weak_ptr<SimulatedBanner> weak = weak_from_this();
    const auto failure = sim_.options.banner_failure;
    // The answer comes through the queue even for a failure, so listeners armed just after load()
    // still get it. With banner set to fail:3, the state becomes failed, the code 3 is kept, and
    // the error listeners receive 3. The state is set before the listeners fire, so it is already
    // settled when they run.
    sim_.post([weak, failure] {
        auto banner = weak.lock();
        if (!banner) return;
        if (failure) {
            banner->state_ = LoadState::failed;
            banner->error_code_ = *failure;
            banner->error_.fire(*failure);
        } else {
            banner->state_ = LoadState::loaded;
            banner->loaded_.fire();
        }
    });
}

void SimulatedInterstitial::load(const AdRequest&) {
    using K = SimulatorOptions::InterstitialMode::Kind;
    state_ = LoadState::loading;
    std::weak_ptr<SimulatedInterstitial> weak = weak_from_this();
    const auto mode = sim_.options.interstitial;
    switch (mode.kind) {
        case K::ok:
            sim_.post([weak] {
                if (auto ad = weak.lock()) ad->answer_load();
            });
            break;
        case K::after:
            // Zero ticks means the next delivery, as for ok. In the countdown list it would wait
            // for a tick, since tick() counts down before it looks at the number.
            if (mode.value == 0) {
                sim_.post([weak] {
                    if (auto ad = weak.lock()) ad->answer_load();
                });
            } else {
                sim_.countdowns.push_back({weak, mode.value});
            }
            break;
        // No event is posted, so the advert stays in the loading state and no listener hears of
        // it.
        case K::never: break;
        case K::fail:
            sim_.post([weak, code = mode.value] {
                auto ad = weak.lock();
                if (!ad) return;
                ad->state_ = LoadState::failed;
                ad->error_code_ = code;
                ad->error_.fire(code);
            });
            break;
    }
}

void SimulatedInterstitial::answer_load() {
    // A later load request or a show may have come meanwhile; the advert is loaded all the same.
    state_ = LoadState::loaded;
    // Fires after the state is set, so a listener may call show() at once and find the advert
    // loaded.
    loaded_.fire();
}

void SimulatedInterstitial::show() {
    // Showing an advert that is not loaded, or one already on screen, does nothing and brings no
    // event. If a second advert loads while the first is shown, it stays loaded and can be shown
    // after the first is dismissed.
    if (state_ != LoadState::loaded || shown_) return;
    state_ = LoadState::idle;  // an advert is shown once
    shown_ = true;
    std::weak_ptr<SimulatedInterstitial> weak = weak_from_this();
    // The advert is on top from this moment, while the shown event waits its turn in the queue;
    // dismiss() can therefore close it before that event has run. The dismissed event is then
    // queued behind the shown one.
    sim_.push_shown({ServiceSimulator::Impl::Layer::interstitial, weak});
    sim_.post([weak] {
        if (auto ad = weak.lock()) ad->shown_event_.fire();
    });
}

// --- advertising service -----------------------------------------------------------------

bool SimulatedAdService::supported() const { return sim_.options.ads != SimulatorOptions::Ads::unsupported; }

// The error text, when set, takes precedence over every `ads` mode. Otherwise only no-admob
// answers false, so a service whose supported() is false still answers true here.
bool SimulatedAdService::network_supported(AdNetwork) const {
    if (sim_.options.ads_throw) throw AdServiceError(*sim_.options.ads_throw);
    return sim_.options.ads != SimulatorOptions::Ads::no_admob;
}

void SimulatedAdService::set_up(AdNetwork, const std::string& app_id) {
    ++sim_.set_ups;
    // The last application id given replaces any earlier one, while the counter keeps the number
    // of calls.
    sim_.app_id = app_id;
}

void SimulatedAdService::initialise() { ++sim_.initialisations; }

std::shared_ptr<Banner> SimulatedAdService::create_banner() {
    sim_.banners.push_back(std::make_shared<SimulatedBanner>(sim_));
    return sim_.banners.back();
}

std::shared_ptr<Interstitial> SimulatedAdService::create_interstitial() {
    sim_.interstitials.push_back(std::make_shared<SimulatedInterstitial>(sim_));
    return sim_.interstitials.back();
}

void SimulatedAdService::request_advertising_id() {
    sim_.post([this] { id_listeners_.fire(sim_.options.ad_id); });
}

void SimulatedAdService::request_advertising_id(ListenerOwner owner,
                                                std::function<void(const AdvertisingId&)> callback) {
    // The callback goes into the queued event together with its owner and is not added to
    // id_listeners_, so it is called for this request only.
    OwnedCall<const AdvertisingId&> call{std::move(owner), std::move(callback)};
    sim_.post([this, call = std::move(call)] { call(sim_.options.ad_id); });
}

// --- consent -------------------------------------------------------------------------------

void SimulatedConsentInformation::request_update(const ConsentRequestParameters&) {
    // Requests made while an answer is still on its way share that answer, unless each is
    // to get its own.
    if (answer_queued_ && sim_.options.consent_answers == SimulatorOptions::ConsentAnswers::one) return;
    // With three requests before the first delivery, `one` queues a single answer and `both`
    // queues three.
    answer_queued_ = true;
    sim_.post([this] {
        // Cleared before the listeners fire, so a listener that asks for another update gets a new
        // answer instead of being taken as part of the present one.
        answer_queued_ = false;
        if (sim_.options.consent_update_failure) failure_.fire(*sim_.options.consent_update_failure);
        else success_.fire();
    });
}

bool SimulatedConsentInformation::consent_form_available() const {
    return sim_.options.consent_form != SimulatorOptions::ConsentForm::none;
}

ConsentStatus SimulatedConsentInformation::consent_status() const { return sim_.status; }

std::shared_ptr<ConsentInformation> SimulatedConsentService::consent_information() { return sim_.info; }

// The outcome is picked when the event runs. Loading may be asked for even if
// consent_form_available() is false; the answer is then a failure with code 2, while a form that
// exists but fails to load gives code 1.
void SimulatedConsentService::load_form() {
    sim_.post([this] {
        switch (sim_.options.consent_form) {
            case SimulatorOptions::ConsentForm::available:
                // Set before the success listeners fire, so one of them may call show_form()
                // directly.
                sim_.form_loaded = true;
                load_success_.fire();
                break;
            case SimulatorOptions::ConsentForm::fails:
                load_failure_.fire(ConsentError{1, "the consent form could not be loaded"});
                break;
            case SimulatorOptions::ConsentForm::none:
                load_failure_.fire(ConsentError{2, "no consent form is available"});
                break;
        }
    });
}

void SimulatedConsentService::show_form() {
    // Without a loaded form, or with one already shown, the call is ignored. A form loaded while
    // another is shown stays loaded, because the early return leaves form_loaded alone.
    if (!sim_.form_loaded || sim_.form_shown) return;
    sim_.form_loaded = false;  // a loaded form is shown once
    sim_.form_shown = true;
    ++sim_.forms_shown;
    sim_.push_shown({ServiceSimulator::Impl::Layer::consent_form, {}});
}

// --- services check ------------------------------------------------------------------------

namespace {
// Shared by the services check and the state lines, so both report the same code for a given
// option.
int availability_code(SimulatorOptions::Services services) noexcept {
    switch (services) {
        case SimulatorOptions::Services::ok: return services_code::available;
        case SimulatorOptions::Services::repairable: return services_code::update_required;
        case SimulatorOptions::Services::missing: return services_code::missing;
    }
    return services_code::missing;
}
}  // namespace

int SimulatedServicesCheck::availability() { return availability_code(sim_.options.services); }

void SimulatedServicesCheck::show_error_dialog(int code) {
    // Each request opens a dialog of its own, above what is shown already.
    ++sim_.dialogs_shown;
    // The code is kept as given, without a check that it is an error. Pushing it together with its
    // layer keeps the newest code matched to the topmost services dialog: after codes 2 and then
    // 1, services_dialog() gives 1, and 2 again once one is dismissed.
    sim_.dialog_codes.push_back(code);
    sim_.push_shown({ServiceSimulator::Impl::Layer::services_dialog, {}});
}

// --- the simulator ---------------------------------------------------------------------------

ServiceSimulator::ServiceSimulator(Stage& stage, SimulatorOptions options)
    : impl_(std::make_unique<Impl>(stage, std::move(options))) {}

// Defined here because the unique_ptr needs the complete Impl to delete it. Destruction also
// releases the token, after which events still in the stage's queue do nothing.
ServiceSimulator::~ServiceSimulator() = default;

// The pointer stays owned by the simulator. Only `off` gives null; with `unsupported` the service
// is there and says so itself through supported().
AdService* ServiceSimulator::ads() noexcept {
    return impl_->options.ads == SimulatorOptions::Ads::off ? nullptr : &impl_->ads;
}

ConsentService* ServiceSimulator::consent() noexcept {
    return impl_->options.ads == SimulatorOptions::Ads::off ? nullptr : &impl_->consent;
}

ServicesCheck& ServiceSimulator::services_check() noexcept { return impl_->check; }

void ServiceSimulator::tick() {
    auto& list = impl_->countdowns;
    for (std::size_t i = 0; i < list.size();) {
        // With after:2, the first tick brings the count from 2 to 1 and the entry stays; the
        // second brings it to 0 and the answer is posted.
        if (--list[i].ticks_left > 0) {
            ++i;
            continue;
        }
        // Posting keeps listeners out of this loop. One that asked for another load would add to
        // the list while it is being walked.
        impl_->post([weak = list[i].interstitial] {
            if (auto ad = weak.lock()) ad->answer_load();
        });
        // The next entry moves into this index, so the index is not advanced here; doing so would
        // skip that entry's tick.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool ServiceSimulator::dismiss() {
    auto& top = impl_->on_top;
    // An entry whose layer is no longer shown is dropped and the one below it is tried, so a true
    // result means that something really was closed.
    while (!top.empty()) {
        auto shown = top.back();
        top.pop_back();
        switch (shown.layer) {
            case Impl::Layer::interstitial:
                if (auto ad = shown.interstitial.lock(); ad && ad->shown_) {
                    ad->shown_ = false;
                    impl_->post([weak = shown.interstitial] {
                        if (auto a = weak.lock()) a->dismissed_.fire();
                    });
                    return true;
                }
                break;
            case Impl::Layer::consent_form:
                if (!impl_->form_shown) break;
                impl_->form_shown = false;
                // The new status holds at once, before the dismissed event is delivered, so a
                // listener that asks for the consent status sees the one set by the form.
                impl_->status = impl_->options.consent_after_form;
                impl_->post([this] { impl_->consent.dismissed_.fire(); });
                return true;
            case Impl::Layer::services_dialog:
                if (impl_->dialog_codes.empty()) break;
                // A services dialog has no dismissed event; closing it only removes its code.
                impl_->dialog_codes.pop_back();
                return true;
        }
    }
    return false;
}

// Returns copies, so a later load or show does not change what a window already holds. A banner
// with neither `loaded` nor `failed` set is idle or still loading.
std::vector<ServiceSimulator::BannerView> ServiceSimulator::banners() const {
    std::vector<BannerView> out;
    for (const auto& b : impl_->banners)
        out.push_back({b->unit_id_, b->state_ == LoadState::loaded, b->state_ == LoadState::failed, b->shown_});
    return out;
}

// A failed load appears only as not loaded here; the state lines give the failure and its code.
std::vector<ServiceSimulator::InterstitialView> ServiceSimulator::interstitials() const {
    std::vector<InterstitialView> out;
    for (const auto& i : impl_->interstitials) out.push_back({i->unit_id_, i->state_ == LoadState::loaded, i->shown_});
    return out;
}

bool ServiceSimulator::consent_form_shown() const noexcept { return impl_->form_shown; }

std::optional<int> ServiceSimulator::services_dialog() const noexcept {
    if (impl_->dialog_codes.empty()) return std::nullopt;
    return impl_->dialog_codes.back();
}

std::size_t ServiceSimulator::services_dialogs_open() const noexcept { return impl_->dialog_codes.size(); }

namespace {

// The code is used for failed alone, giving "failed:3" for code 3, so one left over from an
// earlier failure does not show in the other states.
std::string load_text(LoadState state, int code) {
    switch (state) {
        case LoadState::idle: return "idle";
        case LoadState::loading: return "loading";
        case LoadState::loaded: return "loaded";
        case LoadState::failed: return "failed:" + std::to_string(code);
    }
    return "idle";
}

std::string times(int n) { return std::to_string(n) + (n == 1 ? " time" : " times"); }

}  // namespace

// With `ads` off the service lines shrink to "off", while the services check is still reported
// since it does not depend on that option. Adverts follow in order of creation, numbered from 1.
std::vector<std::string> ServiceSimulator::state_lines() const {
    const Impl& s = *impl_;
    std::vector<std::string> out;
    using A = SimulatorOptions::Ads;
    if (s.options.ads == A::off) {
        out.push_back("adverts: off");
        out.push_back("consent: off");
    } else {
        // Off was handled above, so no-admob is the one mode left for the last branch.
        const char* mode = s.options.ads == A::on ? "on" : s.options.ads == A::unsupported ? "unsupported" : "no-admob";
        std::string line = std::string("adverts: ") + mode + "; set up " + times(s.set_ups);
        if (s.set_ups > 0) line += " (admob \"" + s.app_id + "\")";
        line += "; initialised " + times(s.initialisations);
        out.push_back(std::move(line));
        out.push_back("consent: " + std::string(to_text(s.status)) + "; form " + (s.form_shown ? "shown" : "hidden") +
                      " (shown " + times(s.forms_shown) + ")");
    }
    // Two different counts: the dialogs open now, and all those shown so far. After three were
    // shown and two dismissed, the line ends "dialogs open 1 (shown 3 times)".
    out.push_back("services: code " + std::to_string(availability_code(s.options.services)) + "; dialogs open " +
                  std::to_string(s.dialog_codes.size()) + " (shown " + times(s.dialogs_shown) + ")");
    for (std::size_t i = 0; i < s.banners.size(); ++i) {
        const auto& b = *s.banners[i];
        out.push_back("banner " + std::to_string(i + 1) + ": unit \"" + b.unit_id_ + "\" " +
                      load_text(b.state_, b.error_code_) + " " + (b.shown_ ? "shown" : "hidden"));
    }
    for (std::size_t i = 0; i < s.interstitials.size(); ++i) {
        const auto& a = *s.interstitials[i];
        out.push_back("interstitial " + std::to_string(i + 1) + ": unit \"" + a.unit_id_ + "\" " +
                      load_text(a.state_, a.error_code_) + " " + (a.shown_ ? "shown" : "hidden"));
    }
    return out;
}

}  // namespace platform
