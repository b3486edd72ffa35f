// piano-course: the course on the headless driver (the window comes with its own front-end).

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "app/command_line.hpp"
#include "app/course_services.hpp"
#include "app/headless_driver.hpp"

int main(int argc, char** argv) {
    auto parsed = app::parse_command_line(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    auto& options = std::get<app::Options>(parsed);

    app::ServiceParts parts;
    try {
        parts.settings = app::find_settings(options.settings);
    } catch (const platform::SettingsError& e) {
        std::cerr << "piano-course: settings: " << e.what() << '\n';
        return 2;
    }
    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            std::cerr << "piano-course: cannot read the script " << options.script->string() << '\n';
            return 2;
        }
    }
    parts.packages_dir = app::find_packages_dir(options.packages);
    parts.simulator = options.simulator;
    parts.seed = options.seed;
    parts.mixer = std::make_unique<platform::RecordingMixer>();
    parts.trace = std::make_unique<platform::StreamTrace>(std::cout, "trace: ");

    app::CourseServices services(std::move(parts));
    if (!services.start()) {
        std::cerr << "piano-course: the course has no launcher\n";
        return 1;
    }
    app::HeadlessDriver driver(services, std::cout, std::cerr);
    if (options.script) return driver.run(script, true, false);
    return driver.run(std::cin, false, ::isatty(STDIN_FILENO) != 0);
}
