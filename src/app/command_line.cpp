#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <vector>

namespace app {

namespace {

constexpr const char* kSimulatorOptions[][3] = {
    {"ads", "on", "on | off (no advertising or consent service) | unsupported (supported flag false) | "
                  "no-admob (the AdMob network is not supported)"},
    {"services", "ok", "ok | repairable (an error the user can repair: the platform's dialog, code 2) | "
                       "missing (code 1)"},
    {"consent", "not-required", "the consent status reported: obtained | not-required | required | unknown"},
    {"consent-after-form", "obtained", "the consent status once the consent form has been dismissed"},
    {"consent-form", "none", "none | available | fails (available, but loading it fails)"},
    {"consent-update", "ok", "ok | fail:ID:MESSAGE (every consent update request fails with this error)"},
    {"consent-answers", "one", "one (update requests made while an answer is on its way share it) | "
                               "both (each request gets its own answer)"},
    {"banner", "ok", "ok | fail:CODE (every banner load fails with this error code)"},
    {"interstitial", "ok", "ok (loaded at the next delivery after each load request) | after:N (N ticks after "
                           "it) | never | fail:CODE"},
    {"ads-throw", "", "TEXT: the advertising service raises an error with this text when asked whether it "
                      "supports the AdMob network"},
    {"ad-id", "00000000-0000-0000-0000-000000000000:false", "ID:FLAG, the advertising identifier and the "
                                                            "limit-tracking flag"},
};

const char* kFooter = R"(Headless driver
  Reads one command per line from the script (or standard input) and prints the answers on
  standard output. '#' starts a comment. Trace lines appear as they happen, as
  "trace: <line>". Errors print "error: ..." on standard error; a script then stops with
  exit status 1, an interactive session goes on. On a terminal a prompt "> " is shown.

  click PATH     deliver a click to the object
  tick [N]       N frame advances (default 1); after each, finished loads are installed and
                 pending service events delivered
  settle         install every finished load and deliver every pending service event
  frame PATH     print "PATH FRAME"
  text PATH      print the text field's text
  exists PATH    print "yes" or "no"
  tree [PATH]    print the subtree (default: the whole stage), one object a line, indented
                 two spaces a level:
                   clips:  NAME CLASS FRAME playing|stopped X,Y,W,H "LABEL"
                   others: NAME CLASS X,Y,W,H "LABEL"
                 followed by " hidden" for an object that is not visible; quotes and
                 backslashes in labels are escaped with a backslash, a line break as \n
  sounds         print what the mixer played and stopped since the last `sounds`
                 ("play NAME", "stop owned", "stop all"), or "no sounds"
  ads            print the state of the simulated services, one line each:
                   adverts: MODE; set up N times (admob "APP ID"); initialised N times
                   consent: STATUS; form shown|hidden (shown N times)
                   services: code N; dialogs open N (shown N times)
                   banner K: unit "UNIT" idle|loading|loaded|failed:CODE shown|hidden
                   interstitial K: unit "UNIT" idle|loading|loaded|failed:CODE shown|hidden
                 (with --ads off: "adverts: off", "consent: off" and the services line)
  dismiss        close what the platform shows on top (a shown interstitial, the consent
                 form, the services dialog); its dismissed event follows

  PATH is names joined by '/': the one object whose own name is the last and whose
  ancestors include the others, in that order, not necessarily adjacent; a PATH that begins
  with '/' is the exact chain from the stage down (/launcher/loader/root is the main root).

Files
  Packages: --packages DIR, else packages/ next to the program, else the source tree's.
  Settings: --settings FILE, else $XDG_CONFIG_HOME/piano-course/settings.toml (or
  ~/.config/piano-course/settings.toml) when it exists, else built-in defaults. A file
  that is not TOML, or has an unknown key or a value of the wrong type, is refused and
  the program exits with status 2. Its keys, all texts:
    [adverts]      app_id, banner_unit_id, interstitial_unit_id
    [store_links]  guitar, bass, piano, drums, sheet_reading

Window
  Without --headless the course opens a window (1280x800, scaled to any size) and plays
  its sounds; with no display it says so and starts the headless driver on standard
  input instead. Click with the mouse or by touch. The platform's banner shows at the top
  centre; an interstitial, the consent form and the services dialog cover the course until
  their button is clicked.

Exit status
  0 done; 1 a script command failed; 2 a bad command line, settings file or script file.
)";

// A whole number from 0 to `most`, or a command-line error naming the option.
template <class T>
T whole_number(const char* option, const std::string& text, T most, const char* what) {
    T value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < 0 || value > most)
        throw CLI::ValidationError(option, "\"" + text + "\" is not " + what + " from 0 to " + std::to_string(most));
    return value;
}

void add_options(CLI::App& cli, Options& options, std::vector<std::pair<std::string, std::string>>& simulated) {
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
    cli.add_option("--screenshot", options.screenshot,
                   "run the script headless, then draw the screen to a PNG file (no display needed)")
        ->type_name("FILE");
    cli.add_option_function<std::string>(
           "--frames",
           [&options](const std::string& text) {
               // As many as the driver's `tick` command takes at once.
               options.frames = whole_number<long>("--frames", text, 1'000'000, "a number of frames");
           },
           "with --screenshot: frames to run after the script (default 0)")
        ->type_name("N");
    auto* group = cli.add_option_group("Simulator", "how the simulated platform services answer");
    for (const auto& row : kSimulatorOptions) {
        const std::string name = row[0];
        std::string help = row[2];
        if (*row[1]) help += " (default: " + std::string(row[1]) + ")";
        group
            ->add_option_function<std::string>(
                "--" + name, [&simulated, name](const std::string& value) { simulated.emplace_back(name, value); },
                help)
            ->type_name(name == "ads-throw" ? "TEXT" : "VALUE");
    }
    cli.footer(kFooter);
}

}  // namespace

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
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        options.help = true;
        return options;
    } catch (const CLI::ParseError& e) {
        return platform::Error{std::string(e.what()) + "\nRun with --help for more information."};
    }
    try {
        for (const auto& [name, value] : simulated) platform::set_simulator_option(options.simulator, name, value);
    } catch (const std::invalid_argument& e) {
        return platform::Error{e.what()};
    }
    return options;
}

}  // namespace app
