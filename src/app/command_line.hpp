#pragma once
// The program's command line: front-end choice, script, seed, packages dir, settings file
// and the simulator options of the platform services.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/result.hpp"
#include "platform/service_simulator.hpp"

namespace app {

struct Options {
    bool help = false;     // --help: the program prints help_text() and ends
    bool version = false;  // --version: the program prints version_text() and ends
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> packages;
    std::optional<std::filesystem::path> settings;
    // Renders the screen after the script (and `frames` more frames) to this PNG file.
    std::optional<std::filesystem::path> screenshot;
    long frames = 0;
    // Writes the sound of a headless run to this WAV file at its end.
    std::optional<std::filesystem::path> wav;
    platform::SimulatorOptions simulator;
};

// The options, or what is wrong with the command line (the program reports it after
// "piano-course: " and ends with status 2).
platform::Result<Options> parse_command_line(int argc, const char* const* argv);

// The text of --help.
std::string help_text();
// The text of --version: the program's name and version.
std::string version_text();

}  // namespace app
