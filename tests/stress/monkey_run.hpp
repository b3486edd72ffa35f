#pragma once
// The monkey: the whole course, driven through the platform by a seeded stream of random
// events (clicks on the interactive objects on view, runs of ticks, dismissals of what the
// platform shows, releases of held package loads in any order), with the course's
// invariants checked after every event.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/course_services.hpp"
#include "platform/browser.hpp"
#include "platform/debug_trace.hpp"
#include "platform/display_object.hpp"
#include "platform/service_simulator.hpp"
#include "platform/stage.hpp"
#include "platform/sound_mixer.hpp"
#include "support/recorded_course.hpp"

namespace monkey {

// The lines the course writes on the debug trace, given what the simulator answers.
class TraceVocabulary {
public:
    explicit TraceVocabulary(const platform::SimulatorOptions& options);
    bool allows(std::string_view line) const;

private:
    std::vector<std::string> exact_;
};

// What a check saw on the tree, so a run can tell how far it got.
struct Seen {
    std::uint32_t section_frames = 0;  // bit f: a section root stood on frame f
    int drills = 0, won_drills = 0, packages_on_view = 0;
    double best_score = 0;
};

// What is wrong with the course's state right now, or nothing. Looks at every section
// root, content slot and note drill on the tree, and at what lies over a section page.
std::optional<std::string> broken_invariant(const platform::Stage& stage, Seen* seen = nullptr);

struct RunOptions {
    std::string name = "default";
    std::uint64_t seed = 1;
    platform::SimulatorOptions simulator;
    bool hold_loads = true;  // loads wait until the monkey releases them, in a drawn order
};

struct Failure {
    std::uint64_t seed = 0;
    std::uint64_t event = 0;  // 1-based number of the event after which the check failed
    std::string what;
    std::vector<std::string> recent;  // the last events, oldest first
    std::string report() const;
};

struct Counts {
    std::uint64_t clicks = 0, ticks = 0, dismissals = 0, releases = 0, deliveries = 0;
    // How many checks found a drill, a won drill, a package on view; the section frames seen.
    std::uint64_t events_with_drill = 0, events_with_won_drill = 0, events_with_package = 0;
    std::uint32_t section_frames = 0;
    double best_drill_score = 0;
};

class Run {
public:
    explicit Run(RunOptions options);
    ~Run();

    // Delivers up to `events` events; stops at the first broken invariant.
    std::optional<Failure> go(std::uint64_t events);

    app::CourseServices& course() noexcept { return course_.services(); }
    const Counts& counts() const noexcept { return counts_; }

private:
    void one_event();
    void between_events();
    void click_something();
    void tick_run();
    void drill_streak();
    void one_tick();
    void release_some_load();
    std::optional<std::string> check();
    void collect_clickable(platform::DisplayObject& object);
    static platform::ObjectPtr right_key(const platform::DisplayObject& drill);
    std::size_t draw(std::size_t n);  // uniform in [0, n)
    double draw_unit();
    void note(std::string event);

    RunOptions options_;
    std::mt19937_64 engine_;
    test_support::RecordedCourse course_;
    TraceVocabulary vocabulary_;
    std::vector<platform::ObjectPtr> clickable_;
    std::vector<platform::ObjectPtr> buttons_;
    std::vector<platform::ObjectPtr> drills_;
    std::vector<std::string> recent_;
    std::size_t recent_next_ = 0;
    std::uint64_t event_ = 0;
    Counts counts_;
    std::optional<std::string> tick_failure_;
};

// A number from the environment, or the fallback when it is unset or not a number.
std::uint64_t from_environment(const char* name, std::uint64_t fallback);

}  // namespace monkey
