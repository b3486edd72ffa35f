/*
 * Reads values from a small JSON sample through checked accessors and compares the complete text
 * of each refusal, so the wording and the key path are part of what is tested. A read that breaks
 * a rule throws, and refusal() turns the exception into a line that a table can hold. Reading also
 * leaves a mark: refuse_unread() reports a key that no accessor has touched, so the reads made
 * before it decide its answer.
 */
#include "course/package_data.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/class_registry.hpp"

namespace {

using nlohmann::json;

// The one line a read gives, or "" when it reads.
std::string refusal(const std::function<void()>& read) {
    // Only PackageFormatError counts as a refusal; an exception of another type passes through and
    // fails the test that made the read.
    try {
        read();
    } catch (const platform::PackageFormatError& e) {
        return e.what();
    }
    return "";
}

// The cases depend on these values: slot 1 breaks the range 2 to 70, and step 1.25 is refused both
// as a whole number and by the range 0 to 1.
const json sample = json::parse(R"({
    "package": "lecciones/rock1", "slot": 1, "step": 1.25, "loud": true,
    "part_a": {"loop_frame": 300, "measure_starts": [60, 92, 124]},
    "notes": ["E4", "G4"]
})");

TEST(PackageData, EachFieldIsCheckedAsItIsReadAndNamedByItsKeyPath) {
    const course::DataObject data = course::package_data(sample, "lecciones/rock1");
    struct Case {
        const char* what;
        std::function<void()> read;
        const char* line;  // "" when it reads
    };
    // A list is checked twice, first its length and then its values: measure_starts has 3 entries,
    // which fits 1 to 12, and wholes(61, 1000) then stops at entry 0, since 60 is below 61.
    const Case cases[] = {
        {"a whole number in range", [&] { EXPECT_EQ(data.whole("slot", 1, 70), 1); }, ""},
        {"a whole number out of range", [&] { data.whole("slot", 2, 70); }, "slot: 1 lies outside 2 to 70"},
        {"a number for a whole one", [&] { data.whole("step", 0, 10); }, "step: is not a whole number"},
        {"a number out of range", [&] { data.number("step", 0, 1); }, "step: 1.25 lies outside 0.0 to 1.0"},
        {"a missing key", [&] { data.text("clef"); }, "clef: is missing"},
        {"a text that is a number", [&] { data.text("slot"); }, "slot: is not a text"},
        {"a flag", [&] { EXPECT_TRUE(data.flag("loud")); }, ""},
        {"a nested key", [&] { data.object("part_a").whole("loop_frame", 1, 200); },
         "part_a.loop_frame: 300 lies outside 1 to 200"},
        {"an entry of a list", [&] { data.object("part_a").list("measure_starts", 1, 12).wholes(61, 1000); },
         "part_a.measure_starts[0]: 60 lies outside 61 to 1000"},
        {"a list too short", [&] { data.list("notes", 3, 3); }, "notes: holds 2 entries, not 3"},
        {"a list that is an object", [&] { data.list("part_a", 0, 9); }, "part_a: is not a list"},
        {"an object that is a list", [&] { data.object("notes"); }, "notes: is not an object"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.read), c.line) << c.what;
}

TEST(PackageData, AKeyNothingReadIsRefused) {
    const course::DataObject data = course::package_data(sample, "lecciones/rock1");
    data.whole("slot", 1, 70);
    data.number("step", 0, 2);
    data.flag("loud");
    // With this read only part_a is left. The "package" key is not read here and still goes
    // unreported.
    data.list("notes", 2, 2).texts();
    EXPECT_EQ(refusal([&] { data.refuse_unread(); }), "part_a: is not a key of this package's data");
    // Opening the nested object marks part_a as read in data, while the keys inside it are tracked
    // by part on its own.
    const course::DataObject part = data.object("part_a");
    part.whole("loop_frame", 1, 1000);
    EXPECT_EQ(refusal([&] { part.refuse_unread(); }), "part_a.measure_starts: is not a key of \"part_a\"");
    // Asking for the list is enough to mark its key; its entries need not be read.
    part.list("measure_starts", 3, 3);
    EXPECT_EQ(refusal([&] { part.refuse_unread(); }), "");
    EXPECT_EQ(refusal([&] { data.refuse_unread(); }), "");
}

TEST(PackageData, ThePackageFieldNamesTheLoadPath) {
    EXPECT_EQ(refusal([] { course::package_data(sample, "lecciones/rock2"); }),
              "package: \"lecciones/rock1\" is not the path the package was loaded from, \"lecciones/rock2\"");
    EXPECT_EQ(refusal([] { course::package_data(json::object(), "lecciones/rock1"); }), "package: is missing");
    // No key is at fault when the whole document has the wrong type, so this line carries no key
    // path.
    EXPECT_EQ(refusal([] { course::package_data(json::array(), "lecciones/rock1"); }), "is not an object");
}

TEST(PackageData, HugeAndNegativeNumbersAreRefusedNotWrapped) {
    // Cut to 32 bits, b would become 0 and c, which is 2^32 + 1, would become 1, and both would
    // pass as 0 to 100. Read as signed 64-bit, a would become -1 and the message would show the
    // wrong number.
    const json data = json::parse(R"({"a": 18446744073709551615, "b": -9223372036854775808, "c": 4294967297})");
    const course::DataObject object(data, "");
    EXPECT_EQ(refusal([&] { object.whole("a", 0, 100); }), "a: 18446744073709551615 lies outside 0 to 100");
    EXPECT_EQ(refusal([&] { object.whole("b", 0, 100); }), "b: -9223372036854775808 lies outside 0 to 100");
    EXPECT_EQ(refusal([&] { object.whole("c", 0, 100); }), "c: 4294967297 lies outside 0 to 100");
}

}  // namespace
