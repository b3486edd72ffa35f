#pragma once
// The headless driver: runs the course from commands, one a line, and prints the answers.

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class DisplayObject;
}

namespace app {

class CourseServices;

class HeadlessDriver {
public:
    HeadlessDriver(CourseServices& services, std::ostream& out, std::ostream& err);

    // Runs every command of `in`. In a script the first error ends the run with status 1;
    // otherwise errors are reported and the run goes on (status 0). A prompt is shown
    // before each command when `prompt` is set.
    int run(std::istream& in, bool script, bool prompt);

    // Runs one line; false (with the error on `err`) when it failed.
    bool execute(std::string_view line);

    // Plays `frames` frames, as `tick` does.
    void play_frames(long frames);
    // Runs before the driver plays frames (a `tick`, a screenshot's last frames) with how
    // many; it may throw to refuse them all (a WAV file that would pass its limit), and the
    // driver lets that through to its caller.
    void check_frames_with(std::function<void(long frames)> check) { check_frames_ = std::move(check); }

    // The commands as --help lists them, one a line (or more), from the driver's table.
    static std::string commands_help();
    // Whether a script has a line with the command `name` (whatever its arguments).
    static bool uses_command(std::string_view script, std::string_view name);

private:
    using Arguments = std::span<const std::string_view>;
    // One command of the driver: its name, its arguments as --help writes them ("PATH"
    // needed, "[N]" optional, "" none; that is also how many it takes), its help text (lines
    // after the first as --help indents them below the first) and what runs it.
    struct Command {
        std::string_view name;
        std::string_view arguments;
        std::string_view help;
        bool (HeadlessDriver::*run)(Arguments arguments);
    };
    static std::span<const Command> commands();

    bool click(Arguments arguments);
    bool tick(Arguments arguments);
    bool settle(Arguments arguments);
    bool frame(Arguments arguments);
    bool text(Arguments arguments);
    bool exists(Arguments arguments);
    bool tree(Arguments arguments);
    bool sounds(Arguments arguments);
    bool ads(Arguments arguments);
    bool dismiss(Arguments arguments);

    platform::DisplayObject* find(std::string_view path);
    void print_tree(const platform::DisplayObject& object, int depth);
    bool fail(const std::string& message);

    CourseServices& services_;
    std::ostream& out_;
    std::ostream& err_;
    std::function<void(long frames)> check_frames_;
    long line_number_ = 0;
    bool script_ = false;
};

// Whether an interactive session shows its prompt: only with a terminal on both sides, so
// that output going into a pipe or a file holds exactly the answers and the trace.
bool shows_prompt(int input_fd, int output_fd);

// One line of `tree`, without its indentation.
std::string tree_line(const platform::DisplayObject& object);

}  // namespace app
