/*
 * Builds assignment descriptions as JSON, gives them to parse_assignment and checks the fields
 * that come out or the reason for the refusal. Two valid documents serve as the base; the refusal
 * tests take a new copy of one, break it and look for the reason in the PackageFormatError. The
 * last test reaches a parser through the class registry and expects the same type and the same
 * refusals from it.
 */
#include "assignments/assignment_description.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assignments/assignments_classes.hpp"

namespace {

using nlohmann::json;

// Keeps the order of the list, which is the arming order: {119, "1"} becomes {"frame": 119,
// "target": "1"}. Starting from json::array() makes an empty list come out as [] and not as null.
json targets_at(std::initializer_list<std::pair<int, const char*>> list) {
    json out = json::array();
    for (const auto& [frame, target] : list) out.push_back({{"frame", frame}, {"target", target}});
    return out;
}

// A valid description that callers change freely, as each call builds a new one. Its frames run in
// the required order: start 25, miss area 66, targets from 119 to 425, end 485. The refusal rows
// depend on these numbers, so a change here has to be carried over to them.
json blues1() {
    return {{"package", "tareas/tarblues1"},
            {"slot", 16},
            {"start_frame", 25},
            {"miss_area_frame", 66},
            {"end_frame", 485},
            {"score_step", 1},
            {"targets", targets_at({{119, "1"}, {137, "2"}, {191, "3"}, {233, "4"}, {287, "5"},
                                    {311, "6"}, {335, "7"}, {383, "8"}, {407, "9"}, {425, "10"}})}};
}

// Read as the loader reads it: from the path the data names.
std::shared_ptr<const assignments::AssignmentDescription> parse(const json& data) {
    // The order of the checks matters: the key is read only once the data is known to be an object
    // that has it. Data without a usable name still reaches parse_assignment, under a stand-by
    // path, so that the refusal comes from there and not from the JSON library.
    const bool named = data.is_object() && data.contains("package") && data["package"].is_string();
    return assignments::parse_assignment(data, named ? data["package"].get<std::string>() : "tareas/tarblues1");
}

// Valid as well, but armed out of numerical order (4 before 3, 6 before 5) and with two "bis"
// names, so a reader that sorted by number or took only digits would show up.
json rock10() {
    return {{"package", "tareas/tarrock10"},
            {"slot", 10},
            {"start_frame", 15},
            {"miss_area_frame", 33},
            {"end_frame", 250},
            {"score_step", 1},
            {"targets", targets_at({{56, "1"}, {71, "2"}, {98, "4"}, {128, "3"}, {140, "6"},
                                    {155, "5"}, {170, "7"}, {185, "9"}, {206, "9bis"}, {224, "7bis"}})}};
}

TEST(AssignmentDescription, ReadsFramesStepAndTargetsInArmingOrder) {
    auto d = parse(rock10());
    // The data has no field for style or index; the path tareas/tarrock10 carries both.
    EXPECT_EQ(d->style, course::Style::rock);
    EXPECT_EQ(d->index, 10);
    EXPECT_EQ(d->start_frame, 15);
    EXPECT_EQ(d->miss_area_frame, 33);
    EXPECT_EQ(d->end_frame, 250);
    EXPECT_EQ(d->score_step, 1.0);
    ASSERT_EQ(d->targets.size(), 10u);
    // The third entry of the list is target "4" at frame 98, so position 2 holds clip_4: the list
    // order is kept and the name gains the prefix clip_.
    EXPECT_EQ(d->targets[2].name, "clip_4");
    EXPECT_EQ(d->targets[2].arming_frame, 98);
    EXPECT_EQ(d->targets[8].name, "clip_9bis");
    EXPECT_EQ(d->targets[9].name, "clip_7bis");
}

TEST(AssignmentDescription, StartFrameMayArmTheMissArea) {
    json data = blues1();
    // Start and miss area may share a frame, 20 and 20 here. One frame earlier is refused, as the
    // row with 24 against a start of 25 shows.
    data["start_frame"] = 20;
    data["miss_area_frame"] = 20;
    EXPECT_NO_THROW(parse(data));
}

TEST(AssignmentDescription, RefusesADescriptionThatBreaksTheRules) {
    // One way to break the base description: change edits the copy in place, and reason is looked
    // for anywhere in the message.
    struct Row {
        const char* what;
        std::function<void(json&)> change;
        const char* reason;  // part of the message
    };
    // The frames are chosen against blues1. The first target moved to 66 meets the miss area, the
    // fourth moved to 191 meets the third, the sixth moved to 200 falls behind the fifth at 287,
    // and an end of 425 equals the last target: equal frames are refused as well as earlier ones.
    // Target count and step go together, ten with 1 or eight with 1.25. The row with eight targets
    // erases position 9 before 8, since erasing shifts whatever follows.
    const Row rows[] = {
        {"start at frame 1", [](json& d) { d["start_frame"] = 1; }, "start_frame: must come after frame 1"},
        {"miss area before start", [](json& d) { d["miss_area_frame"] = 24; }, "before the start frame"},
        {"target on the miss area's frame", [](json& d) { d["targets"][0]["frame"] = 66; }, "strictly increase"},
        {"target before the miss area", [](json& d) { d["targets"][0]["frame"] = 40; }, "strictly increase"},
        {"two targets on one frame", [](json& d) { d["targets"][3]["frame"] = 191; }, "strictly increase"},
        {"frames going back", [](json& d) { d["targets"][5]["frame"] = 200; }, "strictly increase"},
        {"last target on the end frame", [](json& d) { d["end_frame"] = 425; }, "end_frame: 425 does not come after"},
        {"end before last target", [](json& d) { d["end_frame"] = 300; }, "end_frame: 300"},
        {"nine targets", [](json& d) { d["targets"].erase(9); }, "ten targets with score step 1"},
        {"eight targets with step 1", [](json& d) { d["targets"].erase(9); d["targets"].erase(8); }, "eight with score step 1.25"},
        {"ten targets with step 1.25", [](json& d) { d["score_step"] = 1.25; }, "ten targets with score step 1"},
        {"step 2", [](json& d) { d["score_step"] = 2; }, "score step"},
        {"a target armed twice", [](json& d) { d["targets"][9]["target"] = "1"; }, "armed more than once"},
        {"an unknown target name", [](json& d) { d["targets"][9]["target"] = "8bis"; }, "neither a number"},
        {"a target numbered 0", [](json& d) { d["targets"][9]["target"] = "0"; }, "neither a number"},
        {"a slot of another package", [](json& d) { d["slot"] = 17; }, "slot: 17 does not load"},
        {"an index past its style", [](json& d) { d["package"] = "tareas/tarjazz6"; d["slot"] = 66; }, "no style and index"},
        {"a path outside the assignments", [](json& d) { d["package"] = "lecciones/blues1"; }, "no style and index"},
        {"a frame that is no whole number", [](json& d) { d["end_frame"] = 485.5; }, "end_frame: is not a whole number"},
        {"a negative frame", [](json& d) { d["targets"][0]["frame"] = -5; }, "targets[0].frame: -5 lies outside 1 to"},
        {"a missing end frame", [](json& d) { d.erase("end_frame"); }, "end_frame: is missing"},
        {"an unknown field", [](json& d) { d["speed"] = 2; }, "speed: is not a key of"},
        {"a target without its frame", [](json& d) { d["targets"][0].erase("frame"); }, "targets[0].frame: is missing"},
        {"targets not a list", [](json& d) { d["targets"] = "119: 1"; }, "targets: is not a list"},
        {"a key a target does not have", [](json& d) { d["targets"][2]["beat"] = 3; }, "targets[2].beat: is not a key"},
        {"a step out of range", [](json& d) { d["score_step"] = 1e9; }, "score_step: 1000000000.0 lies outside"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new copy for each row, so one row's change never reaches the next.
        json data = blues1();
        row.change(data);
        // Caught by hand because the message is needed. ADD_FAILURE does not stop the test, so the
        // remaining rows still run.
        try {
            parse(data);
            ADD_FAILURE() << "accepted";
        } catch (const platform::PackageFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(row.reason), std::string::npos) << error.what();
        }
    }
    // A document that is no object at all must give the same error type, not one of the JSON
    // library's own.
    EXPECT_THROW(parse(json::array()), platform::PackageFormatError);
    // The package names the path it was loaded from.
    try {
        // Called directly, because the parse helper takes the path from the data and the two could
        // never disagree.
        assignments::parse_assignment(blues1(), "tareas/tarblues2");
        ADD_FAILURE() << "accepted from another path";
    } catch (const platform::PackageFormatError& error) {
        // Compared whole, unlike the rows above: both paths must appear, the named one first.
        EXPECT_EQ(std::string(error.what()),
                  "package: \"tareas/tarblues1\" is not the path the package was loaded from, \"tareas/tarblues2\"");
    }
}

TEST(AssignmentDescription, RegisteredAsTheAssignmentRootClass) {
    platform::ClassRegistry registry;
    assignments::register_classes(registry);
    // Looked up by the class name as text; the pointer is used below, so a null one ends the test
    // here.
    const platform::PackageClass* root_class = registry.package_class("AssignmentRoot");
    ASSERT_NE(root_class, nullptr);
    auto data = root_class->parse(blues1(), "tareas/tarblues1");
    // The registry's parser returns a more general pointer, and the cast shows that an
    // AssignmentDescription is behind it.
    EXPECT_NE(std::dynamic_pointer_cast<const assignments::AssignmentDescription>(data), nullptr);
    json broken = blues1();
    // Ten targets with step 1.25 break the pairing rule, which has to hold on this route too.
    broken["score_step"] = 1.25;
    EXPECT_THROW(root_class->parse(broken, "tareas/tarblues1"), platform::PackageFormatError);
}

}  // namespace
