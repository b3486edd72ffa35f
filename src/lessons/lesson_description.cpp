#include "lessons/lesson_description.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lessons {

namespace {

using platform::PackageFormatError;

// A lesson's timeline is far shorter than an hour at 24 frames a second; larger numbers
// are typing errors, and refusing them keeps every frame sum well inside an int.
constexpr long long max_frame = 24LL * 60 * 60;

struct Style {
    std::string_view word;
    int first_slot;
    int count;
};
constexpr Style styles[] = {{"rock", 1, 15},   {"blues", 16, 15}, {"funk", 31, 15},
                            {"latin", 46, 15}, {"jazz", 61, 5},   {"fusion", 66, 5}};

constexpr std::string_view path_prefix = "lecciones/";

[[noreturn]] void refuse(const std::string& why) { throw PackageFormatError(why); }

int frame_number(const nlohmann::json& value, const std::string& what) {
    if (!value.is_number_integer()) refuse(what + " is not a whole number");
    const long long n = value.get<long long>();
    if (n < 1 || n > max_frame) refuse(what + " " + std::to_string(n) + " is not a frame from 1 to " + std::to_string(max_frame));
    return static_cast<int>(n);
}

const nlohmann::json& field(const nlohmann::json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) refuse(where + "has no \"" + key + "\"");
    return *it;
}

// Splits "lecciones/<style><index>" into its style and index; refuses any other path.
void read_path(LessonDescription& d) {
    const std::string& path = d.package;
    if (path.rfind(path_prefix, 0) != 0) refuse("package path \"" + path + "\" does not begin with \"lecciones/\"");
    const std::string_view rest = std::string_view(path).substr(path_prefix.size());
    for (const Style& s : styles) {
        if (rest.size() <= s.word.size() || rest.substr(0, s.word.size()) != s.word) continue;
        const std::string_view digits = rest.substr(s.word.size());
        if (digits.size() > 2 || digits.front() == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            break;
        d.style = std::string(s.word);
        d.index = std::stoi(std::string(digits));
        if (d.index > s.count) break;
        return;
    }
    refuse("package path \"" + path + "\" names no lesson of the style index");
}

PartDescription read_part(const nlohmann::json& data, const char* key, const std::string& part) {
    const nlohmann::json& json = field(data, key, "lesson ");
    if (!json.is_object()) refuse(part + " is not an object");
    const std::string where = part + " ";
    PartDescription p;
    p.part_start_frame = frame_number(field(json, "part_start_frame", where), part + " part start frame");
    p.arming_frame = frame_number(field(json, "arming_frame", where), part + " arming frame");
    p.loop_frame = frame_number(field(json, "loop_frame", where), part + " loop frame");
    p.return_frame = frame_number(field(json, "return_frame", where), part + " return frame");
    const nlohmann::json& starts = field(json, "measure_starts", where);
    if (!starts.is_array()) refuse(part + " measure starts are not a list");
    for (std::size_t k = 0; k < starts.size(); ++k)
        p.measure_starts.push_back(frame_number(starts[k], part + " measure start " + std::to_string(k + 1)));
    return p;
}

std::string frame_text(int frame) { return std::to_string(frame); }

// The rules of one part; returns its measure length.
int check_part(const PartDescription& p, const std::string& part, std::span<const int> start_frames) {
    const auto& m = p.measure_starts;
    if (m.size() != 8 && m.size() != 12)
        refuse(part + " has " + std::to_string(m.size()) + " measures, not 8 or 12");
    for (std::size_t k = 1; k < m.size(); ++k)
        if (m[k] <= m[k - 1])
            refuse(part + " measure starts do not rise strictly: measure " + std::to_string(k + 1) + " at " +
                   frame_text(m[k]) + " after measure " + std::to_string(k) + " at " + frame_text(m[k - 1]));
    const int length = m[2] - m[1];
    if (length != 24 && length != 32 && length != 48)
        refuse(part + " measure length " + std::to_string(length) + " is not 24, 32 or 48 frames");
    for (std::size_t k = 2; k < m.size(); ++k)
        if (m[k] - m[k - 1] != length)
            refuse(part + " measure " + std::to_string(k + 1) + " starts off the " + std::to_string(length) +
                   "-frame grid of measures 2 to " + std::to_string(m.size()));
    if (m[1] - m[0] != length && m[1] - m[0] != length + 1)
        refuse(part + " measure 1 starts " + std::to_string(m[1] - m[0]) + " frames before measure 2, not " +
               std::to_string(length) + " or " + std::to_string(length + 1));
    if (p.arming_frame >= m.front())
        refuse(part + " arming frame " + frame_text(p.arming_frame) + " is not before its first measure start " +
               frame_text(m.front()));
    if (p.loop_frame <= m.back())
        refuse(part + " loop frame " + frame_text(p.loop_frame) + " is not after its last measure start " +
               frame_text(m.back()));
    if (p.return_frame > p.arming_frame)
        refuse(part + " return frame " + frame_text(p.return_frame) + " lies after its arming frame " +
               frame_text(p.arming_frame));
    if (p.part_start_frame < p.return_frame || p.part_start_frame > p.arming_frame)
        refuse(part + " part start frame " + frame_text(p.part_start_frame) + " lies outside its return frame " +
               frame_text(p.return_frame) + " to its arming frame " + frame_text(p.arming_frame));
    if (std::find(start_frames.begin(), start_frames.end(), p.part_start_frame) == start_frames.end())
        refuse(part + " part start frame " + frame_text(p.part_start_frame) + " is none of its play controls' frames");
    return length;
}

}  // namespace

int lesson_slot(const std::string& style, int index) noexcept {
    for (const Style& s : styles)
        if (s.word == style) return index >= 1 && index <= s.count ? s.first_slot + index - 1 : 0;
    return 0;
}

std::shared_ptr<const LessonDescription> parse_lesson(const nlohmann::json& data) {
    if (!data.is_object()) refuse("lesson data is not an object");
    auto d = std::make_shared<LessonDescription>();

    const nlohmann::json& package = field(data, "package", "lesson ");
    if (!package.is_string()) refuse("package path is not a text");
    d->package = package.get<std::string>();
    read_path(*d);
    const nlohmann::json& slot = field(data, "slot", "lesson ");
    if (!slot.is_number_integer()) refuse("slot is not a whole number");
    const int expected_slot = lesson_slot(d->style, d->index);
    if (slot.get<long long>() != expected_slot)
        refuse("slot " + slot.dump() + " is not " + std::to_string(expected_slot) + ", the slot of " + d->package);
    d->slot = expected_slot;

    d->part_a = read_part(data, "part_a", "part A");
    d->part_c = read_part(data, "part_c", "part C");
    const int length_a = check_part(d->part_a, "part A", part_a_start_frames);
    const int length_c = check_part(d->part_c, "part C", part_c_start_frames);
    if (d->part_a.measure_starts.size() != d->part_c.measure_starts.size())
        refuse("part A has " + std::to_string(d->part_a.measure_starts.size()) + " measures and part C " +
               std::to_string(d->part_c.measure_starts.size()) + ": both parts have the same measure count");
    if (length_a != length_c)
        refuse("part A measures are " + std::to_string(length_a) + " frames and part C " + std::to_string(length_c) +
               ": both parts have the same measure length");
    d->measure_length = length_a;
    if (d->part_a.return_frame <= 1)
        refuse("part A return frame " + frame_text(d->part_a.return_frame) + " is not after frame 1, where the lesson idles");
    if (d->part_a.loop_frame >= d->part_c.return_frame)
        refuse("part A loop frame " + frame_text(d->part_a.loop_frame) + " is not before part C return frame " +
               frame_text(d->part_c.return_frame) + ": the two loops would share frames");
    return d;
}

}  // namespace lessons
