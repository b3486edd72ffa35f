#pragma once
// What a note-name chart package carries: the names of the twelve notes in its
// language, the labels of its page buttons, and for each of its four pages a title,
// a few lines of text and the key strips that stand on it.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/class_registry.hpp"
#include "platform/display_object.hpp"

namespace notes {

// The twelve note names of one language, from C upwards by semitones.
using NoteNames = std::array<std::string, 12>;

inline constexpr int chart_pages = 4;
inline constexpr std::size_t max_page_lines = 3;

// One key strip on a page: its class (CLIPPIANO1_10 or CLIPPIANO2_18), its name on the
// chart, where it stands (its size follows from its class) and the octave its first
// key sounds in (4: the first key is middle C).
struct ChartStrip {
    std::string strip_class;
    std::string name;
    platform::Box box;
    int octave = 4;
};

struct ChartPage {
    std::string title;
    std::vector<std::string> lines;
    std::vector<ChartStrip> strips;
};

struct ChartDescription : platform::PackageData {
    std::string language;  // the code of a language of the language table: esp, ing, ...
    NoteNames note_names;
    std::string next_label;
    std::string previous_label;
    std::array<ChartPage, chart_pages> pages;
};

// Reads and checks a chart's data; throws platform::PackageFormatError naming what is
// wrong. Its `package` field names the path it was loaded from, "notas/notas_" and its
// language. Touches nothing shared (it runs on the loader's worker thread).
std::shared_ptr<const ChartDescription> parse_chart_description(const nlohmann::json& data,
                                                                std::string_view load_path);

}  // namespace notes
