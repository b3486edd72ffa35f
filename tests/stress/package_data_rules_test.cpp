// Every kind of package goes through the one reader of package data: for each kind an
// unknown key, a number out of range and a `package` field naming another path are each
// refused, with one line that names the key and the reason.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "package_samples.hpp"
#include "platform/package_loader.hpp"

namespace {

struct KindRules {
    const char* kind;
    const char* number;          // a JSON pointer into the data to a number the kind range-checks
    const char* number_key;      // how the refusal names it
};

const KindRules kind_rules[] = {
    {"lesson", "/part_a/loop_frame", "part_a.loop_frame"},
    {"assignment", "/targets/0/frame", "targets[0].frame"},
    {"reading", "/targets", "targets"},
    {"chart", "/pages/1/strips/0/octave", "pages[1].strips[0].octave"},
};

struct Damage {
    const char* what;
    void (*spoil)(nlohmann::json& data, const KindRules& rules);
    const char* (*key)(const KindRules& rules);
    const char* reason;
};

const Damage damages[] = {
    {"an unknown key", [](nlohmann::json& data, const KindRules&) { data["tempo"] = 90; },
     [](const KindRules&) { return "tempo"; }, "is not a key of this package's data"},
    {"a number out of range",
     [](nlohmann::json& data, const KindRules& rules) { data[nlohmann::json::json_pointer(rules.number)] = 1000000000; },
     [](const KindRules& rules) { return rules.number_key; }, "1000000000 lies outside"},
    {"a package field naming another path",
     [](nlohmann::json& data, const KindRules&) { data["package"] = "otra/ruta"; },
     [](const KindRules&) { return "package"; }, "\"otra/ruta\" is not the path the package was loaded from"},
};

TEST(PackageDataRules, EveryKindRefusesEachBreachWithOneLine) {
    for (const KindRules& rules : kind_rules) {
        stress::PackageKind kind{};
        for (const auto& k : stress::package_kinds())
            if (std::string(k.name) == rules.kind) kind = k;
        const auto sample = stress::sample_of(kind);
        ASSERT_TRUE(sample) << rules.kind;
        ASSERT_EQ(platform::parse_package_text(sample->text, sample->path, stress::course_classes()).error(), "")
            << sample->path;
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(rules.kind) + ": " + damage.what);
            nlohmann::json file = nlohmann::json::parse(sample->text);
            damage.spoil(file["data"], rules);
            const auto parsed = platform::parse_package_text(file.dump(2), sample->path, stress::course_classes());
            EXPECT_FALSE(parsed);
            const std::string expected_start = std::string("data: ") + damage.key(rules) + ": ";
            EXPECT_EQ(parsed.error().rfind(expected_start, 0), 0u) << parsed.error();
            EXPECT_NE(parsed.error().find(damage.reason), std::string::npos) << parsed.error();
            EXPECT_EQ(parsed.error().find('\n'), std::string::npos) << parsed.error();
        }
    }
}

}  // namespace
