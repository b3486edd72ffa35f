/*
 * Owns the services the course runs on, wires them into one context and drives them for a
 * front-end. A front-end calls start() once, then either frame() for each headless step or
 * between_events() and ticked() around its own stage ticks. Loads are installed before events are
 * delivered, and the screen language is looked at last, when the stage has settled.
 */
#include "app/course_services.hpp"

#include <iostream>
#include <random>
#include <system_error>

#include "app/course.hpp"
#include "app/settings_file.hpp"
#include "shell/launcher.hpp"

#ifndef PIANO_SOURCE_PACKAGES_DIR
// A relative fallback, resolved against the working directory.
#define PIANO_SOURCE_PACKAGES_DIR "packages"
#endif

namespace app {

namespace {

std::unique_ptr<platform::Random> make_random(std::optional<std::uint64_t> seed) {
    if (seed) return std::make_unique<platform::SeededRandom>(*seed);
    std::random_device device;
    // Two 32-bit draws make one 64-bit seed. The cast comes before the shift because shifting a
    // 32-bit value by 32 is undefined.
    const std::uint64_t fresh = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return std::make_unique<platform::SeededRandom>(fresh);
}

template <class T, class Default>
std::unique_ptr<T> or_default(std::unique_ptr<T> given) {
    return given ? std::move(given) : std::make_unique<Default>();
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. context_
// refers to the stage, registry, mixer, trace and random source, so it must stay declared after
// them.
CourseServices::CourseServices(ServiceParts parts)
    : settings_(std::move(parts.settings)),
      mixer_(or_default<platform::SoundMixer, platform::RecordingMixer>(std::move(parts.mixer))),
      trace_(parts.trace ? std::move(parts.trace) : std::make_unique<platform::StreamTrace>(std::cerr)),
      random_(make_random(parts.seed)),
      browser_(or_default<platform::Browser, platform::SystemBrowser>(std::move(parts.browser))),
      simulator_(stage_, std::move(parts.simulator)),
      packages_(std::move(parts.packages_dir), classes_),
      context_{stage_, classes_, *mixer_, *trace_, *random_} {
    // These pointers lead into this same object, which is one reason it cannot be copied.
    context_.packages = &packages_;
    context_.browser = browser_.get();
    context_.ads = simulator_.ads();
    context_.consent = simulator_.consent();
    context_.services_check = &simulator_.services_check();
    context_.settings = &settings_;
    register_course_classes(classes_);
}

CourseServices::~CourseServices() {
    // The tree goes before the services its clips hold references to.
    for (auto children = stage_.children(); !children.empty(); children.pop_back())
        stage_.remove_child(children.back().get());
    // launcher_ is an owner too, so taking the launcher off the stage does not by itself destroy
    // it.
    launcher_.reset();
}

bool CourseServices::start() {
    launcher_ = start_course(context_);
    return launcher_ != nullptr;
}

void CourseServices::between_events() {
    packages_.install_finished();
    stage_.deliver_events();
    follow_screen_language();
}

void CourseServices::ticked() { simulator_.tick(); }

void CourseServices::frame() {
    stage_.tick();
    ticked();
    packages_.settle();
    stage_.deliver_events();
    follow_screen_language();
}

void CourseServices::settle() {
    // Delivered events can start new loads, so one pass may not be enough. The loop also ends
    // while the library is holding, even with loads still pending.
    do {
        packages_.settle();
        stage_.deliver_events();
    } while (packages_.pending() > 0 && !packages_.holding());
    follow_screen_language();
}

void CourseServices::click(platform::DisplayObject& target) {
    stage_.click(target);
    follow_screen_language();
}

void CourseServices::follow_screen_language() {
    // Null before start() or when the course has no launcher; there is then nothing to update.
    auto* launcher = dynamic_cast<shell::Launcher*>(launcher_.get());
    if (!launcher) return;
    const platform::DisplayObject* loader = launcher->child("loader");
    if (const auto* main_root = loader ? dynamic_cast<const platform::Clip*>(loader->child("root")) : nullptr)
        for (const course::LanguageRow& row : course::languages)
            if (row.screen.frame == main_root->current_frame()) screen_language_ = row.language;
    // Reached even when no row matched the main root's frame; the language last seen is then said
    // again.
    launcher->say_in(screen_language_);
}

std::filesystem::path find_packages_dir(const std::optional<std::filesystem::path>& given) {
    // Returned as given, without a check that the folder exists.
    if (given) return *given;
    std::error_code ec;
    // For /usr/bin/piano-course the folders tried are /usr/bin/packages, then
    // /usr/share/piano-course/packages. If the link cannot be read, both are passed over.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Beside the program (a build), then where an installation puts them.
        for (const auto& dir : {exe.parent_path() / "packages", exe.parent_path() / PIANO_INSTALLED_PACKAGES_DIR})
            if (std::filesystem::is_directory(dir, ec)) return dir.lexically_normal();
    }
    return PIANO_SOURCE_PACKAGES_DIR;
}

platform::Result<platform::Settings> find_settings(const std::optional<std::filesystem::path>& given) {
    // A file named by the user is loaded without looking whether it exists, so it never falls back
    // to the defaults. Only the default file may be absent, and a failure to look it up counts as
    // absent.
    if (given) return load_settings(*given);
    if (auto file = default_settings_file()) {
        std::error_code ec;
        if (std::filesystem::exists(*file, ec)) return load_settings(*file);
    }
    return platform::Settings::defaults();
}

}  // namespace app
