// piano-course: the course in a window, or on the headless driver.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.hpp"
#include "app/course_recording.hpp"
#include "app/course_services.hpp"
#include "app/headless_driver.hpp"
#include "app/make_synthesizer.hpp"
#include "app/sdl_mixer.hpp"
#include "app/soundfont_synthesizer.hpp"
#include "app/wav_file.hpp"
#include "app/window_main.hpp"

int main(int argc, char** argv) {
    auto parsed = app::parse_command_line(argc, argv);
    if (!parsed) {
        std::cerr << "piano-course: " << parsed.error() << '\n';
        return 2;
    }
    const app::Options& options = *parsed;
    if (options.help) {
        std::cout << app::help_text();
        return 0;
    }

    app::ServiceParts parts;
    auto settings = app::find_settings(options.settings);
    if (!settings) {
        std::cerr << "piano-course: settings: " << settings.error() << '\n';
        return 2;
    }
    parts.settings = std::move(*settings);
    std::ifstream script;
    if (options.script) {
        // A folder opens as a stream that reads nothing; it is no script either.
        std::error_code ec;
        if (!std::filesystem::is_directory(*options.script, ec)) script.open(*options.script);
        if (!script.is_open()) {
            std::cerr << "piano-course: cannot read the script " << options.script->string() << '\n';
            return 2;
        }
    }
    // A run that writes a picture or a sound, or follows a script, is a headless run.
    bool windowed = !options.headless && !options.screenshot && !options.script && !options.wav;
    if (windowed && !app::display_available()) {
        std::cerr << "piano-course: no display; starting the headless driver (see --help)\n";
        windowed = false;
    }
    parts.packages_dir = app::find_packages_dir(options.packages);
    parts.simulator = options.simulator;
    parts.seed = options.seed;
    // A headless run records its sounds for `sounds`; with --wav it keeps them, on the
    // course's clock, to render at the end.
    app::CourseRecording* recording = nullptr;
    if (windowed) {
        parts.mixer = std::make_unique<app::SdlMixer>(app::make_synthesizer(parts.settings.soundfont));
    } else if (options.wav) {
        auto mixer = std::make_unique<app::CourseRecording>();
        recording = mixer.get();
        parts.mixer = std::move(mixer);
    } else {
        parts.mixer = std::make_unique<platform::RecordingMixer>();
    }
    if (options.wav && !app::can_write(*options.wav)) {
        std::cerr << "piano-course: cannot write the sound to " << options.wav->string() << '\n';
        return 2;
    }
    const std::string soundfont = parts.settings.soundfont;
    parts.trace = std::make_unique<platform::StreamTrace>(windowed ? std::cerr : std::cout, windowed ? "" : "trace: ");

    app::CourseServices services(std::move(parts));
    if (recording) recording->clock_from([&services] { return services.stage().ticks(); });
    if (!services.start()) {
        std::cerr << "piano-course: the course has no launcher\n";
        return 1;
    }
    if (windowed) {
        try {
            app::run_in_window(services, {});
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "piano-course: " << e.what() << "; starting the headless driver instead\n";
        }
    }
    app::HeadlessDriver driver(services, std::cout, std::cerr);
    int status = 0;
    if (options.screenshot) {
        std::istringstream none;
        status = app::render_screenshot(services, driver, options.script ? static_cast<std::istream&>(script) : none,
                                        options.screenshot->string(), options.frames);
    } else if (options.script) {
        status = driver.run(script, true, false);
    } else {
        status = driver.run(std::cin, false, app::shows_prompt(STDIN_FILENO, STDOUT_FILENO));
    }
    if (recording) {
        try {
            auto synthesizer = app::make_synthesizer(soundfont);
            recording->write(*options.wav, *synthesizer);
        } catch (const app::WavError& e) {
            std::cerr << "piano-course: " << e.what() << '\n';
            return 2;
        }
    }
    return status;
}
