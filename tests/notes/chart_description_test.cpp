/*
 * Checks which data the chart parser turns into a chart and which it refuses with a
 * `PackageFormatError`. The tests start from the small valid chart of the fixture, and the
 * refusals come from changing that chart in one place at a time. They all read through the
 * one-argument `parse_chart_description` below, which supplies the package path. No stage or mixer
 * is needed, since only the parsed description or the error is looked at.
 */
#include <fstream>
#include <string>
#include <vector>

#include "chart_fixture.hpp"
#include "platform/class_registry.hpp"

using nlohmann::json;
// Read as the loader reads the Spanish chart.
std::shared_ptr<const notes::ChartDescription> parse_chart_description(const json& data) {
    // The path takes part in the checks: data whose language is "ing" is refused under this one,
    // although the data is otherwise whole.
    return notes::parse_chart_description(data, "notas/notas_esp");
}

// Array indices count from 0, so `pages[3]` is page 4 and `note_names[7]` is the name seven
// semitones above Do. The data gives the strip no width: the 640 follows from its class, and with
// x 320 the strip ends at 960.
TEST(ChartDescription, ReadsTheSmallChart) {
    auto chart = parse_chart_description(notes_test::small_chart_data());
    EXPECT_EQ(chart->language, "esp");
    EXPECT_EQ(chart->note_names[7], "Sol");
    ASSERT_EQ(chart->pages[3].strips.size(), 1u);
    const auto& strip = chart->pages[3].strips[0];
    EXPECT_EQ(strip.strip_class, "CLIPPIANO2_18");
    EXPECT_EQ(strip.box.x, 320);
    EXPECT_EQ(strip.box.w, 640);
    EXPECT_EQ(chart->pages[2].lines, (std::vector<std::string>{"b", "c"}));
}

// Each row breaks one rule, and `reason` is a part of the message expected, mostly with the path
// of the offending member. The language has two rows because two rules guard it: it must be a
// known one, and it must match the package path.
TEST(ChartDescription, RefusesDataThatBreaksItsRules) {
    struct Case {
        const char* what;
        json::json_pointer where;
        json value;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"eleven names", json::json_pointer("/note_names"), json::array({"Do", "Re"}), "note_names: holds 2 entries, not 12"},
        {"a repeated name", json::json_pointer("/note_names/1"), "Do", "appears twice"},
        {"an empty name", json::json_pointer("/note_names/0"), "", "note_names[0]: is an empty text"},
        {"an unknown language", json::json_pointer("/language"), "klingon", "language: \"klingon\" is none of"},
        {"three pages", json::json_pointer("/pages"), json::array({json::object(), json::object(), json::object()}),
         "pages: holds 3 entries, not 4"},
        {"no next label", json::json_pointer("/next_label"), 7, "next_label"},
        {"an unknown strip", json::json_pointer("/pages/0/strips/0/class"), "CLIPPIANO3_99", "pages[0].strips[0].class: \"CLIPPIANO3_99\" is no key strip class"},
        {"a strip over the buttons", json::json_pointer("/pages/0/strips/0/y"), 500, "does not fit"},
        {"a strip off the page", json::json_pointer("/pages/0/strips/0/x"), -10, "pages[0].strips[0].x: -10 lies outside"},
        {"an octave out of range", json::json_pointer("/pages/0/strips/0/octave"), 9, "pages[0].strips[0].octave: 9 lies outside 1 to 6"},
        {"a language of another chart", json::json_pointer("/language"), "ing", "is not the language of notas/notas_esp"},
        {"an unknown key", json::json_pointer("/pages/2/footer"), "x", "pages[2].footer: is not a key"},
        {"a strip far off the canvas", json::json_pointer("/pages/0/strips/0/x"), 1000000, "pages[0].strips[0].x: 1000000 lies outside 0 to 1280"},
        {"a strip named as a page button", json::json_pointer("/pages/0/strips/0/name"), "button_2", "belongs to"},
        {"a strip name used twice", json::json_pointer("/pages/3/strips/0/name"), "teclado_1", "used twice"},
        {"four lines", json::json_pointer("/pages/1/lines"), json::array({"a", "b", "c", "d"}), "pages[1].lines: holds 4 entries, not 0 to 3"},
        {"a title that is no text", json::json_pointer("/pages/1/title"), json::array(), "title"},
    };
    for (const auto& c : cases) {
        json data = notes_test::small_chart_data();
        // Assigning through a JSON pointer replaces a member that exists and adds one that
        // doesn't, which is how the unknown key `footer` gets into page 3.
        data[c.where] = c.value;
        try {
            parse_chart_description(data);
            // A non-fatal failure, so the remaining rows still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const platform::PackageFormatError& error) {
            // Matching the text shows that the intended rule refused the data; the exception type
            // alone would also fit a refusal for some other reason.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(ChartDescription, RefusesOverlappingStripsOnOnePage) {
    json data = notes_test::small_chart_data();
    data["pages"][0]["strips"].push_back(
        {{"class", "CLIPPIANO1_10"}, {"name", "teclado_otro"}, {"x", 600}, {"y", 320}, {"octave", 3}});
    // The left edges are 240 apart (360 and 600) and the tops only 20, so the strips cover each
    // other. Moved to 20 and 680, the same two strips pass with their heights unchanged, which
    // shows that position alone caused the refusal.
    EXPECT_THROW(parse_chart_description(data), platform::PackageFormatError);
    data["pages"][0]["strips"][0]["x"] = 20;
    data["pages"][0]["strips"][1]["x"] = 680;
    EXPECT_NO_THROW(parse_chart_description(data));
}

TEST(ChartDescription, RefusesAMemberThatIsMissing) {
    for (const char* key : {"language", "note_names", "next_label", "previous_label", "pages"}) {
        json data = notes_test::small_chart_data();
        data.erase(key);
        EXPECT_THROW(parse_chart_description(data), platform::PackageFormatError) << key;
    }
    // Data that is no object at all must end in the same error type, not in one from the JSON
    // library.
    EXPECT_THROW(parse_chart_description(json::array()), platform::PackageFormatError);
}
