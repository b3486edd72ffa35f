/*
 * Holds the fixed data of the drills and of the launchers that open them, as two constant arrays
 * handed out by reference. A launcher names its drill by the string in its second column, which
 * has to match the first column of a drill row exactly. The arrays are ordered differently: drills
 * go con then sin, launchers sin then con, so index 0 is con1 in one and sin1 in the other. Pair
 * them by name, not by index.
 */
#include "notes/drill_table.hpp"

#include "course/palette.hpp"

namespace notes {

namespace {

constexpr auto con = DrillKind::con;
// Inside this namespace the name hides any global sin function, so trigonometry here would need
// ::sin or std::sin.
constexpr auto sin = DrillKind::sin;
constexpr auto one = Layout::one_set;
constexpr auto two = Layout::two_set;
constexpr auto four = Layout::four_set;
constexpr auto basic = NoteClipVariant::basic;
constexpr auto advance = NoteClipVariant::auto_advance;
constexpr auto no_error = ErrorControl::none;
constexpr auto error_clip = ErrorControl::error_clip;
// Used by sin3 alone, the one sin row with the four_set layout; error_clip_classes has entries for
// last note frames 13 and 25 only.
constexpr auto keyboard = ErrorControl::keyboard_clip;
constexpr auto drill_only = StartScreenStop::drill;
constexpr auto all_nested = StartScreenStop::all_nested;
constexpr auto stays = SectionOnClose::stays;
constexpr auto to_16 = SectionOnClose::show_point;
// Both section enums have a value called stays, so the opening one needs a different short name
// from the closing one above.
constexpr auto page = SectionOnOpen::stays;
constexpr auto to_10 = SectionOnOpen::content_shown;

// class, number, kind, layout, W, R, what the start screen stops, where the close sends
// the section root, note clips, error control
constexpr std::array<DrillParameters, 14> drill_rows{{
    {"mc_ej_esp_con1", 1, con, two, 50, 55, drill_only, stays, basic, no_error},
    {"mc_ej_esp_sin1", 1, sin, two, 30, 35, drill_only, stays, basic, error_clip},
    {"mc_ej_esp_con2", 2, con, two, 50, 55, drill_only, to_16, advance, no_error},
    {"mc_ej_esp_sin2", 2, sin, two, 30, 35, drill_only, to_16, basic, error_clip},
    {"mc_ej_esp_con3", 3, con, four, 55, 60, drill_only, to_16, advance, no_error},
    {"mc_ej_esp_sin3", 3, sin, four, 55, 60, drill_only, to_16, basic, keyboard},
    {"mc_ej_esp_con4", 4, con, one, 30, 35, all_nested, stays, basic, no_error},
    {"mc_ej_esp_sin4", 4, sin, one, 30, 35, drill_only, stays, basic, error_clip},
    {"mc_ej_esp_con5", 5, con, one, 30, 35, all_nested, stays, basic, no_error},
    {"mc_ej_esp_sin5", 5, sin, one, 30, 35, drill_only, stays, basic, error_clip},
    {"mc_ej_esp_con6", 6, con, one, 30, 35, all_nested, to_16, advance, no_error},
    {"mc_ej_esp_sin6", 6, sin, one, 30, 35, drill_only, to_16, basic, error_clip},
    {"mc_ej_esp_con7", 7, con, one, 30, 35, all_nested, to_16, advance, no_error},
    {"mc_ej_esp_sin7", 7, sin, one, 30, 35, drill_only, to_16, basic, error_clip},
}};

// The con launchers in the first row of the page, the sin launchers in the second, under
// the page's heading of the drills and right of each row's caption (con sonido, sin sonido).
constexpr platform::Box cell(int number, DrillKind kind) {
    // number counts from 1: exercise 1 starts at x 180 and exercise 7 at 180 + 150 * 6 = 1080,
    // ending at 1220. The pitch of 150 leaves 10 between buttons 140 wide. The rows are 56 apart,
    // so button_height has to stay below that to keep them from touching.
    return {180.0 + 150.0 * (number - 1), kind == con ? 100.0 : 156.0, 140, course::reach::button_height};
}

// What happens on opening does not mirror what happens on closing: con4 and con5 open with to_10,
// yet their drill rows close with stays. Change each side on its own.
constexpr std::array<DrillLauncherParameters, 14> launcher_rows{{
    {"CLIPNOTASEJER1ESP_7", "mc_ej_esp_sin1", page, cell(1, sin), "Ejercicio 1"},
    {"CLIPNOTASEJER1ESPcopy_14", "mc_ej_esp_con1", page, cell(1, con), "Ejercicio 1"},
    {"CLIPNOTASEJER2ESP_8", "mc_ej_esp_sin2", to_10, cell(2, sin), "Ejercicio 2"},
    {"CLIPNOTASEJER2ESPcopy_15", "mc_ej_esp_con2", to_10, cell(2, con), "Ejercicio 2"},
    {"CLIPNOTASEJER3ESP_9", "mc_ej_esp_sin3", to_10, cell(3, sin), "Ejercicio 3"},
    {"CLIPNOTASEJER3ESPcopy_16", "mc_ej_esp_con3", to_10, cell(3, con), "Ejercicio 3"},
    {"CLIPNOTASEJER4ESP_10", "mc_ej_esp_sin4", page, cell(4, sin), "Ejercicio 4"},
    {"CLIPNOTASEJER4ESPcopy_17", "mc_ej_esp_con4", to_10, cell(4, con), "Ejercicio 4"},
    {"CLIPNOTASEJER5ESP_11", "mc_ej_esp_sin5", page, cell(5, sin), "Ejercicio 5"},
    {"CLIPNOTASEJER5ESPcopy_18", "mc_ej_esp_con5", to_10, cell(5, con), "Ejercicio 5"},
    {"CLIPNOTASEJER6ESP_12", "mc_ej_esp_sin6", to_10, cell(6, sin), "Ejercicio 6"},
    {"CLIPNOTASEJER6ESPcopy_19", "mc_ej_esp_con6", to_10, cell(6, con), "Ejercicio 6"},
    {"CLIPNOTASEJER7ESP_13", "mc_ej_esp_sin7", to_10, cell(7, sin), "Ejercicio 7"},
    {"CLIPNOTASEJER7ESPcopy_20", "mc_ej_esp_con7", to_10, cell(7, con), "Ejercicio 7"},
}};

}  // namespace

// The arrays are constexpr with static storage, so the references stay valid for the whole run and
// can be used even while other statics are being initialised.
const std::array<DrillParameters, 14>& drill_table() { return drill_rows; }
const std::array<DrillLauncherParameters, 14>& drill_launcher_table() { return launcher_rows; }

}  // namespace notes
