#pragma once
// The scripted screens of tests/window/screens: each x.script drives the headless course to
// one screen, which the reference image docs/screenshots/x.png shows (drawn two frames after
// the script). A line "# options: ..." gives the simulator options the screen needs.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/headless_driver.hpp"
#include "app/service_overlay.hpp"
#include "support/recorded_course.hpp"

#ifndef PIANO_SOURCE_DIR
#error "PIANO_SOURCE_DIR names the source tree"
#endif

namespace screen_scripts {

inline const std::filesystem::path dir = std::filesystem::path(PIANO_SOURCE_DIR) / "tests/window/screens";

// Frames drawn after a script, before its screen is taken.
inline constexpr int frames_after = 2;

inline std::filesystem::path script_of(const std::string& name) { return dir / (name + ".script"); }

// Every screen's name, sorted.
inline std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".script") all.push_back(entry.path().stem().string());
    std::sort(all.begin(), all.end());
    return all;
}

// The simulator options of a screen's "# options:" line, read as the command line reads them.
inline platform::SimulatorOptions options_of(const std::string& name) {
    std::ifstream in(script_of(name));
    std::vector<std::string> words{"piano-course", "--headless"};
    for (std::string line; std::getline(in, line);)
        if (line.rfind("# options:", 0) == 0) {
            std::istringstream split(line.substr(10));
            for (std::string word; split >> word;) words.push_back(word);
        }
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    auto parsed = app::parse_command_line(static_cast<int>(argv.size()), argv.data());
    if (!parsed) throw std::runtime_error(name + ".script: " + parsed.error());
    return parsed.value().simulator;
}

// The course after a screen's script and the frames its screenshot waits.
class Screen {
public:
    explicit Screen(const std::string& name) : course_(1, options_of(name)) {
        if (!course_.services().start()) throw std::runtime_error("the course has no launcher");
        std::ostringstream out, err;
        app::HeadlessDriver driver(course_.services(), out, err);
        std::ifstream script(script_of(name));
        if (driver.run(script, true, false) != 0) throw std::runtime_error(name + ".script: " + err.str());
        for (int i = 0; i < frames_after; ++i) course_.services().frame();
    }
    platform::Stage& stage() { return course_.services().stage(); }
    app::ServiceOverlay overlay() {
        return app::ServiceOverlay(course_.services().simulator(),
                                   [this] { return course_.services().screen_language(); });
    }

private:
    test_support::RecordedCourse course_;
};

}  // namespace screen_scripts
