/*
 * Drives simulated adverts, user consent and a services check on a stage and compares what their
 * listeners are told. Text settings become options, the options configure a simulator built on the
 * fixture's stage, and requests made through it are answered by way of that stage's event queue.
 * Delivering the queue runs the listeners, which append to one list. So a test has to deliver
 * events before it looks for an answer, while showing and dismissing change the simulator's own
 * state at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/service_simulator.hpp"
#include "platform/stage.hpp"

using namespace platform;

namespace {

// Uses the same text parsing that the SimulatorOptions tests check, so a misspelt option or value
// throws here instead of quietly leaving a default in place.
SimulatorOptions with(std::vector<std::pair<std::string, std::string>> settings) {
    SimulatorOptions o;
    for (const auto& [k, v] : settings) set_simulator_option(o, k, v);
    return o;
}

// Members are destroyed in reverse order, so the simulator goes before the list its listeners
// write to and before the stage it was built on.
struct Sim : ::testing::Test {
    Stage stage;
    std::vector<std::string> heard;
    std::unique_ptr<ServiceSimulator> sim;
    // Can be called several times in one test. The earlier simulator is destroyed but the stage
    // stays, so services and listeners have to be fetched and armed again after each call.
    void make(std::vector<std::pair<std::string, std::string>> settings = {}) {
        sim = std::make_unique<ServiceSimulator>(stage, with(std::move(settings)));
    }
    std::function<void()> note(std::string what) {
        // Copies the text, because the listener runs long after this call has returned.
        return [this, what] { heard.push_back(what); };
    }
};

}  // namespace

TEST_F(Sim, AnswersArriveOnlyBetweenEventsInTheOrderAsked) {
    make();
    auto* ads = sim->ads();
    auto info = sim->consent()->consent_information();
    info->on_update_success("t.update", {}, note("update"));
    ads->on_advertising_id("t.id", {}, [this](const AdvertisingId& id) { heard.push_back("id " + id.id); });
    auto banner = ads->create_banner();
    banner->on_loaded("t.banner", {}, note("banner"));
    auto button = std::make_shared<Button>("b");
    stage.add_child(button);
    // The four requests are made in another order than the listeners were armed in, which shows
    // that answers follow the order of asking.
    button->arm("t.ask", [&] {
        banner->load(AdRequest{});
        info->request_update({});
        ads->request_advertising_id();
        ads->request_advertising_id({}, [this](const AdvertisingId&) { heard.push_back("callback"); });
        // A delivery asked for inside an event does nothing, so a handler finishes before it can
        // be called back with an answer.
        stage.deliver_events();  // inside the click: the queue waits
        EXPECT_TRUE(heard.empty());
    });
    stage.click(*button);
    EXPECT_TRUE(heard.empty());
    // One queued answer for each request: the banner, the consent update and the two advertising
    // id requests.
    EXPECT_EQ(stage.pending_events(), 4u);
    stage.deliver_next_event();
    EXPECT_EQ(heard, std::vector<std::string>{"banner"});
    stage.deliver_events();
    // The request with its own callback is answered there alone, so the armed id listener is heard
    // once, for the request without one.
    EXPECT_EQ(heard, (std::vector<std::string>{"banner", "update", "id 00000000-0000-0000-0000-000000000000", "callback"}));
}

TEST_F(Sim, ListenersAreArmedOnceByKeyAndSkippedWhenTheirOwnerIsGone) {
    make();
    auto info = sim->consent()->consent_information();
    EXPECT_EQ(info, sim->consent()->consent_information());  // one consent information
    auto owner = std::make_shared<int>(1);
    info->on_update_success("t.a", owner, note("a"));
    // The key "t.a" is taken, so this call changes nothing and the first listener stays.
    info->on_update_success("t.a", owner, note("a again"));
    // An empty owner ties the listener to no lifetime, so it is still heard after the other one's
    // owner has gone.
    info->on_update_success("t.b", {}, note("b"));
    info->request_update({});
    stage.deliver_events();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    heard.clear();
    // Arming did not keep the owner alive: this releases the last reference, and the second update
    // passes over "a".
    owner.reset();
    info->request_update({});
    stage.deliver_events();
    EXPECT_EQ(heard, std::vector<std::string>{"b"});
}

// With "one", two requests made before delivery give one answer, and the later request brings the
// total to two. With "both" the totals are two and then three.
TEST_F(Sim, UpdateRequestsCloseTogetherShareOneAnswerUnlessEachGetsItsOwn) {
    for (auto [mode, answers] : {std::pair{"one", 1u}, std::pair{"both", 2u}}) {
        SCOPED_TRACE(mode);
        heard.clear();
        make({{"consent-answers", mode}});
        auto info = sim->consent()->consent_information();
        info->request_update({});
        // Armed after the first request but before delivery, and still in time: listeners are
        // looked up when the answer is delivered, not when it is asked for.
        info->on_update_success("t", {}, note("update"));
        info->request_update({});
        stage.deliver_events();
        EXPECT_EQ(heard.size(), answers);
        info->request_update({});  // after the answer: a new one
        stage.deliver_events();
        EXPECT_EQ(heard.size(), answers + 1);
    }
}

TEST_F(Sim, UpdateFailureCarriesItsIdAndMessage) {
    // The value splits at its first two colons into fail, 3 and the message, so the colon after
    // "Network" stays part of the text.
    make({{"consent-update", "fail:3:Network: unreachable"}});
    auto info = sim->consent()->consent_information();
    info->on_update_success("t.ok", {}, note("success"));
    info->on_update_failure("t.fail", {}, [this](const ConsentError& e) {
        heard.push_back(std::to_string(e.id) + " " + e.message);
    });
    info->request_update({});
    stage.deliver_events();
    EXPECT_EQ(heard, std::vector<std::string>{"3 Network: unreachable"});
}

TEST_F(Sim, TheConsentFormLoadsShowsAndIsDismissed) {
    make({{"consent", "required"}, {"consent-form", "available"}, {"consent-after-form", "obtained"}});
    auto* consent = sim->consent();
    auto info = consent->consent_information();
    EXPECT_TRUE(info->consent_form_available());
    EXPECT_EQ(info->consent_status(), ConsentStatus::required);
    consent->on_form_load_success("t.load", {}, note("loaded"));
    // Reads the status when the event is delivered, so "obtained" shows that the
    // consent-after-form value is in place by the time listeners hear of the dismissal.
    consent->on_form_dismissed("t.dismiss", {}, [&] { heard.push_back(std::string(to_text(info->consent_status()))); });
    consent->load_form();
    stage.deliver_events();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    // Shows the form without a delivery, but needs the load to have been answered first.
    consent->show_form();
    EXPECT_TRUE(sim->consent_form_shown());
    ASSERT_TRUE(sim->dismiss());
    EXPECT_FALSE(sim->consent_form_shown());
    EXPECT_EQ(heard.size(), 1u);  // the dismissed event follows through the queue
    stage.deliver_events();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "obtained"}));
    // With nothing open, dismiss reports false, so its result tells whether something was closed.
    EXPECT_FALSE(sim->dismiss());
}

// A form that fails and one that does not exist look the same to the caller: the failure listener
// runs, the success listener does not.
TEST_F(Sim, AFormThatFailsOrIsMissingAnswersWithALoadFailure) {
    for (const char* form : {"fails", "none"}) {
        SCOPED_TRACE(form);
        heard.clear();
        make({{"consent-form", form}});
        auto* consent = sim->consent();
        consent->on_form_load_success("t.ok", {}, note("loaded"));
        consent->on_form_load_failure("t.fail", {}, [this](const ConsentError&) { heard.push_back("failed"); });
        consent->load_form();
        stage.deliver_events();
        EXPECT_EQ(heard, std::vector<std::string>{"failed"});
        consent->show_form();  // nothing loaded: nothing shown
        EXPECT_FALSE(sim->consent_form_shown());
    }
}

// Each load ends in exactly one of the two events. For "fail:3" the number after the colon reaches
// the error listener as its code.
TEST_F(Sim, BannersLoadOrFailWithTheirCode) {
    for (auto [value, expect] : {std::pair{"ok", "loaded"}, std::pair{"fail:3", "error 3"}}) {
        SCOPED_TRACE(value);
        heard.clear();
        make({{"banner", value}});
        auto banner = sim->ads()->create_banner();
        banner->set_unit_id("unit");
        banner->on_loaded("t.l", {}, note("loaded"));
        banner->on_error("t.e", {}, [this](int code) { heard.push_back("error " + std::to_string(code)); });
        banner->load(AdRequest{});
        // Showing does not wait for the load: the banner counts as shown while it is still not
        // loaded, so the two flags have to be read separately.
        banner->show();
        ASSERT_EQ(sim->banners().size(), 1u);
        EXPECT_TRUE(sim->banners()[0].shown);
        EXPECT_FALSE(sim->banners()[0].loaded);
        stage.deliver_events();
        EXPECT_EQ(heard, std::vector<std::string>{expect});
        EXPECT_EQ(sim->banners()[0].unit_id, "unit");
    }
}

// Each row gives the option, how many rounds to tick, and what must have been heard by then. The
// two "after:3" rows mark the boundary: two rounds leave the advert unloaded, the third loads it.
TEST_F(Sim, InterstitialsLoadAsTheOptionSays) {
    struct Case {
        const char* value;
        int ticks;
        std::vector<std::string> heard;
        bool loaded;
    };
    const std::vector<Case> cases = {
        {"ok", 0, {"loaded"}, true},
        {"after:3", 2, {}, false},
        {"after:3", 3, {"loaded"}, true},
        {"never", 50, {}, false},
        {"fail:2", 0, {"error 2"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " after " + std::to_string(c.ticks));
        heard.clear();
        make({{"interstitial", c.value}});
        auto ad = sim->ads()->create_interstitial();
        ASSERT_TRUE(ad);
        ad->on_loaded("t.l", {}, note("loaded"));
        ad->on_error("t.e", {}, [this](int code) { heard.push_back("error " + std::to_string(code)); });
        ad->load(AdRequest{});
        // Holds for "ok" as well, since even an immediate answer has to pass through the queue.
        EXPECT_FALSE(ad->loaded());
        for (int i = 0; i < c.ticks; ++i) {
            stage.tick();
            // The simulator has a tick of its own beside the stage's, and the delivery that
            // follows hands out what this round queued.
            sim->tick();
            stage.deliver_events();
        }
        // Needed for the rows with no ticks, whose answers would otherwise still be waiting.
        stage.deliver_events();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(ad->loaded(), c.loaded);
    }
}

// One load pays for one showing. The loaded flag drops as soon as the advert is shown, before the
// shown event is delivered, so a second show would need another load.
TEST_F(Sim, AShownInterstitialIsDismissedAndMustLoadAgain) {
    make();
    auto ad = sim->ads()->create_interstitial();
    ad->on_shown("t.s", {}, note("shown"));
    ad->on_dismissed("t.d", {}, note("dismissed"));
    // Without a finished load this queues no event, so the later list holds a single "shown".
    ad->show();  // not loaded: nothing
    stage.deliver_events();
    EXPECT_TRUE(heard.empty());
    ad->load(AdRequest{});
    stage.deliver_events();
    ad->show();
    EXPECT_FALSE(ad->loaded());
    ASSERT_EQ(sim->interstitials().size(), 1u);
    EXPECT_TRUE(sim->interstitials()[0].shown);
    stage.deliver_events();
    EXPECT_TRUE(sim->dismiss());
    stage.deliver_events();
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "dismissed"}));
    EXPECT_FALSE(sim->interstitials()[0].shown);
}

// Things appear in the order dialog, form, dialog, so three dismissals close a dialog, the form
// and the first dialog, and the fourth finds nothing to close.
TEST_F(Sim, DismissClosesWhatAppearedLast) {
    make({{"services", "repairable"}, {"consent-form", "available"}});
    auto& check = sim->services_check();
    auto* consent = sim->consent();
    // The form has to be loaded and its answer delivered first, or show_form below would show
    // nothing.
    consent->load_form();
    stage.deliver_events();
    check.show_error_dialog(check.availability());
    consent->show_form();
    check.show_error_dialog(check.availability());  // a second dialog of its own
    EXPECT_EQ(sim->services_dialogs_open(), 2u);
    ASSERT_TRUE(sim->dismiss());
    EXPECT_EQ(sim->services_dialogs_open(), 1u);
    EXPECT_TRUE(sim->consent_form_shown());
    ASSERT_TRUE(sim->dismiss());
    EXPECT_FALSE(sim->consent_form_shown());
    // The first dialog is open again as the last one, with the code 2 that "repairable" gives.
    EXPECT_EQ(sim->services_dialog(), 2);
    ASSERT_TRUE(sim->dismiss());
    EXPECT_FALSE(sim->services_dialog());
    EXPECT_FALSE(sim->dismiss());
}

// A caller compares availability with available_code, which is 0 whatever the option says. Of the
// two failing codes, 2 can be repaired by the user and 1 cannot.
TEST_F(Sim, ServicesCheckCodes) {
    struct Case {
        const char* value;
        int code;
        bool repairable;
    };
    for (const auto& c : {Case{"ok", 0, false}, Case{"repairable", 2, true}, Case{"missing", 1, false}}) {
        SCOPED_TRACE(c.value);
        make({{"services", c.value}});
        auto& check = sim->services_check();
        EXPECT_EQ(check.availability(), c.code);
        EXPECT_EQ(check.available_code(), 0);
        EXPECT_EQ(check.user_repairable(check.availability()), c.repairable);
    }
}

TEST_F(Sim, AdvertModes) {
    make({{"ads", "off"}});
    // Switched off, both services are null pointers, so a caller has to test the pointer before
    // asking anything.
    EXPECT_EQ(sim->ads(), nullptr);
    EXPECT_EQ(sim->consent(), nullptr);
    make({{"ads", "unsupported"}});
    // Here the service exists but says it is unsupported. The answer about a single network is
    // separate and stays true, so neither question stands in for the other.
    EXPECT_FALSE(sim->ads()->supported());
    EXPECT_TRUE(sim->ads()->network_supported(AdNetwork::admob));
    make({{"ads", "no-admob"}});
    EXPECT_TRUE(sim->ads()->supported());
    EXPECT_FALSE(sim->ads()->network_supported(AdNetwork::admob));
    // The option's text becomes the message of the exception that the network question raises.
    make({{"ads-throw", "no network today"}});
    try {
        (void)sim->ads()->network_supported(AdNetwork::admob);
        ADD_FAILURE() << "no error raised";
    } catch (const AdServiceError& e) {
        EXPECT_STREQ(e.what(), "no network today");
    }
    make({{"ad-id", "abc-123:true"}});
    sim->ads()->request_advertising_id({}, [this](const AdvertisingId& id) {
        heard.push_back(id.id + " " + to_text(id.limit_tracking));
    });
    stage.deliver_events();
    EXPECT_EQ(heard, std::vector<std::string>{"abc-123 true"});
}

// The queue belongs to the stage, so the answer outlives the simulator. It is still taken off and
// counted as one event, but reaches no listener.
TEST_F(Sim, EventsOfAGoneSimulatorAreDropped) {
    make();
    sim->consent()->consent_information()->on_update_success("t", {}, note("update"));
    sim->consent()->consent_information()->request_update({});
    sim.reset();
    EXPECT_EQ(stage.deliver_events(), 1u);
    EXPECT_TRUE(heard.empty());
}

TEST(SimulatorOptions, ValuesAreCheckedAndBadOnesNamed) {
    SimulatorOptions o;
    set_simulator_option(o, "interstitial", "after:12");
    EXPECT_EQ(o.interstitial.kind, SimulatorOptions::InterstitialMode::Kind::after);
    EXPECT_EQ(o.interstitial.value, 12);
    set_simulator_option(o, "consent", "unknown");
    EXPECT_EQ(o.consent, ConsentStatus::unknown);
    // Splits at the last colon, so the id itself may hold colons: "a:b:false" gives the id "a:b"
    // and the flag false.
    set_simulator_option(o, "ad-id", "a:b:false");
    EXPECT_EQ(o.ad_id.id, "a:b");
    // Among these are near misses: "fail:3" lacks the message a consent failure needs, "fail:3x"
    // has text after its number, and "after:-1" is negative.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"ads", "maybe"},           {"services", ""},         {"consent", "given"},
        {"consent-form", "yes"},    {"consent-update", "fail:x:m"}, {"consent-update", "fail:3"},
        {"consent-answers", "two"}, {"banner", "fail:"},      {"banner", "fail:3x"},
        {"interstitial", "after:-1"}, {"interstitial", "soon"}, {"ad-id", "nocolon"},
        {"ad-id", "id:maybe"},      {"no-such-option", "x"},
    };
    for (const auto& [option, value] : bad) {
        SCOPED_TRACE(option + "=" + value);
        try {
            set_simulator_option(o, option, value);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // The message has to contain the option's name, so that someone passing several
            // options can tell which one was refused.
            EXPECT_NE(std::string(e.what()).find(option), std::string::npos) << e.what();
        }
    }
}

// What a run without simulator options gets: the defaults --help and the README give.
TEST(SimulatorOptions, AFreshSetHoldsEveryDefault) {
    const SimulatorOptions o;
    EXPECT_EQ(o.ads, SimulatorOptions::Ads::on);
    EXPECT_EQ(o.services, SimulatorOptions::Services::ok);
    EXPECT_EQ(o.consent, ConsentStatus::not_required);
    EXPECT_EQ(o.consent_after_form, ConsentStatus::obtained);
    EXPECT_EQ(o.consent_form, SimulatorOptions::ConsentForm::none);
    // No failure set means that the update succeeds; the banner's failure below works the same
    // way.
    EXPECT_FALSE(o.consent_update_failure);
    EXPECT_EQ(o.consent_answers, SimulatorOptions::ConsentAnswers::one);
    EXPECT_FALSE(o.banner_failure);
    EXPECT_EQ(o.interstitial.kind, SimulatorOptions::InterstitialMode::Kind::ok);
    EXPECT_FALSE(o.ads_throw);
    EXPECT_EQ(o.ad_id.id, "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(o.ad_id.limit_tracking);
}
