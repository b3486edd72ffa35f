#include "assignments/assignment_description.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assignments/assignments_classes.hpp"

namespace {

using nlohmann::json;

json targets_at(std::initializer_list<std::pair<int, const char*>> list) {
    json out = json::array();
    for (const auto& [frame, target] : list) out.push_back({{"frame", frame}, {"target", target}});
    return out;
}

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
    auto d = assignments::parse_assignment(rock10());
    EXPECT_EQ(d->style, "rock");
    EXPECT_EQ(d->index, 10);
    EXPECT_EQ(d->start_frame, 15);
    EXPECT_EQ(d->miss_area_frame, 33);
    EXPECT_EQ(d->end_frame, 250);
    EXPECT_EQ(d->score_step, 1.0);
    ASSERT_EQ(d->targets.size(), 10u);
    EXPECT_EQ(d->targets[2].name, "clip_4");
    EXPECT_EQ(d->targets[2].arming_frame, 98);
    EXPECT_EQ(d->targets[8].name, "clip_9bis");
    EXPECT_EQ(d->targets[9].name, "clip_7bis");
}

TEST(AssignmentDescription, StartFrameMayArmTheMissArea) {
    json data = blues1();
    data["start_frame"] = 20;
    data["miss_area_frame"] = 20;
    EXPECT_NO_THROW(assignments::parse_assignment(data));
}

TEST(AssignmentDescription, RefusesADescriptionThatBreaksTheRules) {
    struct Row {
        const char* what;
        std::function<void(json&)> change;
        const char* reason;  // part of the message
    };
    const Row rows[] = {
        {"start at frame 1", [](json& d) { d["start_frame"] = 1; }, "start frame must come after frame 1"},
        {"miss area before start", [](json& d) { d["miss_area_frame"] = 24; }, "before the start frame"},
        {"target on the miss area's frame", [](json& d) { d["targets"][0]["frame"] = 66; }, "strictly increase"},
        {"target before the miss area", [](json& d) { d["targets"][0]["frame"] = 40; }, "strictly increase"},
        {"two targets on one frame", [](json& d) { d["targets"][3]["frame"] = 191; }, "strictly increase"},
        {"frames going back", [](json& d) { d["targets"][5]["frame"] = 200; }, "strictly increase"},
        {"last target on the end frame", [](json& d) { d["end_frame"] = 425; }, "end frame"},
        {"end before last target", [](json& d) { d["end_frame"] = 300; }, "end frame"},
        {"nine targets", [](json& d) { d["targets"].erase(9); }, "ten targets with score step 1"},
        {"eight targets with step 1", [](json& d) { d["targets"].erase(9); d["targets"].erase(8); }, "eight with score step 1.25"},
        {"ten targets with step 1.25", [](json& d) { d["score_step"] = 1.25; }, "ten targets with score step 1"},
        {"step 2", [](json& d) { d["score_step"] = 2; }, "score step"},
        {"a target armed twice", [](json& d) { d["targets"][9]["target"] = "1"; }, "armed more than once"},
        {"an unknown target name", [](json& d) { d["targets"][9]["target"] = "8bis"; }, "neither a number"},
        {"a target numbered 0", [](json& d) { d["targets"][9]["target"] = "0"; }, "neither a number"},
        {"a slot of another package", [](json& d) { d["slot"] = 17; }, "slot 17 does not load"},
        {"an index past its style", [](json& d) { d["package"] = "tareas/tarjazz6"; d["slot"] = 66; }, "no style and index"},
        {"a path outside the assignments", [](json& d) { d["package"] = "lecciones/blues1"; }, "tareas/tar"},
        {"a frame that is no whole number", [](json& d) { d["end_frame"] = 485.5; }, "whole frame number"},
        {"a negative frame", [](json& d) { d["targets"][0]["frame"] = -5; }, "outside frames"},
        {"a missing end frame", [](json& d) { d.erase("end_frame"); }, "missing field \"end_frame\""},
        {"an unknown field", [](json& d) { d["speed"] = 2; }, "unknown field \"speed\""},
        {"a target without its frame", [](json& d) { d["targets"][0].erase("frame"); }, "each target is"},
        {"targets not a list", [](json& d) { d["targets"] = "119: 1"; }, "not a list"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        json data = blues1();
        row.change(data);
        try {
            assignments::parse_assignment(data);
            ADD_FAILURE() << "accepted";
        } catch (const platform::PackageFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(row.reason), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(assignments::parse_assignment(json::array()), platform::PackageFormatError);
}

TEST(AssignmentDescription, RegisteredAsTheAssignmentRootClass) {
    platform::ClassRegistry registry;
    assignments::register_classes(registry);
    const platform::PackageClass* root_class = registry.package_class("AssignmentRoot");
    ASSERT_NE(root_class, nullptr);
    auto data = root_class->parse(blues1(), "");
    EXPECT_NE(std::dynamic_pointer_cast<const assignments::AssignmentDescription>(data), nullptr);
    json broken = blues1();
    broken["score_step"] = 1.25;
    EXPECT_THROW(root_class->parse(broken, ""), platform::PackageFormatError);
}

}  // namespace
