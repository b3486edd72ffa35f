/*
 * Starts the launcher against simulated advert and consent services and checks which lines reach
 * the trace and how many banners show. Each case is a list of option names and values;
 * `SimulatedStartUp` makes a simulator from them, puts its services in the course's context and
 * starts the launcher. Answers are delivered by `settle()`, so a test calls that before it looks
 * at the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/package_loader.hpp"
#include "platform/service_simulator.hpp"
#include "shell/launcher.hpp"
#include "start_up_course.hpp"

namespace {

using Lines = std::vector<std::string>;
using Options = std::vector<std::pair<const char*, const char*>>;

// The launcher started against the platform's simulated services, set up by the same
// option names and values as the headless driver's command line.
struct SimulatedStartUp {
    start_up_test::StartUpCourse course;
    std::ostringstream diagnostics;
    // Built from `course.classes` and `diagnostics`, so it has to stay declared after both.
    platform::PackageLibrary packages{PIANO_SOURCE_PACKAGES_DIR, course.classes, diagnostics};
    std::unique_ptr<platform::ServiceSimulator> simulator;
    std::shared_ptr<shell::Launcher> launcher;

    explicit SimulatedStartUp(const Options& options) {
        platform::SimulatorOptions o;
        for (const auto& [name, value] : options) platform::set_simulator_option(o, name, value);
        simulator = std::make_unique<platform::ServiceSimulator>(course.stage, o);
        // The launcher is made from this context, so the services go in first.
        course.context.packages = &packages;
        course.context.ads = simulator->ads();
        course.context.consent = simulator->consent();
        launcher = std::make_shared<shell::Launcher>(course.context);
        launcher->set_name("launcher");
        course.stage.add_child(launcher);
        launcher->start();
    }
    void settle() {
        packages.settle();
        course.stage.deliver_events();
    }
    std::size_t banners_shown() const {
        std::size_t n = 0;
        // Counts banners on show, not adverts received: in the `banner_fails` row the trace ends
        // in `ERROR: 3` and the count is still 1.
        for (const auto& b : simulator->banners()) n += b.shown ? 1 : 0;
        return n;
    }
};

struct Road {
    const char* what;
    Options options;
    Lines trace;
    std::size_t banners;
};

class ConsentRoads : public ::testing::TestWithParam<Road> {};

TEST_P(ConsentRoads, TraceAndBannersAfterEveryAnswer) {
    const Road& road = GetParam();
    SimulatedStartUp run(road.options);
    // The start button works whatever the consent step is doing.
    run.course.click("/launcher/button_1");
    run.settle();
    EXPECT_TRUE(run.course.exists("/launcher/loader/root"));
    // The whole list is compared, so an extra, missing or reordered line fails too.
    EXPECT_EQ(run.course.trace.lines, road.trace);
    EXPECT_EQ(run.banners_shown(), road.banners);
}

// In `both_answers` each of the two answers leads to a banner of its own, hence 2. In
// `update_failure` only the first two colons separate fields: 7 is the code and the rest,
// `offline: try later`, is the message. The `what` strings become test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Launcher, ConsentRoads,
    ::testing::Values(
        Road{"not_required", {}, {"updateSuccessHandler", "Ad Received"}, 1},
        Road{"obtained", {{"consent", "obtained"}}, {"updateSuccessHandler", "Ad Received"}, 1},
        Road{"unknown", {{"consent", "unknown"}}, {"updateSuccessHandler"}, 0},
        Road{"both_answers", {{"consent-answers", "both"}},
             {"updateSuccessHandler", "updateSuccessHandler", "Ad Received", "Ad Received"}, 2},
        Road{"update_failure", {{"consent-update", "fail:7:offline: try later"}},
             {"updateFailureHandler", "ERROR: [7] offline: try later"}, 0},
        Road{"form_fails", {{"consent-form", "fails"}}, {"updateSuccessHandler"}, 0},
        Road{"form_obtained", {{"consent-form", "available"}, {"consent", "obtained"}},
             {"updateSuccessHandler", "Ad Received"}, 1},
        Road{"banner_fails", {{"banner", "fail:3"}}, {"updateSuccessHandler", "ERROR: 3"}, 1},
        Road{"no_adverts", {{"ads", "off"}}, {}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ConsentForm, RequiredConsentWaitsForTheFormToBeClosed) {
    for (const auto& [after, banners] : {std::pair{"obtained", 1u}, std::pair{"required", 0u}}) {
        SimulatedStartUp run({{"consent", "required"}, {"consent-form", "available"}, {"consent-after-form", after}});
        run.settle();
        EXPECT_TRUE(run.simulator->consent_form_shown()) << after;
        EXPECT_EQ(run.banners_shown(), 0u) << after;
        // Closing the form gives the consent the value in `after`, which the next `settle()`
        // brings to the launcher: `obtained` leads to one banner, `required` to none.
        EXPECT_TRUE(run.simulator->dismiss());
        run.settle();
        EXPECT_EQ(run.banners_shown(), banners) << after;
    }
}

}  // namespace
