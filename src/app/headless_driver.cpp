/*
 * Reads commands line by line, runs them against the course services and writes answers to one
 * stream and errors to another. execute() cuts a line into words, looks the first one up in the
 * table of commands() and calls the method found there with the rest. That table also feeds the
 * help text and sets how many arguments a command takes, so the methods can index their arguments
 * without counting them. Failures go through fail(), whose false travels back to run() and ends a
 * script.
 */
#include "app/headless_driver.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/course_services.hpp"
#include "platform/clip.hpp"
#include "platform/object_path.hpp"
#include "platform/text_field.hpp"

namespace app {

namespace {

// Splits at blanks, tabs and carriage returns, so a script with CRLF line ends reads the same:
// "tick 5\r" gives "tick" and "5". The words are views into the line and hold no longer than its
// text does.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave i at the end with nothing read; the test keeps that from becoming
        // an empty word.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Shortest text that reads back as the same number ("20", "12.5").
std::string number(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("?");
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\', out += c;
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + '"';
}

}  // namespace

bool shows_prompt(int input_fd, int output_fd) { return ::isatty(input_fd) != 0 && ::isatty(output_fd) != 0; }

std::string tree_line(const platform::DisplayObject& object) {
    std::string line = object.name() + " " + std::string(object.class_name());
    if (object.kind() == platform::Kind::clip) {
        const auto& clip = static_cast<const platform::Clip&>(object);
        line += " " + std::to_string(clip.current_frame()) + (clip.playing() ? " playing" : " stopped");
    }
    const auto& b = object.box();
    line += " " + number(b.x) + "," + number(b.y) + "," + number(b.w) + "," + number(b.h);
    line += " " + quoted(object.look().label);
    if (!object.visible()) line += " hidden";
    return line;
}

HeadlessDriver::HeadlessDriver(CourseServices& services, std::ostream& out, std::ostream& err)
    : services_(services), out_(out), err_(err) {}

// Blank and comment lines count too, so the number in a script's error is the line's place in the
// input. Outside a script the result of execute() is dropped, since the error has already been
// written.
int HeadlessDriver::run(std::istream& in, bool script, bool prompt) {
    script_ = script;
    line_number_ = 0;
    std::string line;
    for (;;) {
        if (prompt) out_ << "> " << std::flush;
        if (!std::getline(in, line)) break;
        ++line_number_;
        if (!execute(line) && script) return 1;
    }
    // Input ended right after a prompt; the line break keeps whatever the terminal shows next off
    // that line.
    if (prompt) out_ << '\n';
    return 0;
}

// Returns false in every case, so that a command can report and fail in one return statement.
bool HeadlessDriver::fail(const std::string& message) {
    err_ << "error: ";
    if (script_) err_ << "line " << line_number_ << ": ";
    err_ << message << '\n' << std::flush;
    return false;
}

// Reports a path that does not resolve before returning null, so callers just return false and
// must not call fail() again.
platform::DisplayObject* HeadlessDriver::find(std::string_view path) {
    auto match = platform::find_by_path(services_.stage(), path);
    if (!match) fail(match.error());
    return match.value_or(nullptr);
}

// Writes the parent before its children, in their order, and leaves flushing to the caller.
void HeadlessDriver::print_tree(const platform::DisplayObject& object, int depth) {
    out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << tree_line(object) << '\n';
    for (const auto& child : object.children()) print_tree(*child, depth + 1);
}

// The table is static, so the span stays valid after the return. A new command needs just a row
// here and its method; the spelling of its arguments matters, because execute() reads the count
// from it.
std::span<const HeadlessDriver::Command> HeadlessDriver::commands() {
    static constexpr Command table[] = {
        {"click", "PATH", "deliver a click to the object", &HeadlessDriver::click},
        {"tick", "[N]",
         "N frame advances (default 1); after each, finished loads are installed and\n"
         "pending service events delivered",
         &HeadlessDriver::tick},
        {"settle", "", "install every finished load and deliver every pending service event", &HeadlessDriver::settle},
        {"frame", "PATH", "print \"PATH FRAME\"", &HeadlessDriver::frame},
        {"text", "PATH", "print the text field's text", &HeadlessDriver::text},
        {"exists", "PATH", "print \"yes\" or \"no\"", &HeadlessDriver::exists},
        {"tree", "[PATH]",
         "print the subtree (default: the whole stage), one object a line, indented\n"
         "two spaces a level:\n"
         "  clips:  NAME CLASS FRAME playing|stopped X,Y,W,H \"LABEL\"\n"
         "  others: NAME CLASS X,Y,W,H \"LABEL\"\n"
         "followed by \" hidden\" for an object that is not visible; quotes and\n"
         "backslashes in labels are escaped with a backslash, a line break as \\n",
         &HeadlessDriver::tree},
        {"sounds", "",
         "print what the mixer played and stopped since the last `sounds`\n"
         "(\"play NAME\", \"stop owned\", \"stop all\"), or \"no sounds\"",
         &HeadlessDriver::sounds},
        {"ads", "",
         "print the state of the simulated services, one line each:\n"
         "  adverts: MODE; set up N times (admob \"APP ID\"); initialised N times\n"
         "  consent: STATUS; form shown|hidden (shown N times)\n"
         "  services: code N; dialogs open N (shown N times)\n"
         "  banner K: unit \"UNIT\" idle|loading|loaded|failed:CODE shown|hidden\n"
         "  interstitial K: unit \"UNIT\" idle|loading|loaded|failed:CODE shown|hidden\n"
         "(with --ads off: \"adverts: off\", \"consent: off\" and the services line)",
         &HeadlessDriver::ads},
        {"dismiss", "",
         "close what the platform shows on top (a shown interstitial, the consent\n"
         "form, the services dialog); its dismissed event follows",
         &HeadlessDriver::dismiss},
    };
    return table;
}

std::string HeadlessDriver::commands_help() {
    constexpr std::size_t help_column = 15;  // the help text starts two spaces further in
    std::string out;
    for (const Command& c : commands()) {
        std::string usage(c.name);
        if (!c.arguments.empty()) usage += " " + std::string(c.arguments);
        // Pads the usage to 15 columns after the two leading spaces: "click PATH" has 10
        // characters and gets 5 spaces, so its help starts at column 17, where continuation lines
        // are indented to as well. The inner min leaves at least one space after a long usage and
        // keeps the unsigned subtraction from wrapping.
        out += "  " + usage + std::string(help_column - std::min(help_column - 1, usage.size()), ' ');
        for (const char ch : c.help) out += ch == '\n' ? "\n" + std::string(2 + help_column, ' ') : std::string(1, ch);
        out += '\n';
    }
    return out;
}

bool HeadlessDriver::execute(std::string_view line) {
    // A # starts a comment anywhere in the line, even inside a word, so an argument cannot contain
    // one.
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto w = words(line);
    // An empty or comment line counts as success and does not stop a script.
    if (w.empty()) return true;
    const std::string_view name = w[0];
    const auto all = commands();
    const auto command = std::find_if(all.begin(), all.end(), [name](const Command& c) { return c.name == name; });
    if (command == all.end()) return fail("unknown command \"" + std::string(name) + "\"");
    // With a command alone this is an empty span that starts one past the last word. The arguments
    // point into w and the caller's line, so a command must not keep them after it returns.
    const Arguments arguments(w.data() + 1, w.size() - 1);
    // "PATH" takes exactly one, "[N]" none or one, "" none.
    const bool optional = command->arguments.starts_with('[');
    const std::size_t most = command->arguments.empty() ? 0 : 1;
    const std::size_t least = optional ? 0 : most;
    if (arguments.size() < least || arguments.size() > most) {
        if (most == 0) return fail(std::string(name) + " takes no argument");
        if (least == 1) return fail(std::string(name) + " needs one " + std::string(command->arguments));
        return fail(std::string(name) + ": too many arguments");
    }
    // The count has been checked by now, which is what lets click, frame, text and exists read
    // arguments[0] at once.
    return (this->*command->run)(arguments);
}

bool HeadlessDriver::click(Arguments arguments) {
    auto* target = find(arguments[0]);
    if (!target) return false;
    services_.stage().click(*target);
    out_ << std::flush;
    return true;
}

bool HeadlessDriver::tick(Arguments arguments) {
    long n = 1;
    if (!arguments.empty()) {
        const std::string_view count = arguments[0];
        const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
        // The whole word must be the number: "5x" stops before the end and is refused, as are "-1"
        // and a value too large for long. 0 is accepted and plays no frame.
        if (ec != std::errc{} || end != count.data() + count.size() || n < 0 || n > 1'000'000)
            return fail("tick: \"" + std::string(count) + "\" is not a number of ticks from 0 to 1000000");
    }
    play_frames(n);
    return true;
}

void HeadlessDriver::play_frames(long frames) {
    // Runs before the first frame, so a check that throws leaves none of them played.
    if (check_frames_) check_frames_(frames);
    for (long i = 0; i < frames; ++i) services_.frame();
}

// Cuts comments and words just as execute() does, and the two must stay alike: main() decides from
// this whether a script's run keeps a record for `sounds`. The first word alone counts, so "click
// sounds" is no match for "sounds".
bool HeadlessDriver::uses_command(std::string_view script, std::string_view name) {
    while (!script.empty()) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        std::string_view line = script.substr(0, end);
        // Steps over the line break too, and the min covers a last line without one:
        // "tick\nsounds" first drops 5 characters, then the remaining 6 rather than 7.
        script.remove_prefix(std::min(end + 1, script.size()));
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto w = words(line);
        if (!w.empty() && w[0] == name) return true;
    }
    return false;
}

bool HeadlessDriver::settle(Arguments) {
    services_.settle();
    return true;
}

bool HeadlessDriver::frame(Arguments arguments) {
    auto* object = find(arguments[0]);
    if (!object) return false;
    // This test must come before the static_cast below, which checks nothing itself.
    if (object->kind() != platform::Kind::clip) return fail(std::string(arguments[0]) + " is not a clip");
    out_ << arguments[0] << ' ' << static_cast<platform::Clip*>(object)->current_frame() << '\n' << std::flush;
    return true;
}

bool HeadlessDriver::text(Arguments arguments) {
    auto* object = find(arguments[0]);
    if (!object) return false;
    auto* field = dynamic_cast<platform::TextField*>(object);
    if (!field) return fail(std::string(arguments[0]) + " is not a text field");
    out_ << field->text() << '\n' << std::flush;
    return true;
}

bool HeadlessDriver::exists(Arguments arguments) {
    auto match = platform::find_by_path(services_.stage(), arguments[0]);
    // Does not use find(), which would report a missing object as an error; here that is the
    // answer "no". Other path errors still fail the command.
    if (!match && match.error_kind() != platform::ErrorKind::not_found) return fail(match.error());
    out_ << (match ? "yes\n" : "no\n") << std::flush;
    return true;
}

bool HeadlessDriver::tree(Arguments arguments) {
    platform::DisplayObject* root = &services_.stage();
    // The assignment is intended: without an argument root stays the stage, and a failed find()
    // has already reported its error.
    if (!arguments.empty() && !(root = find(arguments[0]))) return false;
    print_tree(*root, 0);
    out_ << std::flush;
    return true;
}

bool HeadlessDriver::sounds(Arguments) {
    // The mixer may be of another kind, or a recording one told to keep no record; both are
    // errors, so that "no sounds" means a record that is empty.
    auto* recording = dynamic_cast<platform::RecordingMixer*>(&services_.mixer());
    if (!recording || !recording->keeps_record()) return fail("sounds: this run keeps no record of its sounds");
    const auto log = recording->take();
    if (log.empty()) out_ << "no sounds\n";
    for (const auto& entry : log) out_ << entry << '\n';
    out_ << std::flush;
    return true;
}

bool HeadlessDriver::ads(Arguments) {
    for (const auto& entry : services_.simulator().state_lines()) out_ << entry << '\n';
    out_ << std::flush;
    return true;
}

bool HeadlessDriver::dismiss(Arguments) {
    // Having nothing to close is an error, so a script that expects something on top stops here.
    if (!services_.simulator().dismiss()) return fail("dismiss: nothing is shown on top");
    return true;
}

}  // namespace app
