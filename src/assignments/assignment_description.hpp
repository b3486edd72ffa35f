#pragma once
// An assignment's description, as its package file carries it, parsed and checked when
// the package loads; the assignment player trusts it afterwards.
//
// Package data:
//   {"package": "tareas/tarblues1", "slot": 16, "start_frame": 25, "miss_area_frame": 66,
//    "end_frame": 485, "score_step": 1,
//    "targets": [{"frame": 119, "target": "1"}, ..., {"frame": 206, "target": "9bis"}]}
// A target "n" is the clip `clip_n`; the targets are listed in arming order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "course/scored_exercise.hpp"
#include "course/style_table.hpp"
#include "platform/class_registry.hpp"

namespace assignments {

struct AssignmentDescription : platform::PackageData {
    std::string package;  // "tareas/tar" + style + index
    int slot = 0;         // the assignment slot that loads it, 1..70
    course::Style style{};
    int index = 0;        // within the style
    int start_frame = 0;
    int miss_area_frame = 0;
    int end_frame = 0;
    double score_step = 1;
    std::vector<course::ScoredTarget> targets;  // clip names and arming frames, in arming order
};

// Parses and checks the data; throws platform::PackageFormatError naming the broken rule:
//   1 < start frame <= miss-area frame < first target's frame < ... < last target's frame
//   < end frame; ten targets with step 1 or eight with step 1.25; each target armed once;
//   the `package` field names the path it was loaded from, and the slot is the one the
//   style index gives that path.
std::shared_ptr<const AssignmentDescription> parse_assignment(const nlohmann::json& data, std::string_view load_path);

}  // namespace assignments
