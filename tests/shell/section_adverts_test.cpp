/*
 * Checks the advert set-up a section root runs at its first frame: the platform-services check,
 * the identifier requests, a banner built inside a guarded block, and an interstitial. The set-up
 * runs while the root is put on stage and again when it comes back to frame 1, so a test prepares
 * the fakes first, then makes the root, clicks through its pages and reads the trace, the call log
 * and the frame number. Failing or absent adverts may cost adverts but not navigation. The last
 * tests also use the platform's simulator, whose events wait until the stage delivers them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/service_simulator.hpp"
#include "section_fixture.hpp"
#include "shell/content_slot.hpp"
#include "shell/section_root.hpp"
#include "shell/shell_classes.hpp"

namespace {

using section_test::Course;
using shell::SectionRoot;
using Lines = std::vector<std::string>;

// Trace lines are compared as whole strings, so the run of spaces is part of the expected text.
const std::string supported_true = "Adverts Supported:       true";
const std::string version_line = "Adverts Version:         7.1";

struct AdvertsTest : ::testing::Test {
    Course course;
    // The classes are registered before a root is put on stage; tests that build a Course of their
    // own repeat this step.
    void SetUp() override {
        shell::register_section_classes(course.classes);
        course.folder.write("lecciones/blues1");  // slot 16: quiet return
        course.folder.write("lecciones/blues3");  // slot 18: interstitial show point
    }
    // The set-up has already run when this returns, so whatever should change its outcome, such as
    // a service code or a text to throw, has to be set before the call.
    std::shared_ptr<SectionRoot> lessons() { return course.put_on_stage<SectionRoot>("CLIPLECC0ESP_21"); }
};

TEST_F(AdvertsTest, SetUpRunsItsStepsInOrder) {
    auto root = lessons();
    EXPECT_EQ(course.trace.lines, (Lines{"Google Play Services are Available", supported_true, version_line}));
    // The banner is shown twice in one set-up: once at the end of the guarded block and once by
    // the step after it. The second show is the one that remains when the block fails.
    EXPECT_EQ(course.ads.log,
              (Lines{"request id", "request id with callback", "set up app-id", "initialise", "create banner 1",
                     "banner 1 adaptive size", "banner 1 unit banner-unit", "banner 1 placed centre top",
                     "banner 1 load", "banner 1 show", "banner 1 show", "create interstitial 1",
                     "interstitial 1 unit interstitial-unit", "interstitial 1 load"}));
    EXPECT_EQ(root->adverts().account_id(), "app-id");
    EXPECT_EQ(root->adverts().services_result(), 0);
    const auto& banner = *course.ads.banners[0];
    // One listener on each event shows that a single set-up arms each of them exactly once.
    EXPECT_EQ(banner.opened.armed.size(), 1u);
    EXPECT_EQ(banner.closed.armed.size(), 1u);
    const auto& interstitial = *course.ads.interstitials[0];
    EXPECT_EQ(interstitial.loaded_event.armed.size(), 1u);
    EXPECT_EQ(interstitial.error.armed.size(), 1u);
    EXPECT_EQ(interstitial.shown.armed.size(), 1u);
    EXPECT_EQ(interstitial.dismissed.armed.size(), 1u);
    EXPECT_EQ(course.ads.id_listeners.armed.size(), 1u);
    EXPECT_EQ(root->current_frame(), 1);
}

TEST_F(AdvertsTest, ServicesCheckOutcomes) {
    struct Case {
        int code;
        Lines first_lines;
        std::size_t dialogs;
    };
    // Code 0 traces a line, code 2 opens a dialog and traces nothing of its own, and code 1 traces
    // a line without a dialog. The set-up goes on in all three.
    for (const Case& c : {Case{0, {"Google Play Services are Available"}, 0},
                          Case{2, {}, 1},
                          Case{1, {"Google Play Services aren't available on this device"}, 0}}) {
        // One Course serves all the cases, so the records of the previous root are wiped and the
        // new code is set before the next root runs its set-up.
        course.trace.lines.clear();
        course.services.dialogs.clear();
        course.services.code = c.code;
        course.ads.log.clear();
        auto root = lessons();
        Lines expected = c.first_lines;
        expected.push_back(supported_true);
        expected.push_back(version_line);
        EXPECT_EQ(course.trace.lines, expected) << c.code;
        EXPECT_EQ(course.services.dialogs.size(), c.dialogs) << c.code;
        EXPECT_EQ(root->adverts().services_result(), c.code);
        EXPECT_EQ(course.ads.count("set up app-id"), 1) << "the set-up goes on";
        // Takes the root off before the next case puts another of the same name on stage.
        course.stage.remove_child(root.get());
    }
}

TEST_F(AdvertsTest, RepairableErrorShowsTheDialogAtEverySetUpOfEachRoot) {
    course.services.code = 2;
    auto lessons_root = lessons();
    auto notes_root = course.put_on_stage<SectionRoot>("CLIPNOTASESP_4");
    EXPECT_EQ(course.services.dialogs, (std::vector<int>{2, 2}));
    // Opening a page and going back returns each root to frame 1, which runs its set-up again: two
    // dialogs from the first set-ups plus one more per root make four.
    course.click("CLIPLECC0ESP_21/btn_funk");
    course.click("CLIPLECC0ESP_21/btn_regresar");
    course.click("CLIPNOTASESP_4/btn_notas");
    course.click("CLIPNOTASESP_4/btn_regresar");
    EXPECT_EQ(course.services.dialogs, (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(AdvertsTest, UnsupportedAdvertsStillGiveAWorkingRoot) {
    // Each turn switches off one condition and leaves the other on: first the support flag is
    // false with admob present, then support is true with admob absent. Either one alone is enough
    // to skip the banner, the app-id set-up and the initialising.
    for (bool no_admob : {false, true}) {
        Course fresh;
        shell::register_section_classes(fresh.classes);
        fresh.folder.write("lecciones/blues3");
        fresh.ads.is_supported = no_admob;
        fresh.ads.admob = !no_admob;
        auto root = fresh.put_on_stage<SectionRoot>("CLIPLECC0ESP_21");
        // Index 0 holds the line of the services check, so the advert lines start at index 1. Both
        // are traced even when the set-up then goes no further.
        EXPECT_EQ(fresh.trace.lines[1], no_admob ? supported_true : "Adverts Supported:       false");
        EXPECT_EQ(fresh.trace.lines[2], version_line);
        EXPECT_TRUE(fresh.ads.banners.empty());
        EXPECT_EQ(fresh.ads.count("set up app-id"), 0);
        EXPECT_EQ(fresh.ads.count("initialise"), 0);
        EXPECT_EQ(root->current_frame(), 1);
        EXPECT_FALSE(root->playing());
        // The whole walk goes from frame 1 to the page, then to 10 when content is shown, 16 when
        // it is closed and 20 on the way back. Frames 10 and 16 have advert steps of their own,
        // which must cope with nothing having been set up.
        fresh.click("CLIPLECC0ESP_21/btn_funk");
        fresh.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_funk_jalar");
        EXPECT_EQ(root->current_frame(), 10);
        fresh.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_remove_child");
        EXPECT_EQ(root->current_frame(), 16);
        fresh.click("CLIPLECC0ESP_21/btn_regresar");
        EXPECT_EQ(root->current_frame(), 20);
    }
}

TEST_F(AdvertsTest, NoAdvertisingServiceAtAllStillGivesAWorkingRoot) {
    Course bare(false);
    shell::register_section_classes(bare.classes);
    auto root = bare.put_on_stage<SectionRoot>("CLIPLECC0ESP_21");
    // Without an advertising service neither the supported line nor the version line appears; the
    // services check does not depend on it and still traces.
    EXPECT_EQ(bare.trace.lines, (Lines{"Google Play Services are Available"}));
    bare.click("CLIPLECC0ESP_21/btn_funk");
    bare.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_funk_jalar");
    bare.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_remove_child");
    bare.click("CLIPLECC0ESP_21/btn_regresar");
    EXPECT_EQ(root->current_frame(), 20);
}

TEST_F(AdvertsTest, ErrorInTheGuardedBlockIsTracedAndTheSetUpGoesOn) {
    auto root = lessons();
    // The throw is set only after the first set-up has succeeded, so a banner is already held when
    // the second one fails. Clearing the log and the trace makes the checks below cover the second
    // set-up alone.
    course.ads.throw_text = "the network is down";
    course.ads.log.clear();
    course.trace.lines.clear();
    course.click("CLIPLECC0ESP_21/btn_funk");
    course.click("CLIPLECC0ESP_21/btn_regresar");  // a second set-up, which fails inside the block
    EXPECT_EQ(course.trace.lines,
              (Lines{"Google Play Services are Available", supported_true, version_line, "the network is down"}));
    // Step 7 uses the banner held from the first set-up; step 8 still creates an interstitial.
    EXPECT_EQ(course.ads.banners.size(), 1u);
    // The failed block made no new banner and did not reach its own show, so the single show
    // counted is that of the step after the block, on the old banner.
    EXPECT_EQ(course.ads.count("banner 1 show"), 1);
    EXPECT_EQ(course.ads.interstitials.size(), 2u);
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_TRUE(course.exists("CLIPLECC0ESP_21/btn_funk"));
}

TEST_F(AdvertsTest, ErrorAtTheFirstSetUpLeavesNoBannerAndTheRootWorks) {
    course.ads.throw_text = "boom";
    auto root = lessons();
    // The thrown text is the last line traced, and the interstitial step after the block still
    // runs without tracing anything.
    EXPECT_EQ(course.trace.lines.back(), "boom");
    EXPECT_TRUE(course.ads.banners.empty());
    EXPECT_EQ(course.ads.interstitials.size(), 1u);
    course.click("CLIPLECC0ESP_21/btn_funk");
    EXPECT_EQ(root->current_frame(), 5);
}

TEST_F(AdvertsTest, NoInterstitialGivenLeavesFramesTenAndSixteenWorking) {
    // The root then holds no interstitial, so the load at frame 10 and the show at frame 16 have
    // nothing to act on and must be passed over.
    course.ads.gives_interstitials = false;
    auto root = lessons();
    course.click("CLIPLECC0ESP_21/btn_funk");
    course.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_funk_jalar");
    course.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_remove_child");
    EXPECT_EQ(root->current_frame(), 16);
    course.click("CLIPLECC0ESP_21/btn_regresar");
    EXPECT_EQ(root->current_frame(), 20);
}

TEST_F(AdvertsTest, InterstitialListenersTraceTheirLines) {
    auto root = lessons();
    course.trace.lines.clear();
    auto& interstitial = *course.ads.interstitials[0];
    // All six events are fired but only three lines are expected: the loaded event and the
    // banner's opened and closed events leave no trace. The error code follows its word without a
    // space, so 3 gives "Error3".
    interstitial.error.fire(3);
    interstitial.loaded_event.fire();
    interstitial.shown.fire();
    interstitial.dismissed.fire();
    course.ads.banners[0]->opened.fire();
    course.ads.banners[0]->closed.fire();
    EXPECT_EQ(course.trace.lines, (Lines{"Error3", "interstitial shown", "interstitial dismissed"}));
}

TEST_F(AdvertsTest, SecondSetUpHoldsANewBannerAndInterstitialAndKeepsTheOld) {
    auto root = lessons();
    course.click("CLIPLECC0ESP_21/btn_funk");
    course.click("CLIPLECC0ESP_21/btn_regresar");
    ASSERT_EQ(course.ads.banners.size(), 2u);
    ASSERT_EQ(course.ads.interstitials.size(), 2u);
    // The root points at the newest pair, while the fake service keeps the earlier ones alive,
    // which lets the test look at both.
    EXPECT_EQ(root->adverts().banner_held(), course.ads.banners[1].get());
    EXPECT_EQ(root->adverts().interstitial_held(), course.ads.interstitials[1].get());
    EXPECT_EQ(course.ads.banners[0]->opened.armed.size(), 1u);  // the old one keeps its listeners
    EXPECT_EQ(course.ads.id_listeners.armed.size(), 1u);        // armed again: no change
    // The requests are repeated at each set-up, unlike the listener, which stays armed once for
    // the same root.
    EXPECT_EQ(course.ads.count("request id"), 2);
    EXPECT_EQ(course.ads.count("request id with callback"), 2);
    // Content shown asks the new interstitial only.
    course.click("CLIPLECC0ESP_21/btn_funk");
    course.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_funk_jalar");
    // The old interstitial was loaded only by its own set-up, giving 1; the new one was loaded by
    // the second set-up and again at frame 10, giving 2.
    EXPECT_EQ(course.ads.interstitials[0]->loads, 1);
    EXPECT_EQ(course.ads.interstitials[1]->loads, 2);
}

TEST_F(AdvertsTest, BothRootsTraceEveryIdentifierEvent) {
    auto lessons_root = lessons();
    auto notes_root = course.put_on_stage<SectionRoot>("CLIPNOTASESP_4");
    course.trace.lines.clear();
    // The shared listener list reaches both roots, and each traces the identifier and then the
    // flag, which makes four lines.
    course.ads.id_listeners.fire(platform::AdvertisingId{"abc-123", true});
    EXPECT_EQ(course.trace.lines, (Lines{"abc-123", "true", "abc-123", "true"}));
    course.trace.lines.clear();
    // A callback belongs to the request that passed it, so the first one reaches only the lessons
    // root and gives two lines.
    course.ads.id_callbacks[0](platform::AdvertisingId{"abc-123", false});
    EXPECT_EQ(course.trace.lines, (Lines{"abc-123", "false"}));
    // A root that is gone hears nothing.
    course.stage.remove_child(notes_root.get());
    // Leaving the stage is not enough to destroy the root while this pointer still owns it, so the
    // pointer is dropped before the event is fired.
    notes_root.reset();
    course.trace.lines.clear();
    course.ads.id_listeners.fire(platform::AdvertisingId{"abc-123", false});
    EXPECT_EQ(course.trace.lines, (Lines{"abc-123", "false"}));
}

// The same steps against the platform's simulated services, events delivered as they come.
TEST(AdvertsOnTheSimulator, TracesOfASetUpAnInterstitialShownAndDismissed) {
    Course course;
    shell::register_section_classes(course.classes);
    course.folder.write("lecciones/blues3");
    platform::SimulatorOptions options;
    options.ad_id = {"1234-abcd", false};
    platform::ServiceSimulator simulator(course.stage, options);
    // The context must point at the simulated services before the root is made, because the set-up
    // reads them as the root goes on stage.
    course.context->ads = simulator.ads();
    course.context->services_check = &simulator.services_check();

    auto root = course.put_on_stage<SectionRoot>("CLIPLECC0ESP_21");
    course.stage.deliver_events();
    // The identifier and its flag appear twice because one root hears them by two ways, its armed
    // listener and the callback of its request.
    EXPECT_EQ(course.trace.lines,
              (Lines{"Google Play Services are Available", "Adverts Supported:       true",
                     "Adverts Version:         1.0.0-simulated", "1234-abcd", "false", "1234-abcd", "false"}));
    course.trace.lines.clear();
    course.click("CLIPLECC0ESP_21/btn_funk");
    course.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_funk_jalar");
    course.settle();
    course.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_remove_child");
    course.stage.deliver_events();
    EXPECT_EQ(root->current_frame(), 16);
    EXPECT_EQ(course.trace.lines, (Lines{"interstitial shown"}));
    // A true result means there was an interstitial on screen to dismiss. The trace line for it
    // comes only with the next delivery, and the root stays at frame 16 throughout.
    EXPECT_TRUE(simulator.dismiss());
    course.stage.deliver_events();
    EXPECT_EQ(course.trace.lines, (Lines{"interstitial shown", "interstitial dismissed"}));
    EXPECT_EQ(root->current_frame(), 16);
}

TEST(AdvertsOnTheSimulator, FailingInterstitialTracesErrorWithItsCode) {
    Course course;
    shell::register_section_classes(course.classes);
    platform::SimulatorOptions options;
    platform::set_simulator_option(options, "interstitial", "fail:3");
    platform::ServiceSimulator simulator(course.stage, options);
    course.context->ads = simulator.ads();
    auto root = course.put_on_stage<SectionRoot>("CLIPLECC0ESP_21");
    // Clearing after the set-up but before the delivery leaves only what the delivered events
    // trace.
    course.trace.lines.clear();
    course.stage.deliver_events();
    int errors = 0;
    // Counts matching lines instead of comparing the whole trace, since other events can arrive in
    // the same delivery. Each comparison adds 0 or 1.
    for (const auto& line : course.trace.lines) errors += line == "Error3";
    EXPECT_EQ(errors, 1);
}

}  // namespace

namespace {

// Three roots live one after another under the same name. A listener left behind by an earlier
// root would double the lines, and one mistaken for the new root's would keep it from being armed
// and leave none.
TEST_F(AdvertsTest, ARootMadeAgainOnALaterVisitHearsTheIdentifierItself) {
    for (int visit = 0; visit < 3; ++visit) {
        auto root = lessons();
        course.trace.lines.clear();
        course.ads.id_listeners.fire(platform::AdvertisingId{"id", false});
        EXPECT_EQ(course.trace.lines, (Lines{"id", "false"})) << visit;
        course.stage.remove_child(root.get());
    }
}

}  // namespace

namespace {

// A service that raises an error outside the guarded block of the set-up, or at frame 10 or
// 16, ends only the advert step it raised in: its text is traced and the root's own steps go
// on, so the root still rests at its cover with its section button armed and walks its
// page frames as always.
TEST(AdvertsRaising, AnErrorOutsideTheGuardedBlockEndsOnlyItsStep) {
    struct Case {
        const char* operation;  // "services check" raises in the platform-services check
        // Whether the root holds an interstitial after the set-up. Only a failing creation leaves
        // none; one whose load raises is still held, so it must be stored before it is loaded.
        bool interstitial_held;
    };
    // The first element names Case so that the list's type can be deduced; the bare braces after
    // it are then converted to that type.
    for (const Case c : {Case{"services check", true}, {"arm id listener", true}, {"request id", true},
                         {"request id with callback", true}, {"banner show", true}, {"create interstitial", false},
                         {"interstitial load", true}, {"interstitial loaded", true}, {"interstitial show", true}}) {
        SCOPED_TRACE(c.operation);
        Course course;
        shell::register_section_classes(course.classes);
        course.folder.write("lecciones/blues3");  // slot 18: interstitial show point
        const std::string operation = c.operation;
        // The services check is a separate fake with a switch of its own, while the advert fake
        // raises at the operation whose name it is given.
        if (operation == "services check")
            course.services.raises = true;
        else
            course.ads.raise_at = operation;
        auto root = course.put_on_stage<SectionRoot>("CLIPLECC0ESP_21");
        ASSERT_TRUE(root);
        EXPECT_EQ(root->current_frame(), 1);
        EXPECT_FALSE(root->playing());
        auto* section_button = course.find("CLIPLECC0ESP_21/btn_funk");
        ASSERT_TRUE(section_button);
        // Checks that the set-up did not stop the root from arming its button, beyond the button
        // merely being there.
        EXPECT_TRUE(section_button->is_armed("section_root.section_button_to_page"));
        EXPECT_EQ(root->adverts().interstitial_held() != nullptr, c.interstitial_held);

        course.click("CLIPLECC0ESP_21/btn_funk");
        course.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_funk_jalar");
        EXPECT_EQ(root->current_frame(), 10);
        // Marks the newest interstitial as loaded so that frame 16 gets as far as showing it. The
        // list is empty when creation itself raised.
        if (!course.ads.interstitials.empty()) course.ads.interstitials.back()->arrive();
        course.click("CLIPLECC0ESP_21/CLIPLECC18_39/btn_remove_child");
        EXPECT_EQ(root->current_frame(), 16);
        auto* back = course.find("CLIPLECC0ESP_21/btn_regresar");
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->is_armed("section_root.back_button_from_show_point"));
        course.click("CLIPLECC0ESP_21/btn_regresar");
        EXPECT_EQ(root->current_frame(), 20);

        int traced = 0;
        for (const auto& line : course.trace.lines) traced += line == operation + " failed";
        // At least one line, not exactly one, because an operation can be reached more than once
        // in the walk: the interstitial is loaded at the set-up and again at frame 10.
        EXPECT_GE(traced, 1);
    }
}

}  // namespace
