// piano-course: the course in a window, or on the headless driver.
//
// Exit status, one rule for every front-end and output: 0 done; 1 a command of the script
// failed (an unknown command too), or the window could not start; 2 a bad command line,
// settings file or output file (refused before the run, or failing as it is written), or a
// script file that cannot be read.

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/command_line.hpp"
#include "app/course_recording.hpp"
#include "app/course_services.hpp"
#include "app/font_faces.hpp"
#include "app/headless_driver.hpp"
#include "app/make_synthesizer.hpp"
#include "app/output_file.hpp"
#include "app/sdl_mixer.hpp"
#include "app/wav_file.hpp"
#include "app/window_main.hpp"

namespace {

constexpr int done = 0;
constexpr int failed = 1;
constexpr int refused = 2;

int say(const std::string& line, int status) {
    std::cerr << "piano-course: " << line << '\n';
    return status;
}

// The whole script, or none when it cannot be read (a folder opens as a stream that reads
// nothing; it is no script either).
std::optional<std::string> read_script(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::parse_command_line(argc, argv);
    if (!parsed) return say(parsed.error(), refused);
    const app::Options& options = *parsed;
    if (options.help) {
        std::cout << app::help_text();
        return done;
    }
    if (options.version) {
        std::cout << app::version_text();
        return done;
    }

    app::ServiceParts parts;
    auto settings = app::find_settings(options.settings);
    if (!settings) return say("settings: " + settings.error(), refused);
    parts.settings = std::move(*settings);
    std::optional<std::string> script;
    if (options.script && !(script = read_script(*options.script)))
        return say("cannot read the script " + options.script->string(), refused);

    // The output files are refused before anything runs.
    const struct {
        const std::optional<std::filesystem::path>& file;
        const char* what;
        const std::optional<std::filesystem::path>& other;
    } outputs[] = {{options.wav, "the sound", options.screenshot}, {options.screenshot, "the screenshot", options.wav}};
    for (const auto& output : outputs) {
        if (!output.file) continue;
        std::vector<std::filesystem::path> inputs;
        if (options.script) inputs.push_back(*options.script);
        if (output.other) inputs.push_back(*output.other);
        if (auto why = app::output_refusal(*output.file, inputs))
            return say(std::string("cannot write ") + output.what + " to " + output.file->string() + ": " + *why, refused);
    }

    // A run that writes a picture or a sound, or follows a script, is a headless run. A window
    // needs a display that answers, and its faces, before anything else is said or opened.
    bool windowed = !options.headless && !options.screenshot && !options.script && !options.wav;
    platform::Result<std::unique_ptr<app::SdlSubsystems>> display = platform::Error{"not asked for"};
    app::WindowOptions window_options;
    if (windowed) {
        display = app::open_display();
        if (!display) {
            say("no display (" + display.error() + "); starting the headless driver (see --help)", done);
            windowed = false;
        }
    }
    if (windowed) {
        try {
            window_options.font_path = app::font_file(app::text_face);
            window_options.music_font_path = app::font_file(app::music_face);
        } catch (const app::MissingFont& e) {
            return say(e.what(), failed);
        }
    }

    parts.packages_dir = app::find_packages_dir(options.packages);
    parts.simulator = options.simulator;
    parts.seed = options.seed;
    // A headless run keeps a record of its sounds only for a script that asks for it with
    // `sounds` (and for a session on standard input, which may ask at any time).
    const bool keeps_record = !script || app::HeadlessDriver::uses_command(*script, "sounds");
    const auto soundfont = app::soundfont_to_use(parts.settings.soundfont);
    app::CourseRecording* recording = nullptr;
    if (windowed) {
        parts.mixer = std::make_unique<app::SdlMixer>(app::make_synthesizer(soundfont));
    } else if (options.wav) {
        try {
            auto mixer = std::make_unique<app::CourseRecording>(
                app::make_synthesizer(soundfont), std::make_unique<app::WavWriter>(*options.wav), keeps_record);
            recording = mixer.get();
            parts.mixer = std::move(mixer);
        } catch (const app::WavError& e) {
            return say(e.what(), refused);
        }
    } else {
        parts.mixer = std::make_unique<platform::RecordingMixer>(keeps_record);
    }
    parts.trace = std::make_unique<platform::StreamTrace>(windowed ? std::cerr : std::cout, windowed ? "" : "trace: ");

    app::CourseServices services(std::move(parts));
    if (recording) recording->clock_from([&services] { return services.stage().ticks(); });
    if (!services.start()) return say("the course has no launcher", failed);
    if (windowed) {
        try {
            app::run_in_window(services, std::move(window_options));
            return done;
        } catch (const std::exception& e) {
            return say(e.what(), failed);
        }
    }

    app::HeadlessDriver driver(services, std::cout, std::cerr);
    if (recording) driver.check_frames_with([recording](long frames) { recording->check_room_for(frames); });
    std::istringstream script_lines(script.value_or(""));
    int status = done;
    try {
        if (options.screenshot) {
            status = app::render_screenshot(services, driver, script_lines, options.screenshot->string(), options.frames);
        } else if (script) {
            status = driver.run(script_lines, true, false);
        } else {
            status = driver.run(std::cin, false, app::shows_prompt(STDIN_FILENO, STDOUT_FILENO));
        }
        if (recording) recording->finish();
    } catch (const app::WavError& e) {
        std::cout << std::flush;
        return say(e.what(), refused);
    }
    return status;
}
