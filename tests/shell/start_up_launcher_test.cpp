/*
 * Drives the launcher through start-up, consent, the advert banner and the loading of the main
 * root, with fake advert and consent services that write their calls to one shared log. A test
 * first sets the fakes up and then calls start(), because starting already asks for consent. After
 * that it feeds in answers or clicks, and settle() carries finished loads and queued events to the
 * launcher. Results are read from the log, from the course's trace lines and from the display tree
 * by path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/package_loader.hpp"
#include "shell/launcher.hpp"
#include "start_up_course.hpp"
#include "start_up_fake_services.hpp"

namespace {

using platform::ConsentStatus;
using start_up_test::FakeAdService;
using start_up_test::FakeConsentService;
using start_up_test::Log;
using start_up_test::StartUpCourse;
using Lines = std::vector<std::string>;

// The launcher as the platform starts it, on a course whose packages are the program's own.
struct LauncherTest : ::testing::Test {
    // Declaration order matters: packages and consent are built from parts of course, and both
    // fakes write to log, so those members have to exist first.
    StartUpCourse course;
    std::ostringstream diagnostics;
    platform::PackageLibrary packages{PIANO_SOURCE_PACKAGES_DIR, course.classes, diagnostics};
    Log log;
    FakeAdService ads{log};
    FakeConsentService consent{log, course.stage};
    // The stage shares ownership once the launcher is added, so getting rid of it takes both
    // removal from the stage and a reset of this pointer.
    std::shared_ptr<shell::Launcher> launcher;

    // The context is filled in before the launcher is built from it, and the launcher is named and
    // on the stage before it starts, so paths such as /launcher/button_1 resolve. With
    // with_adverts false neither fake is wired in and the log stays empty.
    void start(bool with_adverts = true) {
        course.context.packages = &packages;
        if (with_adverts) {
            course.context.ads = &ads;
            course.context.consent = &consent;
        }
        launcher = std::make_shared<shell::Launcher>(course.context);
        launcher->set_name("launcher");
        course.stage.add_child(launcher);
        launcher->start();
    }
    // What the driver's `settle` does: finished loads are installed, pending events delivered.
    void settle() {
        // Loads go first, so the event handlers run with the loaded package already in place. A
        // test that needs only one half calls packages.settle() or deliver_events() itself.
        packages.settle();
        course.stage.deliver_events();
    }
    void click_start() { course.click("/launcher/button_1"); }
    // Keeps the calls that follow from a decision to show a banner and drops the rest, such as
    // "ads set_up" and the consent lines. rfind with position 0 is a starts-with test, so "banner1
    // load" and "banner2 load" both match.
    Lines banner_calls() const {
        Lines out;
        for (const auto& line : log)
            if (line.rfind("banner", 0) == 0 || line.rfind("ads initialise", 0) == 0 || line == "ads create_banner")
                out.push_back(line);
        return out;
    }
    // The seven lines that one full banner pass logs, in order. The number changes only the
    // banner's own lines: one_banner(2) expects "banner2 load", but still begins with a plain "ads
    // initialise", since each pass initialises again.
    static Lines one_banner(int n = 1) {
        const std::string b = "banner" + std::to_string(n);
        return {"ads initialise", "ads create_banner", b + " size adaptive", b + " unit ''", b + " placement centre top",
                b + " load", b + " show"};
    }
};

// The whole log is compared, so a swapped, missing or extra call fails. Consent is requested
// twice: the first request goes out with no listener attached, the second once two are in place.
TEST_F(LauncherTest, FrameOneRunsItsStepsInOrderAndRestsWithTheStartButtonArmed) {
    start();
    EXPECT_EQ(log, (Lines{"ads set_up admob app-id", "consent information",
                          "consent request_update under_age=false listeners=0", "consent information",
                          "consent request_update under_age=false listeners=2"}));
    EXPECT_EQ(launcher->current_frame(), 1);
    EXPECT_FALSE(launcher->playing());
    EXPECT_TRUE(launcher->load_toggle());
    EXPECT_EQ(course.at("/launcher/button_1").handler_count(), 1u);
    EXPECT_TRUE(course.trace.lines.empty());
    EXPECT_FALSE(course.exists("loader"));
}

// Loading must not depend on the advert services, so the same click has to bring up the main root
// with neither of them in the context.
TEST_F(LauncherTest, WithoutAdvertisingServiceStartUpStillWorks) {
    start(/*with_adverts=*/false);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(launcher->playing());
    EXPECT_TRUE(launcher->load_toggle());
    click_start();
    settle();
    EXPECT_EQ(course.clip("/launcher/loader/root").current_frame(), 1);
    EXPECT_TRUE(course.trace.lines.empty());
}

// The error is raised inside start(). The launcher has to contain it and still finish the frame,
// or the button would never be armed.
TEST_F(LauncherTest, ServiceRaisingAtSetUpStillLeavesTheStartButtonWorking) {
    ads.throw_at_set_up = true;
    start();
    EXPECT_FALSE(launcher->playing());
    EXPECT_TRUE(launcher->load_toggle());
    click_start();
    settle();
    EXPECT_TRUE(course.exists("/launcher/loader/root"));
}

// Loading and consent do not wait for each other. Only the packages are settled before the root is
// checked, so the root cannot owe its appearance to a consent event. The click also moves the
// launcher to frame 5 and flips the toggle to false, which makes the next click an unload.
TEST_F(LauncherTest, ClickBeforeAnyConsentAnswerShowsTheMainRootAtOnce) {
    start();
    click_start();
    EXPECT_EQ(launcher->current_frame(), 5);
    EXPECT_FALSE(launcher->load_toggle());
    EXPECT_EQ(launcher->children().back()->name(), "loader");
    packages.settle();  // the load arrives; no consent answer has been delivered yet
    auto& root = course.clip("/launcher/loader/root");
    EXPECT_EQ(root.class_name(), "MainRoot");
    EXPECT_EQ(root.current_frame(), 1);
    EXPECT_EQ(course.at("/launcher/loader/root/btn_esp").handler_count(), 1u);
    EXPECT_TRUE(banner_calls().empty());
    // The consent step goes on afterwards; its banner comes later.
    consent.answer_update_success();
    course.stage.deliver_events();
    EXPECT_EQ(banner_calls(), one_banner());
    EXPECT_TRUE(course.exists("/launcher/loader/root"));
}

// Weak pointers show that the objects are destroyed, not merely taken off the stage: one forgotten
// owner, such as a handler holding a shared pointer, would keep them from expiring. The frame
// stays at 5, so it is the toggle, not the frame, that tells a load from an unload.
TEST_F(LauncherTest, SecondClickUnloadsAndDropsTheLoader) {
    start();
    click_start();
    settle();
    std::weak_ptr<platform::DisplayObject> root = course.at("/launcher/loader/root").weak_from_this();
    std::weak_ptr<platform::DisplayObject> loader = course.at("/launcher/loader").weak_from_this();
    click_start();
    EXPECT_FALSE(course.exists("loader"));
    EXPECT_TRUE(root.expired());
    EXPECT_TRUE(loader.expired());
    EXPECT_EQ(launcher->current_frame(), 5);
    EXPECT_FALSE(launcher->playing());
    EXPECT_TRUE(launcher->load_toggle());
    // The plain unload stops no sound.
    EXPECT_TRUE(course.mixer.log().empty());
}

// Holding the packages puts the second click between the request and the arrival. The late package
// then finds its loader gone and must not show a root anywhere.
TEST_F(LauncherTest, SecondClickBeforeThePackageArrivedLeavesNothingShown) {
    start();
    packages.hold(true);
    click_start();
    EXPECT_TRUE(course.exists("/launcher/loader"));
    EXPECT_FALSE(course.exists("root"));
    click_start();
    EXPECT_FALSE(course.exists("loader"));
    // The condition does the work, releasing one held load per turn until it returns false, hence
    // the empty body.
    while (packages.release_next()) {
    }
    packages.hold(false);
    settle();
    EXPECT_FALSE(course.exists("root"));
    EXPECT_EQ(launcher->current_frame(), 5);
    EXPECT_TRUE(launcher->load_toggle());
}

// Clicks alternate between load and unload: the first and third load, the second and fourth
// unload. The language click takes the first root to its Spanish screen, so a root that was reused
// instead of built anew would not be at frame 1.
TEST_F(LauncherTest, ThirdClickLoadsAFreshMainRootAtFrameOne) {
    start();
    click_start();
    settle();
    course.click("/launcher/loader/root/btn_esp");
    std::weak_ptr<platform::DisplayObject> first_root = course.at("/launcher/loader/root").weak_from_this();
    std::weak_ptr<platform::DisplayObject> first_loader = course.at("/launcher/loader").weak_from_this();
    EXPECT_TRUE(course.exists("CLIPMENUESP_3"));
    click_start();
    click_start();
    EXPECT_TRUE(first_loader.expired());
    EXPECT_FALSE(course.exists("root"));  // the load runs in the background
    settle();
    auto& root = course.clip("/launcher/loader/root");
    EXPECT_TRUE(first_root.expired());
    EXPECT_EQ(root.current_frame(), 1);
    EXPECT_FALSE(course.exists("CLIPMENUESP_3"));
    EXPECT_EQ(launcher->current_frame(), 5);
    EXPECT_FALSE(launcher->load_toggle());
    // Clicks keep alternating.
    click_start();
    EXPECT_FALSE(course.exists("loader"));
}

// Each probe lies 5 pixels inside a button's corner, and comparing addresses demands that very
// object. The loaded root sits above the start button in child order, so it must let clicks
// through there.
TEST_F(LauncherTest, StartButtonStaysWithinReachBesideTheLanguageBar) {
    start();
    click_start();
    settle();
    const auto& button = course.at("/launcher/button_1");
    EXPECT_EQ(course.stage.hit_test(button.box().x + 5, button.box().y + 5), &button);
    const auto& esp = course.at("btn_esp");
    EXPECT_EQ(course.stage.hit_test(esp.box().x + 5, esp.box().y + 5), &esp);
}

// The two requests are the ones start() makes itself, so the count also shows that a failure leads
// to no retry.
TEST_F(LauncherTest, UpdateFailureGivesExactlyTheTwoTraceLines) {
    start();
    consent.answer_update_failure(3, "network down");
    settle();
    EXPECT_EQ(course.trace.lines, (Lines{"updateFailureHandler", "ERROR: [3] network down"}));
    EXPECT_TRUE(banner_calls().empty());
    EXPECT_EQ(consent.information->requests, 2);
    click_start();
    settle();
    EXPECT_TRUE(course.exists("/launcher/loader/root"));
}

// A consent status at the moment of deciding, and whether a banner must follow from it.
struct Decision {
    ConsentStatus status;
    bool banner;
};

// Joins the launcher fixture to a parameter, so each test below runs once for every row of the
// table on a fresh course.
class DecisionTable : public LauncherTest, public ::testing::WithParamInterface<Decision> {};

TEST_P(DecisionTable, UpdateWithoutFormDecidesByTheStatus) {
    consent.information->status = GetParam().status;
    start();
    consent.answer_update_success();
    settle();
    EXPECT_EQ(course.trace.lines, (Lines{"updateSuccessHandler"}));
    EXPECT_EQ(banner_calls(), GetParam().banner ? one_banner() : Lines{});
    for (const auto& line : log) EXPECT_NE(line, "consent load_form");
}

// The status begins as required so that the form is shown, and the row's status arrives only with
// the dismissal. A launcher that kept the earlier status would fail the obtained row, where
// required turns into obtained and a banner is due.
TEST_P(DecisionTable, FormDismissedDecidesByTheStatusThen) {
    consent.information->form_available = true;
    consent.information->status = ConsentStatus::required;
    start();
    consent.answer_update_success();
    settle();
    // Checking the last log line shows that the launcher made no further call and is waiting for
    // the next answer.
    EXPECT_EQ(log.back(), "consent load_form");
    consent.answer_form_loaded();
    settle();
    EXPECT_EQ(log.back(), "consent show_form");
    EXPECT_TRUE(banner_calls().empty());  // waits for the form to be closed
    consent.answer_form_dismissed(GetParam().status);
    settle();
    EXPECT_EQ(banner_calls(), GetParam().banner ? one_banner() : Lines{});
    EXPECT_EQ(course.trace.lines, (Lines{"updateSuccessHandler"}));
}

// Four statuses through two tests make eight cases; obtained and not_required lead to a banner,
// the other two do not.
INSTANTIATE_TEST_SUITE_P(Statuses, DecisionTable,
                         ::testing::Values(Decision{ConsentStatus::obtained, true},
                                           Decision{ConsentStatus::not_required, true},
                                           Decision{ConsentStatus::required, false},
                                           Decision{ConsentStatus::unknown, false}));

// An available form is loaded whatever the status, but shown only if consent is still needed. Here
// the loaded event itself leads to the banner.
TEST_F(LauncherTest, FormLoadedWithConsentObtainedShowsNoFormAndTheBannerAtOnce) {
    consent.information->form_available = true;
    consent.information->status = ConsentStatus::obtained;
    start();
    consent.answer_update_success();
    settle();
    consent.answer_form_loaded();
    settle();
    for (const auto& line : log) EXPECT_NE(line, "consent show_form");
    EXPECT_EQ(banner_calls(), one_banner());
}

// The log still ends at the form load, so the failure causes neither a retry nor any other service
// call.
TEST_F(LauncherTest, FormLoadFailureTracesNothingAndShowsNoBanner) {
    consent.information->form_available = true;
    start();
    consent.answer_update_success();
    settle();
    consent.answer_form_failed();
    settle();
    EXPECT_EQ(course.trace.lines, (Lines{"updateSuccessHandler"}));
    EXPECT_TRUE(banner_calls().empty());
    EXPECT_EQ(log.back(), "consent load_form");
}

// Both answers are queued before either is delivered. The expected fourteen lines are two complete
// runs, so the passes neither merge nor interleave.
TEST_F(LauncherTest, TwoUpdateAnswersGiveTwoPassesAndTwoBanners) {
    start();
    consent.answer_update_success();
    consent.answer_update_success();
    settle();
    EXPECT_EQ(course.trace.lines, (Lines{"updateSuccessHandler", "updateSuccessHandler"}));
    Lines both = one_banner(1);
    for (const auto& line : one_banner(2)) both.push_back(line);
    EXPECT_EQ(banner_calls(), both);
}

// The sizes count the listeners on each event. A second pass must not add its own, or one loaded
// event would be handled twice and one dismissal could give two banners.
TEST_F(LauncherTest, TwoUpdateAnswersLoadTheFormTwiceWithOneListenerEach) {
    consent.information->form_available = true;
    consent.information->status = ConsentStatus::required;
    start();
    consent.answer_update_success();
    consent.answer_update_success();
    settle();
    EXPECT_EQ(consent.form_loaded.size(), 1u);
    EXPECT_EQ(consent.form_failed.size(), 1u);
    consent.answer_form_loaded();
    settle();
    EXPECT_EQ(consent.dismissed.size(), 1u);
    consent.answer_form_dismissed(ConsentStatus::obtained);
    settle();
    EXPECT_EQ(banner_calls(), one_banner());  // one dismissed event, one decision
}

TEST_F(LauncherTest, BannerEventsWriteTheirTraceLines) {
    start();
    consent.answer_update_success();
    settle();
    // An ASSERT rather than an EXPECT, because the lines below index banners[0] and must not run
    // on an empty list.
    ASSERT_EQ(ads.banners.size(), 1u);
    course.trace.lines.clear();
    // Fired from the stage's queue, so the handlers run during delivery. Capturing by reference is
    // fine here because settle() delivers within this test.
    course.stage.post([&] { ads.banners[0]->error.fire(3); });
    course.stage.post([&] { ads.banners[0]->loaded.fire(); });
    settle();
    EXPECT_EQ(course.trace.lines, (Lines{"ERROR: 3", "Ad Received"}));
    EXPECT_EQ(banner_calls(), one_banner());  // nothing retried
}

// Removal and reset let go of both owners, so the answer arrives after the launcher is destroyed.
// Its handlers must neither run nor have kept it alive.
TEST_F(LauncherTest, AnswersAfterTheLauncherIsGoneReachNothing) {
    start();
    launcher->remove_from_parent();
    launcher.reset();
    consent.answer_update_success();
    settle();
    EXPECT_TRUE(course.trace.lines.empty());
    EXPECT_TRUE(banner_calls().empty());
}

}  // namespace

namespace {

// An error that a service raises while the launcher answers one of its events stays inside
// that answer: nothing reaches the platform's event queue, the start button works, and the
// next answer runs its handler in full as before.
TEST(LauncherRaising, ServiceRaisingInAConsentAnswerEndsOnlyThatPass) {
    // The text of the call at which a fake raises, with the form and status settings that steer a
    // pass to it. For instance, "consent show_form" is reached only with a form available and
    // consent still required.
    struct Case {
        const char* call;
        bool form_available;
        ConsentStatus status;
    };
    for (const Case c : {Case{"ads initialise", false, ConsentStatus::not_required},
                         {"ads create_banner", false, ConsentStatus::obtained},
                         {"consent load_form", true, ConsentStatus::required},
                         {"consent show_form", true, ConsentStatus::required}}) {
        SCOPED_TRACE(c.call);
        StartUpCourse fresh;
        std::ostringstream diagnostics;
        Log calls;
        FakeAdService fresh_ads{calls};
        FakeConsentService fresh_consent{calls, fresh.stage};
        platform::PackageLibrary fresh_packages{PIANO_SOURCE_PACKAGES_DIR, fresh.classes, diagnostics};
        fresh.context.packages = &fresh_packages;
        fresh.context.ads = &fresh_ads;
        fresh.context.consent = &fresh_consent;
        // Both fakes get the same text, though only one of them makes that call.
        fresh_ads.raise_at = fresh_consent.raise_at = c.call;
        fresh_consent.information->form_available = c.form_available;
        fresh_consent.information->status = c.status;
        auto started = std::make_shared<shell::Launcher>(fresh.context);
        started->set_name("launcher");
        fresh.stage.add_child(started);
        started->start();

        fresh_consent.answer_update_success();
        if (c.form_available) fresh_consent.answer_form_loaded();
        EXPECT_NO_THROW(fresh.stage.deliver_events());
        EXPECT_TRUE(fresh_ads.banners.empty());

        fresh.click("/launcher/button_1");
        fresh_packages.settle();
        EXPECT_TRUE(fresh.exists("/launcher/loader/root"));

        // Once the service answers again, the next pass runs in full.
        fresh_ads.raise_at = fresh_consent.raise_at = "";
        // With no form and consent obtained, a pass goes straight from the answer to the banner,
        // so one banner proves a full run.
        fresh_consent.information->form_available = false;
        fresh_consent.information->status = ConsentStatus::obtained;
        fresh_consent.answer_update_success();
        EXPECT_NO_THROW(fresh.stage.deliver_events());
        EXPECT_EQ(fresh_ads.banners.size(), 1u);
        // Locals are destroyed in reverse order, so fresh goes last. If its stage still held the
        // launcher, the launcher would outlive the fakes and packages its context points to.
        fresh.stage.remove_child(started.get());
    }
}

}  // namespace

namespace {

// On a platform that gives no settings, the launcher sets the service up with the built-in
// application identifier, the same one the section roots then use.
TEST_F(LauncherTest, WithoutSettingsSetsTheServiceUpWithTheBuiltInIdentifier) {
    // Cleared before start(), because the launcher is built from the context there and sets the
    // service up at once.
    course.context.settings = nullptr;
    start();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "ads set_up admob " + platform::Settings::defaults().app_id);
}

}  // namespace
