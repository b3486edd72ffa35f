/*
 * Records the calls made to the advertising and consent services as lines in a log the test
 * supplies, and keeps the listeners so that the test can fire them. Calls and answers are
 * separate: a load or request writes its line and nothing more, until the test fires a banner's
 * listener set or calls one of the consent service's answer methods. Those methods post to the
 * stage, so their listeners run when the queue is worked through and not inside the call. The log
 * and the stage are held by reference and must outlive the fakes.
 */
#pragma once
// Small fakes of the advertising and consent services for the launcher's tests: every call
// the launcher makes is written to one log, and the test decides which answers arrive, each
// posted to the stage's event queue like the platform's own answers.

#include <memory>
#include <string>
#include <vector>

#include "platform/ad_service.hpp"
#include "platform/consent_service.hpp"
#include "platform/stage.hpp"

namespace start_up_test {

using Log = std::vector<std::string>;

// Raises the service's error when `call` is the call named to fail.
inline void raise_if(const std::string& raise_at, const std::string& call) {
    // An empty name means no call fails. Callers use this before writing their log line, so a call
    // that raises leaves no trace in the log.
    if (!raise_at.empty() && raise_at == call) throw platform::AdServiceError(call + " failed");
}

inline const char* status_text(platform::ConsentStatus s) {
    switch (s) {
        case platform::ConsentStatus::obtained: return "obtained";
        case platform::ConsentStatus::not_required: return "not_required";
        case platform::ConsentStatus::required: return "required";
        case platform::ConsentStatus::unknown: return "unknown";
    }
    // Reached only by a value outside the enumeration. With no default case above, a compiler can
    // warn when a new status is left out.
    return "?";
}

class FakeBanner : public platform::Banner {
public:
    // The number goes into every line this banner writes, as in "banner2 load", so the log tells
    // several banners apart.
    FakeBanner(Log& log, int number) : log_(log), tag_("banner" + std::to_string(number)) {}
    void set_size(platform::BannerSize) override { log_.push_back(tag_ + " size adaptive"); }
    void set_unit_id(std::string unit_id) override { log_.push_back(tag_ + " unit '" + unit_id + "'"); }
    void set_placement(platform::HorizontalAlign h, platform::VerticalAlign v) override {
        // Only centre and top are named; every other alignment is written as "other", which is
        // enough to make a comparison with the expected line fail.
        log_.push_back(tag_ + " placement " + (h == platform::HorizontalAlign::centre ? "centre" : "other") + " " +
                       (v == platform::VerticalAlign::top ? "top" : "other"));
    }
    void load(const platform::AdRequest&) override { log_.push_back(tag_ + " load"); }
    void show() override { log_.push_back(tag_ + " show"); }
    // Arming a listener writes no log line. The callback waits in the public set below until the
    // test fires it.
    void on_loaded(std::string key, platform::ListenerOwner owner, std::function<void()> run) override {
        loaded.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_error(std::string key, platform::ListenerOwner owner, std::function<void(int)> run) override {
        error.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_opened(std::string key, platform::ListenerOwner owner, std::function<void()> run) override {
        opened.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_closed(std::string key, platform::ListenerOwner owner, std::function<void()> run) override {
        closed.arm(std::move(key), std::move(owner), std::move(run));
    }
    // Public so that a test can play the service's part by firing a set directly, which runs
    // outside the stage's queue unless the test posts it.
    platform::ListenerSet<> loaded, opened, closed;
    platform::ListenerSet<int> error;

private:
    Log& log_;
    std::string tag_;
};

class FakeAdService : public platform::AdService {
public:
    explicit FakeAdService(Log& log) : log_(log) {}
    bool supported() const override { return true; }
    std::string version() const override { return "fake"; }
    bool network_supported(platform::AdNetwork) const override { return true; }
    void set_up(platform::AdNetwork, const std::string& app_id) override {
        // The line is written before the refusal is raised, so a refused set-up still appears in
        // the log, unlike the calls that fail through raise_if.
        log_.push_back("ads set_up admob " + app_id);
        if (throw_at_set_up) throw platform::AdServiceError("set-up refused");
    }
    void initialise() override {
        raise_if(raise_at, "ads initialise");
        log_.push_back("ads initialise");
    }
    std::shared_ptr<platform::Banner> create_banner() override {
        raise_if(raise_at, "ads create_banner");
        // The size is read before the new banner is added, so the first banner is number 1. The
        // vector shares ownership, which keeps a banner within the test's reach even after the
        // launcher lets go of it.
        banners.push_back(std::make_shared<FakeBanner>(log_, static_cast<int>(banners.size()) + 1));
        log_.push_back("ads create_banner");
        return banners.back();
    }
    // Interstitials play no part in this fake: the result is null and no line is written, so code
    // under test must not use it.
    std::shared_ptr<platform::Interstitial> create_interstitial() override { return nullptr; }
    void on_advertising_id(std::string, platform::ListenerOwner,
                           std::function<void(const platform::AdvertisingId&)>) override {}
    // Neither form of the request is logged or answered, so a callback passed for the advertising
    // id is never run.
    void request_advertising_id() override {}
    void request_advertising_id(platform::ListenerOwner, std::function<void(const platform::AdvertisingId&)>) override {}

    std::vector<std::shared_ptr<FakeBanner>> banners;
    bool throw_at_set_up = false;
    std::string raise_at;  // the one call that raises an error, named as in the log

private:
    Log& log_;
};

class FakeConsentInformation : public platform::ConsentInformation {
public:
    explicit FakeConsentInformation(Log& log) : log_(log) {}
    void request_update(const platform::ConsentRequestParameters& p) override {
        // The listener count is taken at the moment of the request, so the log shows order too:
        // with one success and one failure listener armed beforehand it reads "listeners=2", and
        // with none yet armed "listeners=0".
        log_.push_back(std::string("consent request_update under_age=") + (p.under_age_of_consent ? "true" : "false") +
                       " listeners=" + std::to_string(success.size() + failure.size()));
        ++requests;
    }
    bool consent_form_available() const override { return form_available; }
    platform::ConsentStatus consent_status() const override { return status; }
    void on_update_success(std::string key, platform::ListenerOwner owner, std::function<void()> run) override {
        success.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_update_failure(std::string key, platform::ListenerOwner owner,
                           std::function<void(const platform::ConsentError&)> run) override {
        failure.arm(std::move(key), std::move(owner), std::move(run));
    }

    // These defaults describe a learner who needs no consent form. A test changes them before the
    // answer whose listeners will read them.
    bool form_available = false;
    platform::ConsentStatus status = platform::ConsentStatus::not_required;
    int requests = 0;
    platform::ListenerSet<> success;
    platform::ListenerSet<const platform::ConsentError&> failure;

private:
    Log& log_;
};

class FakeConsentService : public platform::ConsentService {
public:
    // The information object is made once here, so a test can set its fields before the launcher
    // has asked for it.
    FakeConsentService(Log& log, platform::Stage& stage)
        : information(std::make_shared<FakeConsentInformation>(log)), log_(log), stage_(stage) {}
    // Returns the same object at every call, so listeners armed through one result are there for
    // an answer fired later.
    std::shared_ptr<platform::ConsentInformation> consent_information() override {
        log_.push_back("consent information");
        return information;
    }
    // Only records the request. The test must follow it with a loaded or failed answer, or the
    // launcher's form listeners never run.
    void load_form() override {
        raise_if(raise_at, "consent load_form");
        log_.push_back("consent load_form");
    }
    void show_form() override {
        raise_if(raise_at, "consent show_form");
        log_.push_back("consent show_form");
    }
    void on_form_load_success(std::string key, platform::ListenerOwner owner, std::function<void()> run) override {
        form_loaded.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_form_load_failure(std::string key, platform::ListenerOwner owner,
                              std::function<void(const platform::ConsentError&)> run) override {
        form_failed.arm(std::move(key), std::move(owner), std::move(run));
    }
    void on_form_dismissed(std::string key, platform::ListenerOwner owner, std::function<void()> run) override {
        dismissed.arm(std::move(key), std::move(owner), std::move(run));
    }

    // The answers, each posted as an event of its own.
    void answer_update_success() {
        // The event holds its own share of the information object, so that object lives until the
        // event runs. Listeners are looked up at that point, so one armed after this call but
        // before the event is still reached.
        stage_.post([info = information] { info->success.fire(); });
    }
    void answer_update_failure(int id, std::string message) {
        // The error is moved into the event, because the listeners take it by reference and this
        // function's arguments are gone by then.
        stage_.post([info = information, error = platform::ConsentError{id, std::move(message)}] {
            info->failure.fire(error);
        });
    }
    void answer_form_loaded() {
        // Unlike the update answers, this captures the service itself, so the service must still
        // exist when the stage runs the event.
        stage_.post([this] { form_loaded.fire(); });
    }
    void answer_form_failed() {
        stage_.post([this] { form_failed.fire(platform::ConsentError{5, "no form"}); });
    }
    // The learner closes the form, having chosen `after`.
    void answer_form_dismissed(platform::ConsentStatus after) {
        stage_.post([this, after] {
            // The status changes inside the event and before the listeners fire, so a dismissal
            // handler that reads it sees the learner's choice, while code running before the event
            // still sees the old value.
            information->status = after;
            dismissed.fire();
        });
    }

    std::shared_ptr<FakeConsentInformation> information;
    std::string raise_at;  // the one call that raises an error, named as in the log
    platform::ListenerSet<> form_loaded, dismissed;
    platform::ListenerSet<const platform::ConsentError&> form_failed;

private:
    Log& log_;
    platform::Stage& stage_;
};

}  // namespace start_up_test
