/*
 * Turns a chart package's JSON into a ChartDescription, or refuses it at the first rule it breaks.
 * parse_chart_description reads the package's own fields and hands each page to read_page, which
 * hands each strip to read_strip. A refusal has to leave by exception, since the code after a
 * refuse call carries on as if the value were good. Each of the three readers calls refuse_unread
 * last, once it has asked for every field it knows.
 */
#include "notes/chart_description.hpp"

#include <algorithm>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "course/language_table.hpp"
#include "course/package_data.hpp"
#include "notes/key_strip.hpp"

namespace notes {

namespace {

using nlohmann::json;

// Key strips stand between a page's text and its page buttons.
constexpr platform::Box strip_area{0, 230, 1280, 370};
// Names of the chart root's own children, which a strip may not take.
constexpr std::array<std::string_view, 10> chart_own_names = {
    "btn_siguiente", "button_1", "button_2", "button_1bis", "button_2bis", "button_3",
    "titulo",        "linea_1",  "linea_2",  "linea_3"};

// Touching edges count as inside: strip_area ends at y = 230 + 370 = 600, so a strip whose bottom
// is exactly 600 still fits.
bool inside(const platform::Box& inner, const platform::Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so strips that only share an edge do not overlap: one from x = 0 to
// 100 and one starting at x = 100 may stand side by side.
bool overlap(const platform::Box& a, const platform::Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The class is checked first because the box size is taken from it further down.
ChartStrip read_strip(const course::DataObject& value) {
    ChartStrip strip;
    strip.strip_class = value.text("class");
    if (KeyStrip::key_count_of(strip.strip_class) == 0)
        value.refuse("class", "\"" + strip.strip_class + "\" is no key strip class");
    strip.name = value.text("name");
    if (std::find(chart_own_names.begin(), chart_own_names.end(), strip.name) != chart_own_names.end())
        value.refuse("name", "\"" + strip.name + "\" belongs to the chart itself");
    strip.box = KeyStrip::size_of(strip.strip_class);
    strip.box.x = value.whole("x", 0, 1280);
    strip.box.y = value.whole("y", 0, 800);
    // The ranges above bound only the corner; this check takes the strip's width and height into
    // account as well.
    if (!inside(strip.box, strip_area)) value.refuse("y", "the strip does not fit between the text and the page buttons");
    strip.octave = value.whole("octave", 1, 6);
    value.refuse_unread();
    return strip;
}

ChartPage read_page(const course::DataObject& value) {
    ChartPage page;
    page.title = value.text("title");
    page.lines = value.list("lines", 0, max_page_lines).texts();
    const course::DataList strips = value.list("strips", 0, 16);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        page.strips.push_back(read_strip(strips.object(i)));
        // Compares the strip just added with those before it. Writing j + 1 < size leaves out the
        // strip itself, and for the first strip the loop does not run.
        for (std::size_t j = 0; j + 1 < page.strips.size(); ++j)
            if (overlap(page.strips[j].box, page.strips.back().box))
                strips.refuse(i, "overlaps strip " + std::to_string(j));
    }
    value.refuse_unread();
    return page;
}

}  // namespace

std::shared_ptr<const ChartDescription> parse_chart_description(const json& json, std::string_view load_path) {
    const course::DataObject data = course::package_data(json, load_path);
    auto chart = std::make_shared<ChartDescription>();

    chart->language = data.text("language");
    if (!course::language_of_code(chart->language)) {
        std::string codes;
        for (const course::LanguageRow& row : course::languages)
            codes += (codes.empty() ? "" : ", ") + std::string(row.code);
        data.refuse("language", "\"" + chart->language + "\" is none of " + codes);
    }
    // Ties the content to its path: a package loaded from notas/notas_ing must say "ing", so one
    // language's chart cannot stand in for another's.
    if (load_path != "notas/notas_" + chart->language)
        data.refuse("language", "\"" + chart->language + "\" is not the language of " + std::string(load_path));

    // The lower and upper bounds are both the array's size, twelve, so the index below stays
    // within note_names.
    const course::DataList names = data.list("note_names", chart->note_names.size(), chart->note_names.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        chart->note_names[i] = names.text(i);
        if (!seen.insert(chart->note_names[i]).second)
            names.refuse(i, "\"" + chart->note_names[i] + "\" appears twice");
    }

    chart->next_label = data.text("next_label");
    chart->previous_label = data.text("previous_label");

    const course::DataList pages = data.list("pages", chart->pages.size(), chart->pages.size());
    // Declared outside the loop, so a strip name has to be unique across all pages, not just on
    // its own.
    std::set<std::string> strip_names;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        chart->pages[p] = read_page(pages.object(p));
        for (const auto& strip : chart->pages[p].strips)
            if (!strip_names.insert(strip.name).second)
                pages.refuse(p, "strip name \"" + strip.name + "\" is used twice");
    }
    data.refuse_unread();
    return chart;
}

}  // namespace notes
