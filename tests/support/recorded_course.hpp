#pragma once
// The whole course on the simulated services, as the tests, benchmarks and stress runs
// use it: package files from the source tree, a seeded random, and recording doubles for
// the trace, the mixer and the browser (so nothing plays, prints or opens a browser).

#include <cstdint>
#include <memory>

#include "app/course_services.hpp"

#ifndef PIANO_SOURCE_PACKAGES_DIR
#error "PIANO_SOURCE_PACKAGES_DIR names the source tree's packages folder"
#endif

namespace test_support {

// Service parts with the recording doubles, and where those doubles are (they belong to
// the parts, and then to the course made from them).
struct RecordedParts {
    app::ServiceParts parts;
    platform::ListTrace* trace = nullptr;
    platform::RecordingMixer* mixer = nullptr;
    platform::RecordingBrowser* browser = nullptr;
};

inline RecordedParts recorded_parts(std::uint64_t seed = 1, platform::SimulatorOptions simulator = {}) {
    RecordedParts recorded;
    auto trace = std::make_unique<platform::ListTrace>();
    auto mixer = std::make_unique<platform::RecordingMixer>();
    auto browser = std::make_unique<platform::RecordingBrowser>();
    recorded.trace = trace.get();
    recorded.mixer = mixer.get();
    recorded.browser = browser.get();
    recorded.parts.packages_dir = PIANO_SOURCE_PACKAGES_DIR;
    recorded.parts.simulator = std::move(simulator);
    recorded.parts.seed = seed;
    recorded.parts.trace = std::move(trace);
    recorded.parts.mixer = std::move(mixer);
    recorded.parts.browser = std::move(browser);
    return recorded;
}

// The course made from recorded parts, with its doubles at hand.
class RecordedCourse {
public:
    explicit RecordedCourse(std::uint64_t seed = 1, platform::SimulatorOptions simulator = {})
        : RecordedCourse(recorded_parts(seed, std::move(simulator))) {}

    app::CourseServices& services() noexcept { return *services_; }
    platform::ListTrace& trace() noexcept { return *trace_; }
    platform::RecordingMixer& mixer() noexcept { return *mixer_; }
    platform::RecordingBrowser& browser() noexcept { return *browser_; }

    // Drops what the doubles recorded (that is not the course's memory).
    void forget_records() {
        trace_->lines.clear();
        mixer_->take();
        browser_->opened.clear();
    }

private:
    explicit RecordedCourse(RecordedParts recorded)
        : trace_(recorded.trace), mixer_(recorded.mixer), browser_(recorded.browser),
          services_(std::make_unique<app::CourseServices>(std::move(recorded.parts))) {}

    platform::ListTrace* trace_;
    platform::RecordingMixer* mixer_;
    platform::RecordingBrowser* browser_;
    std::unique_ptr<app::CourseServices> services_;
};

}  // namespace test_support
