#include "assignments/assignment_description.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

namespace assignments {

namespace {

using platform::PackageFormatError;
using nlohmann::json;

// The style index: the styles in slot order, with the number of assignments of each.
struct StyleRange {
    std::string_view style;
    int count;
};
constexpr std::array<StyleRange, 6> styles{{
    {"rock", 15}, {"blues", 15}, {"funk", 15}, {"latin", 15}, {"jazz", 5}, {"fusion", 5}}};

constexpr int largest_frame = 100000;

[[noreturn]] void refuse(const std::string& reason) { throw PackageFormatError("assignment: " + reason); }

const json& field(const json& data, const char* name) {
    auto it = data.find(name);
    if (it == data.end()) refuse(std::string("missing field \"") + name + "\"");
    return *it;
}

int frame_field(const json& data, const char* name) {
    const json& value = field(data, name);
    if (!value.is_number_integer()) refuse(std::string("\"") + name + "\" is not a whole frame number");
    const auto frame = value.get<long long>();
    if (frame < 1 || frame > largest_frame)
        refuse(std::string("\"") + name + "\" is outside frames 1 to " + std::to_string(largest_frame));
    return static_cast<int>(frame);
}

bool is_plain_number(std::string_view text) {
    return !text.empty() && text.size() <= 4 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "7" names `clip_7`; "7bis" and "9bis" name `clip_7bis` and `clip_9bis`.
std::string target_clip(const std::string& target) {
    if (is_plain_number(target) || target == "7bis" || target == "9bis") return "clip_" + target;
    refuse("target \"" + target + "\" is neither a number nor 7bis or 9bis");
}

// Splits "tareas/tar<style><index>" and checks that `slot` is the slot the style index gives it.
void check_package(AssignmentDescription& d) {
    constexpr std::string_view prefix = "tareas/tar";
    const std::string_view path = d.package;
    if (path.substr(0, prefix.size()) != prefix) refuse("package \"" + d.package + "\" does not begin with tareas/tar");
    const std::string_view rest = path.substr(prefix.size());
    int first_slot = 1;
    for (const StyleRange& range : styles) {
        if (rest.substr(0, range.style.size()) == range.style) {
            const std::string_view number = rest.substr(range.style.size());
            if (!is_plain_number(number)) break;
            const int index = std::stoi(std::string(number));
            if (index > range.count) break;
            d.style = range.style;
            d.index = index;
            if (d.slot != first_slot + index - 1)
                refuse("slot " + std::to_string(d.slot) + " does not load " + d.package + " (its slot is " +
                       std::to_string(first_slot + index - 1) + ")");
            return;
        }
        first_slot += range.count;
    }
    refuse("package \"" + d.package + "\" is no style and index of the assignments");
}

void check_targets(const AssignmentDescription& d) {
    const std::size_t count = d.targets.size();
    if (!((count == 10 && d.score_step == 1.0) || (count == 8 && d.score_step == 1.25)))
        refuse("a package has ten targets with score step 1 or eight with score step 1.25, not " +
               std::to_string(count) + " with " + nlohmann::json(d.score_step).dump());

    std::set<std::string> names;
    for (const ScoredTarget& t : d.targets)
        if (!names.insert(t.name).second) refuse("target " + t.name + " is armed more than once");
}

// 1 < start <= miss area < first target < ... < last target < end: no frame arms two controls.
void check_frames(const AssignmentDescription& d) {
    if (d.start_frame <= 1) refuse("the start frame must come after frame 1");
    if (d.miss_area_frame < d.start_frame) refuse("the miss area is armed before the start frame");
    int previous = d.miss_area_frame;
    std::string previous_name = "the miss area";
    for (const ScoredTarget& t : d.targets) {
        if (t.arming_frame <= previous)
            refuse("frames must strictly increase: " + t.name + " at " + std::to_string(t.arming_frame) +
                   " does not come after " + previous_name + " at " + std::to_string(previous));
        previous = t.arming_frame;
        previous_name = t.name;
    }
    if (d.end_frame <= previous)
        refuse("the end frame " + std::to_string(d.end_frame) + " does not come after " + previous_name + " at " +
               std::to_string(previous));
}

}  // namespace

std::shared_ptr<const AssignmentDescription> parse_assignment(const json& data) {
    if (!data.is_object()) refuse("the data is not an object");
    static const std::set<std::string, std::less<>> known{"package",   "slot",       "start_frame", "miss_area_frame",
                                                          "end_frame", "score_step", "targets"};
    for (const auto& item : data.items())
        if (!known.count(item.key())) refuse("unknown field \"" + item.key() + "\"");

    auto d = std::make_shared<AssignmentDescription>();
    const json& package = field(data, "package");
    if (!package.is_string()) refuse("\"package\" is not a text");
    d->package = package.get<std::string>();
    const json& slot = field(data, "slot");
    if (!slot.is_number_integer()) refuse("\"slot\" is not a whole number");
    d->slot = static_cast<int>(std::clamp<long long>(slot.get<long long>(), -1, 1000));
    check_package(*d);

    d->start_frame = frame_field(data, "start_frame");
    d->miss_area_frame = frame_field(data, "miss_area_frame");
    d->end_frame = frame_field(data, "end_frame");
    const json& step = field(data, "score_step");
    if (!step.is_number()) refuse("\"score_step\" is not a number");
    d->score_step = step.get<double>();

    const json& targets = field(data, "targets");
    if (!targets.is_array()) refuse("\"targets\" is not a list");
    for (const json& entry : targets) {
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("frame") || !entry.contains("target"))
            refuse("each target is {\"frame\": N, \"target\": \"name\"}");
        const json& name = entry["target"];
        if (!name.is_string()) refuse("a target's name is not a text");
        const int frame = frame_field(entry, "frame");
        d->targets.push_back({target_clip(name.get<std::string>()), frame});
    }

    check_targets(*d);
    check_frames(*d);
    return d;
}

}  // namespace assignments
