#include "app/headless_driver.hpp"

#include <unistd.h>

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

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Shortest text that reads back as the same number ("20", "12.5").
std::string number(double value) {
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
    const auto& b = object.box;
    line += " " + number(b.x) + "," + number(b.y) + "," + number(b.w) + "," + number(b.h);
    line += " " + quoted(object.look.label);
    if (!object.visible) line += " hidden";
    return line;
}

HeadlessDriver::HeadlessDriver(CourseServices& services, std::ostream& out, std::ostream& err)
    : services_(services), out_(out), err_(err) {}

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
    if (prompt) out_ << '\n';
    return 0;
}

bool HeadlessDriver::fail(const std::string& message) {
    err_ << "error: ";
    if (script_) err_ << "line " << line_number_ << ": ";
    err_ << message << '\n' << std::flush;
    return false;
}

platform::DisplayObject* HeadlessDriver::find(std::string_view path) {
    auto match = platform::find_by_path(services_.stage(), path);
    if (!match) fail(match.error());
    return match.value_or(nullptr);
}

void HeadlessDriver::print_tree(const platform::DisplayObject& object, int depth) {
    out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << tree_line(object) << '\n';
    for (const auto& child : object.children()) print_tree(*child, depth + 1);
}

bool HeadlessDriver::execute(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto w = words(line);
    if (w.empty()) return true;
    const std::string_view command = w[0];
    const auto wants = [&](std::size_t least, std::size_t most) {
        if (w.size() - 1 >= least && w.size() - 1 <= most) return true;
        if (least == most && least == 0) return fail(std::string(command) + " takes no argument");
        if (least == 1 && most == 1) return fail(std::string(command) + " needs one PATH");
        return fail(std::string(command) + ": too many arguments");
    };

    if (command == "click") {
        if (!wants(1, 1)) return false;
        auto* target = find(w[1]);
        if (!target) return false;
        services_.stage().click(*target);
        out_ << std::flush;
        return true;
    }
    if (command == "tick") {
        if (!wants(0, 1)) return false;
        long n = 1;
        if (w.size() == 2) {
            const auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), n);
            if (ec != std::errc{} || end != w[1].data() + w[1].size() || n < 0 || n > 1'000'000)
                return fail("tick: \"" + std::string(w[1]) + "\" is not a number of ticks from 0 to 1000000");
        }
        for (long i = 0; i < n; ++i) services_.frame();
        return true;
    }
    if (command == "settle") {
        if (!wants(0, 0)) return false;
        services_.settle();
        return true;
    }
    if (command == "frame") {
        if (!wants(1, 1)) return false;
        auto* object = find(w[1]);
        if (!object) return false;
        if (object->kind() != platform::Kind::clip) return fail(std::string(w[1]) + " is not a clip");
        out_ << w[1] << ' ' << static_cast<platform::Clip*>(object)->current_frame() << '\n' << std::flush;
        return true;
    }
    if (command == "text") {
        if (!wants(1, 1)) return false;
        auto* object = find(w[1]);
        if (!object) return false;
        auto* field = dynamic_cast<platform::TextField*>(object);
        if (!field) return fail(std::string(w[1]) + " is not a text field");
        out_ << field->text() << '\n' << std::flush;
        return true;
    }
    if (command == "exists") {
        if (!wants(1, 1)) return false;
        auto match = platform::find_by_path(services_.stage(), w[1]);
        if (!match && match.error_kind() != platform::ErrorKind::not_found) return fail(match.error());
        out_ << (match ? "yes\n" : "no\n") << std::flush;
        return true;
    }
    if (command == "tree") {
        if (!wants(0, 1)) return false;
        platform::DisplayObject* root = &services_.stage();
        if (w.size() == 2 && !(root = find(w[1]))) return false;
        print_tree(*root, 0);
        out_ << std::flush;
        return true;
    }
    if (command == "sounds") {
        if (!wants(0, 0)) return false;
        auto* recording = dynamic_cast<platform::RecordingMixer*>(&services_.mixer());
        if (!recording) return fail("sounds: this mixer keeps no record");
        const auto log = recording->take();
        if (log.empty()) out_ << "no sounds\n";
        for (const auto& entry : log) out_ << entry << '\n';
        out_ << std::flush;
        return true;
    }
    if (command == "ads") {
        if (!wants(0, 0)) return false;
        for (const auto& entry : services_.simulator().state_lines()) out_ << entry << '\n';
        out_ << std::flush;
        return true;
    }
    if (command == "dismiss") {
        if (!wants(0, 0)) return false;
        if (!services_.simulator().dismiss()) return fail("dismiss: nothing is shown on top");
        return true;
    }
    return fail("unknown command \"" + std::string(command) + "\"");
}

}  // namespace app
