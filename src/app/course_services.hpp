#pragma once
// Everything a front-end runs the course with: the stage, the class registry, the package
// library, the simulated platform services, the settings and the context that carries them.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "course/language_table.hpp"
#include "platform/browser.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/result.hpp"
#include "platform/service_simulator.hpp"
#include "platform/settings.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace app {

struct ServiceParts {
    std::filesystem::path packages_dir;
    platform::Settings settings = platform::Settings::defaults();
    platform::SimulatorOptions simulator;
    std::optional<std::uint64_t> seed;  // none: a fresh seed
    std::unique_ptr<platform::SoundMixer> mixer;
    std::unique_ptr<platform::DebugTrace> trace;
    std::unique_ptr<platform::Browser> browser;
};

class CourseServices {
public:
    // Registers the course's classes; the course itself is started by start().
    explicit CourseServices(ServiceParts parts);
    ~CourseServices();
    CourseServices(const CourseServices&) = delete;
    CourseServices& operator=(const CourseServices&) = delete;

    // Starts the course: the launcher on the stage. False when the course has no launcher.
    bool start();

    // What a front-end does between events: installs the finished loads, then delivers
    // the pending service events (and those they post), in order.
    void between_events();
    // Call after each stage tick: the simulated services count ticks (loads that answer
    // after N ticks).
    void ticked();
    // The headless driver's frame: tick the stage and the simulator, wait for the reads in
    // progress and install them, then deliver the pending service events.
    void frame();
    // Waits for every read in progress, installs it and delivers every pending event,
    // until nothing is left.
    void settle();
    // A click delivered by a front-end that takes its target by name (the headless driver).
    void click(platform::DisplayObject& target);

    // The language of the screen on view: that of the language screen the main root shows,
    // or, on the picker and the launcher's own screen, the one last on view (Spanish at the
    // start). The launcher's words and the simulated services' follow it; every step above
    // (and the window's between events) looks at it again.
    course::Language screen_language() const noexcept { return screen_language_; }

    platform::Stage& stage() noexcept { return stage_; }
    platform::Context& context() noexcept { return context_; }
    platform::ServiceSimulator& simulator() noexcept { return simulator_; }
    platform::PackageLibrary& packages() noexcept { return packages_; }
    platform::SoundMixer& mixer() noexcept { return *mixer_; }
    const platform::Settings& settings() const noexcept { return settings_; }

private:
    platform::Stage stage_;
    platform::ClassRegistry classes_;
    platform::Settings settings_;
    std::unique_ptr<platform::SoundMixer> mixer_;
    std::unique_ptr<platform::DebugTrace> trace_;
    std::unique_ptr<platform::Random> random_;
    std::unique_ptr<platform::Browser> browser_;
    platform::ServiceSimulator simulator_;
    platform::PackageLibrary packages_;
    platform::Context context_;
    std::shared_ptr<platform::Clip> launcher_;
    course::Language screen_language_ = course::Language::spanish;

    void follow_screen_language();
};

// The packages dir: the one given, else packages/ next to the program, else where an
// installation puts them (../share/piano-course/packages from the program), else the
// source tree's packages dir.
std::filesystem::path find_packages_dir(const std::optional<std::filesystem::path>& given);

// The settings: from the file given, else from the default file when it exists, else the
// built-in defaults; or why the file cannot be used.
platform::Result<platform::Settings> find_settings(const std::optional<std::filesystem::path>& given);

}  // namespace app
