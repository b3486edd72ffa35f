// The monkey over the whole course, one run per simulator set-up. The number of events
// of each run comes from MONKEY_EVENTS (a short run by default, for the sanitizer build);
// MONKEY_SEED replaces every run's seed, to replay a failure.

#include <gtest/gtest.h>

#include <iostream>

#include "monkey_run.hpp"

namespace {

// Plays a seeded stream of random events against the course once per entry of a table of simulator
// set-ups. Each entry's function adjusts a fresh RunOptions, the environment may then replace the
// seed and the event count, and the run returns either a failure, reported with its seed and last
// events, or nothing. The counters of a run that held are printed, and once it is at least as long
// as this default they must also show that content was reached.
constexpr std::uint64_t default_events = 4000;

struct MonkeySetUp {
    const char* name;
    std::uint64_t seed;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*configure)(monkey::RunOptions&);
};

void set(platform::SimulatorOptions& o, const char* option, const char* value) {
    platform::set_simulator_option(o, option, value);
}

// The names end up in the test names, so they must differ from each other and keep to letters,
// digits and underscores.
const MonkeySetUp set_ups[] = {
    {"defaults", 1, [](monkey::RunOptions&) {}},
    {"second_seed", 20270101, [](monkey::RunOptions&) {}},
    {"adverts_off", 2, [](monkey::RunOptions& r) { set(r.simulator, "ads", "off"); }},
    {"adverts_unsupported", 3, [](monkey::RunOptions& r) { set(r.simulator, "ads", "unsupported"); }},
    {"interstitial_never", 4, [](monkey::RunOptions& r) { set(r.simulator, "interstitial", "never"); }},
    {"interstitial_late", 5, [](monkey::RunOptions& r) { set(r.simulator, "interstitial", "after:7"); }},
    {"services_repairable", 6, [](monkey::RunOptions& r) { set(r.simulator, "services", "repairable"); }},
    {"services_missing", 7, [](monkey::RunOptions& r) { set(r.simulator, "services", "missing"); }},
    {"consent_form", 8,
     [](monkey::RunOptions& r) {
         set(r.simulator, "consent", "required");
         set(r.simulator, "consent-form", "available");
         set(r.simulator, "consent-answers", "both");
     }},
    {"failures_everywhere", 9,
     [](monkey::RunOptions& r) {
         set(r.simulator, "consent-update", "fail:3:no network");
         set(r.simulator, "banner", "fail:2");
         set(r.simulator, "interstitial", "fail:3");
         set(r.simulator, "ads-throw", "the advertising service broke");
     }},
    {"loads_not_held", 10, [](monkey::RunOptions& r) { r.hold_loads = false; }},
};

// Test names and failure messages show a set-up by its name.
void PrintTo(const MonkeySetUp& setup, std::ostream* out) { *out << setup.name; }

class Monkey : public ::testing::TestWithParam<MonkeySetUp> {};

TEST_P(Monkey, KeepsEveryInvariant) {
    const MonkeySetUp& setup = GetParam();
    monkey::RunOptions options;
    options.name = setup.name;
    setup.configure(options);
    // Read after configure, so the seed comes from the environment or the table, whatever the
    // set-up's function did.
    options.seed = monkey::from_environment("MONKEY_SEED", setup.seed);
    const std::uint64_t events = monkey::from_environment("MONKEY_EVENTS", default_events);

    monkey::Run run(options);
    const auto failure = run.go(events);
    // A failure ends the test here, before the counters are printed; the report is only built in
    // that case.
    ASSERT_FALSE(failure) << setup.name << ": " << failure->report();

    const auto& c = run.counts();
    std::cout << "[ monkey   ] " << setup.name << " seed " << options.seed << ": " << events << " events, "
              << c.clicks << " clicks, " << c.ticks << " ticks, " << c.releases << " releases, " << c.dismissals
              << " dismissals; checks with a drill " << c.events_with_drill << " (won " << c.events_with_won_drill
              << ", best score " << c.best_drill_score << "), with a package on view " << c.events_with_package << "; section frames seen 0x" << std::hex
              << c.section_frames << std::dec << "\n";
    // A run that never got past the launcher would prove nothing.
    if (events >= default_events) {
        // A shorter run, say MONKEY_EVENTS=500, skips both checks, since it may end before a
        // package opens.
        EXPECT_GT(c.events_with_package, 0u) << setup.name;
        // Bit f stands for frame f, so frame 10 is 0x400 in the printed mask; 0x402 would mean
        // frames 1 and 10.
        EXPECT_NE(c.section_frames & (1u << 10), 0u) << setup.name << ": no content was ever shown";
    }
}

INSTANTIATE_TEST_SUITE_P(SimulatorSetUps, Monkey, ::testing::ValuesIn(set_ups),
                         [](const ::testing::TestParamInfo<MonkeySetUp>& info) { return std::string(info.param.name); });

}  // namespace
