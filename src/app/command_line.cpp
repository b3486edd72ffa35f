/*
 * Turns the program's arguments into an Options value or an error text, and builds the --help and
 * --version texts. add_options() declares the options on a CLI11 parser for both parsing and help,
 * so the two describe the same set. The parser writes through references into the caller's Options
 * and its list of simulator choices, so both must outlive the parser. Simulator choices are only
 * collected during parsing; parse_command_line() applies them once the whole line has been read.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <vector>

#include "app/headless_driver.hpp"

#ifndef PIANO_VERSION
#error "PIANO_VERSION is the project's version, from CMake"
#endif

namespace app {

namespace {

const char* footer_before_commands = R"(Headless driver
  Reads one command per line from the script (or standard input) and prints the answers on
  standard output. '#' starts a comment. Trace lines appear as they happen, as
  "trace: <line>". Errors print "error: ..." on standard error; a script then stops with
  exit status 1, an interactive session goes on. On a terminal a prompt "> " is shown.

)";

// Written by hand, unlike the list of commands that goes before it. The search order for packages
// and settings repeats what find_packages_dir() and find_settings() do, so a change there has to
// be made here too.
const char* footer_after_commands = R"(
  PATH is names joined by '/': the one object whose own name is the last and whose
  ancestors include the others, in that order, not necessarily adjacent; a PATH that begins
  with '/' is the exact chain from the stage down (/launcher/loader/root is the main root).

Files
  Packages: --packages DIR, else packages/ next to the program, else
  ../share/piano-course/packages from the program (an installation), else the source tree's.
  Settings: --settings FILE, else $XDG_CONFIG_HOME/piano-course/settings.toml (or
  ~/.config/piano-course/settings.toml) when it exists, else built-in defaults. A file
  that is not TOML, or has an unknown key or a value of the wrong type, is refused and
  the program exits with status 2. Its keys, all texts:
    soundfont      the General MIDI SoundFont (default: FluidSynth's own default, else
                   /usr/share/sounds/sf2/default-GM.sf2, else
                   /usr/share/sounds/sf2/FluidR3_GM.sf2, the first that is there)
    [adverts]      app_id, banner_unit_id, interstitial_unit_id
    [store_links]  guitar, bass, piano, drums, sheet_reading

Window
  Without --headless the course opens a window (1280x800, scaled to any size) and plays
  its sounds on the piano and drums of the SoundFont (the built-in sine synthesizer when
  no SoundFont loads); with no display (or one that answers nobody) it says so and starts
  the headless driver on standard input instead. A window that cannot find its fonts
  (DejaVu Sans, FreeSerif) says so and ends with status 1. Click with the mouse or by touch. The platform's banner shows at the top
  centre; an interstitial, the consent form and the services dialog cover the course until
  their button is clicked.

Exit status
  0 done; 1 a command of the script failed (an unknown command too), or the window could
  not start; 2 a bad command line, settings file or output file, or a script file that
  cannot be read.
)";

// A whole number from 0 to `most`, or a command-line error naming the option.
template <class T>
T whole_number(const char* option, const std::string& text, T most, const char* what) {
    T value = 0;
    // from_chars skips no leading space and takes no plus sign. For an unsigned T it refuses a
    // minus sign outright; for a signed T it reads "-1" as a number, which the test of value < 0
    // then refuses.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, or "12x" would pass as 12. A number too
    // large for T sets ec; one that fits T but exceeds the limit, such as 1000001 for --frames,
    // fails the last test. The ValidationError is a CLI::ParseError, so parse_command_line() turns
    // it into its error result.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < 0 || value > most)
        throw CLI::ValidationError(option, "\"" + text + "\" is not " + what + " from 0 to " + std::to_string(most));
    return value;
}

// Binds the options to `options` and `simulated` by reference and stores nothing itself; the
// values arrive when cli.parse() runs. An optional field whose option is not given stays empty,
// which is how later code tells "not given" from any value.
void add_options(CLI::App& cli, Options& options, std::vector<std::pair<std::string, std::string>>& simulated) {
    cli.add_flag("--version", options.version, "print the program's name and version");
    cli.add_flag("--headless", options.headless, "run the headless driver instead of the window");
    cli.add_option("--script", options.script, "read the driver's commands from FILE")->type_name("FILE");
    // Numbers are read here rather than by the library, which takes "-1" or a number too
    // large for its type without a word.
    cli.add_option_function<std::string>(
           "--seed",
           [&options](const std::string& text) {
               options.seed = whole_number<std::uint64_t>("--seed", text, UINT64_MAX, "a whole number");
           },
           "seed of the random numbers (default: a fresh seed each run)")
        ->type_name("N");
    cli.add_option("--packages", options.packages, "the folder of the package files")->type_name("DIR");
    cli.add_option("--settings", options.settings, "the settings file")->type_name("FILE");
    // The pointer is kept so that --frames can name this option in needs(): --frames without
    // --screenshot is then a command-line error.
    auto* screenshot = cli.add_option("--screenshot", options.screenshot,
                                      "run the script headless, then draw the screen to a PNG file (no display needed)")
                           ->type_name("FILE");
    cli.add_option_function<std::string>(
           "--frames",
           [&options](const std::string& text) {
               // As many as the driver's `tick` command takes at once.
               options.frames = whole_number<long>("--frames", text, 1'000'000, "a number of frames");
           },
           "with --screenshot: frames to run after the script (default 0)")
        ->type_name("N")
        ->needs(screenshot);
    cli.add_option("--wav", options.wav,
                   "headless: write the run's sound to a WAV file as it goes (16-bit PCM, 44100 Hz), frame n at n/24 s")
        ->type_name("FILE");
    // The options of this group come from platform::simulator_options(), so an entry added to that
    // table appears on the command line and in the help without a change here.
    auto* group = cli.add_option_group("Simulator", "how the simulated platform services answer");
    for (const auto& option : platform::simulator_options()) {
        // An owned copy, which the callback below captures by value: the callback runs during
        // parsing, after this loop's variables are gone.
        const std::string name(option.name);
        std::string help(option.help);
        if (!option.default_value.empty()) help += " (default: " + std::string(option.default_value) + ")";
        group
            ->add_option_function<std::string>(
                "--" + name, [&simulated, name](const std::string& value) { simulated.emplace_back(name, value); },
                help)
            ->type_name(std::string(option.value_name));
    }
    // The driver supplies the middle part itself, so the commands in --help are those
    // HeadlessDriver describes.
    cli.footer(footer_before_commands + HeadlessDriver::commands_help() + footer_after_commands);
}

}  // namespace

std::string version_text() { return std::string("piano-course ") + PIANO_VERSION + "\n"; }

// Sets up the same parser as parse_command_line() but parses nothing; `options` and `simulated`
// are there only because add_options() needs something to bind to. The description and program
// name given to CLI::App are written out in both functions and should stay alike.
std::string help_text() {
    Options options;
    std::vector<std::pair<std::string, std::string>> simulated;
    CLI::App cli{"A piano course in six styles of popular music.", "piano-course"};
    add_options(cli, options, simulated);
    return cli.help();
}

platform::Result<Options> parse_command_line(int argc, const char* const* argv) {
    Options options;
    std::vector<std::pair<std::string, std::string>> simulated;
    CLI::App cli{"A piano course in six styles of popular music.", "piano-course"};
    add_options(cli, options, simulated);
    try {
        // CLI11 reports a request for help by throwing. CallForHelp is itself a kind of
        // ParseError, so its handler has to come first; in the other order --help would be
        // returned as an error.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Returns before the simulator choices are applied, so a bad simulator value beside --help
        // is not reported.
        options.help = true;
        return options;
    } catch (const CLI::ParseError& e) {
        return platform::Error{std::string(e.what()) + "\nRun with --help for more information."};
    }
    // A second try block because these errors are of another type: set_simulator_option() reports
    // a bad value with std::invalid_argument, not with a CLI11 exception. The choices are applied
    // in the order they were collected, and the first bad one ends the parse.
    try {
        for (const auto& [name, value] : simulated) platform::set_simulator_option(options.simulator, name, value);
    } catch (const std::invalid_argument& e) {
        return platform::Error{e.what()};
    }
    return options;
}

}  // namespace app
