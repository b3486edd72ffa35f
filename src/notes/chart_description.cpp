#include "notes/chart_description.hpp"

#include <algorithm>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "notes/key_strip.hpp"

namespace notes {

namespace {

using platform::PackageFormatError;
using nlohmann::json;

// Key strips stand between a page's text and its page buttons.
constexpr platform::Box kStripArea{0, 230, 1280, 370};
constexpr std::array<std::string_view, 5> kLanguages = {"esp", "ing", "ital", "fran", "port"};
// Names of the chart root's own children, which a strip may not take.
constexpr std::array<std::string_view, 10> kChartOwnNames = {
    "btn_siguiente", "button_1", "button_2", "button_1bis", "button_2bis", "button_3",
    "titulo",        "linea_1",  "linea_2",  "linea_3"};

[[noreturn]] void fail(const std::string& what) { throw PackageFormatError(what); }

const json& member(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) fail(where + ": \"" + key + "\" is missing");
    return *it;
}

std::string text(const json& object, const char* key, const std::string& where) {
    const json& value = member(object, key, where);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        fail(where + ": \"" + key + "\" must be a non-empty text");
    return value.get<std::string>();
}

int whole_number(const json& object, const char* key, const std::string& where) {
    const json& value = member(object, key, where);
    if (!value.is_number_integer()) fail(where + ": \"" + key + "\" must be a whole number");
    return value.get<int>();
}

bool inside(const platform::Box& inner, const platform::Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool overlap(const platform::Box& a, const platform::Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

ChartStrip read_strip(const json& value, const std::string& where) {
    if (!value.is_object()) fail(where + " must be an object");
    ChartStrip strip;
    strip.strip_class = text(value, "class", where);
    if (KeyStrip::key_count_of(strip.strip_class) == 0)
        fail(where + ": unknown key strip class \"" + strip.strip_class + "\"");
    strip.name = text(value, "name", where);
    if (std::find(kChartOwnNames.begin(), kChartOwnNames.end(), strip.name) != kChartOwnNames.end())
        fail(where + ": the name \"" + strip.name + "\" belongs to the chart itself");
    strip.box = KeyStrip::size_of(strip.strip_class);
    strip.box.x = whole_number(value, "x", where);
    strip.box.y = whole_number(value, "y", where);
    if (!inside(strip.box, kStripArea)) fail(where + ": the strip does not fit between the text and the page buttons");
    strip.octave = whole_number(value, "octave", where);
    if (strip.octave < 1 || strip.octave > 6) fail(where + ": \"octave\" must lie in 1..6");
    return strip;
}

ChartPage read_page(const json& value, const std::string& where) {
    if (!value.is_object()) fail(where + " must be an object");
    ChartPage page;
    page.title = text(value, "title", where);
    const json& lines = member(value, "lines", where);
    if (!lines.is_array() || lines.size() > kMaxPageLines)
        fail(where + ": \"lines\" must be a list of at most " + std::to_string(kMaxPageLines) + " texts");
    for (const json& line : lines) {
        if (!line.is_string()) fail(where + ": every line must be a text");
        page.lines.push_back(line.get<std::string>());
    }
    const json& strips = member(value, "strips", where);
    if (!strips.is_array()) fail(where + ": \"strips\" must be a list");
    for (std::size_t i = 0; i < strips.size(); ++i) {
        page.strips.push_back(read_strip(strips[i], where + ", strip " + std::to_string(i + 1)));
        for (std::size_t j = 0; j + 1 < page.strips.size(); ++j)
            if (overlap(page.strips[j].box, page.strips.back().box))
                fail(where + ": strips " + std::to_string(j + 1) + " and " + std::to_string(i + 1) + " overlap");
    }
    return page;
}

}  // namespace

std::shared_ptr<const ChartDescription> parse_chart_description(const json& data) {
    if (!data.is_object()) fail("the chart data must be an object");
    auto chart = std::make_shared<ChartDescription>();

    chart->language = text(data, "language", "chart");
    if (std::find(kLanguages.begin(), kLanguages.end(), chart->language) == kLanguages.end())
        fail("chart: unknown language \"" + chart->language + "\"");

    const json& names = member(data, "note_names", "chart");
    if (!names.is_array() || names.size() != chart->note_names.size()) fail("chart: \"note_names\" must list 12 names");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].is_string() || names[i].get_ref<const std::string&>().empty())
            fail("chart: note name " + std::to_string(i + 1) + " must be a non-empty text");
        chart->note_names[i] = names[i].get<std::string>();
        if (!seen.insert(chart->note_names[i]).second)
            fail("chart: note name \"" + chart->note_names[i] + "\" appears twice");
    }

    chart->next_label = text(data, "next_label", "chart");
    chart->previous_label = text(data, "previous_label", "chart");

    const json& pages = member(data, "pages", "chart");
    if (!pages.is_array() || pages.size() != chart->pages.size()) fail("chart: \"pages\" must list 4 pages");
    std::set<std::string> strip_names;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        chart->pages[p] = read_page(pages[p], "page " + std::to_string(p + 1));
        for (const auto& strip : chart->pages[p].strips)
            if (!strip_names.insert(strip.name).second)
                fail("page " + std::to_string(p + 1) + ": strip name \"" + strip.name + "\" is used twice");
    }
    return chart;
}

}  // namespace notes
