/*
 * Turns a package's JSON into a description that is shared read-only. Parsing first ties the load
 * path to a style, index and slot, then reads the frames, the score step and the targets, each
 * within its own range. Only when everything is read do the two checks compare the values with one
 * another. A broken rule is refused with the name of its field, so no half-checked description
 * gets out.
 */
#include "assignments/assignment_description.hpp"

#include <algorithm>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "course/package_data.hpp"
#include "course/style_table.hpp"

namespace assignments {

namespace {

constexpr int largest_frame = 100000;
constexpr std::string_view path_prefix = "tareas/tar";

// One to four digits with no leading zero: "7" passes, while "0", "07" and "12345" do not. Each
// number thus has a single spelling, and the duplicate check can compare clip names as text.
bool is_plain_number(std::string_view text) {
    return !text.empty() && text.size() <= 4 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "7" names `clip_7`; "7bis" and "9bis" name `clip_7bis` and `clip_9bis`.
std::string target_clip(const course::DataObject& entry) {
    const std::string target = entry.text("target");
    if (is_plain_number(target) || target == "7bis" || target == "9bis") return "clip_" + target;
    entry.refuse("target", "\"" + target + "\" is neither a number nor 7bis or 9bis");
}

void check_targets(const AssignmentDescription& d) {
    const std::size_t count = d.targets.size();
    // Both pairs add up to ten points: 10 x 1 and 8 x 1.25. Comparing doubles with == works
    // because 1 and 1.25 are exact in binary.
    if (!((count == 10 && d.score_step == 1.0) || (count == 8 && d.score_step == 1.25)))
        course::refuse("targets", "a package has ten targets with score step 1 or eight with score step 1.25, not " +
                                      std::to_string(count) + " with " + nlohmann::json(d.score_step).dump());
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        if (!names.insert(d.targets[i].name).second)
            course::refuse("targets[" + std::to_string(i) + "]", d.targets[i].name + " is armed more than once");
}

// 1 < start <= miss area < first target < ... < last target < end: no frame arms two controls.
void check_frames(const AssignmentDescription& d) {
    if (d.start_frame <= 1) course::refuse("start_frame", "must come after frame 1");
    if (d.miss_area_frame < d.start_frame) course::refuse("miss_area_frame", "comes before the start frame");
    // Starting from the miss area lets one loop check the first target too: with the miss area at
    // 66, a first target at 66 is refused and one at 67 passes.
    int previous = d.miss_area_frame;
    std::string previous_name = "the miss area";
    for (std::size_t i = 0; i < d.targets.size(); ++i) {
        const course::ScoredTarget& t = d.targets[i];
        if (t.arming_frame <= previous)
            course::refuse("targets[" + std::to_string(i) + "].frame",
                           "frames must strictly increase: " + t.name + " at " + std::to_string(t.arming_frame) +
                               " does not come after " + previous_name + " at " + std::to_string(previous));
        previous = t.arming_frame;
        previous_name = t.name;
    }
    if (d.end_frame <= previous)
        course::refuse("end_frame", std::to_string(d.end_frame) + " does not come after " + previous_name + " at " +
                                        std::to_string(previous));
}

}  // namespace

std::shared_ptr<const AssignmentDescription> parse_assignment(const nlohmann::json& json, std::string_view load_path) {
    const course::DataObject data = course::package_data(json, load_path);
    auto d = std::make_shared<AssignmentDescription>();
    d->package = std::string(load_path);
    const auto style = course::style_of_package(d->package, path_prefix);
    if (!style) data.refuse("package", "\"" + d->package + "\" is no style and index of the assignments");
    d->style = style->style->style;
    d->index = style->index;
    d->slot = data.whole("slot", course::first_style_slot, course::last_style_slot);
    // Indexes count from 1 within a style, so index 1 falls on the style's first slot: for
    // tareas/tarblues1 in slot 16, 16 + 1 - 1 = 16.
    const int slot_of_path = style->style->first_slot + style->index - 1;
    if (d->slot != slot_of_path)
        data.refuse("slot", std::to_string(d->slot) + " does not load " + d->package + " (its slot is " +
                                std::to_string(slot_of_path) + ")");

    d->start_frame = data.whole("start_frame", 1, largest_frame);
    d->miss_area_frame = data.whole("miss_area_frame", 1, largest_frame);
    d->end_frame = data.whole("end_frame", 1, largest_frame);
    d->score_step = data.number("score_step", 0.01, 100);
    const course::DataList targets = data.list("targets", 1, 100);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const course::DataObject entry = targets.object(i);
        const std::string clip = target_clip(entry);
        d->targets.push_back({clip, entry.whole("frame", 1, largest_frame)});
        entry.refuse_unread();
    }
    // Comes after the last read, since a field counts as unread until then.
    data.refuse_unread();

    check_targets(*d);
    check_frames(*d);
    return d;
}

}  // namespace assignments
