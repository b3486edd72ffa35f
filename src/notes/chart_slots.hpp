#pragma once
// The five chart slots: content slots that open the note-name chart of one language.
// Their open button is btn_notas_jalar; they have no slot number, and both their close
// handlers send their parent to frame 16, the interstitial show point.

#include <array>
#include <string_view>

#include "platform/display_object.hpp"

namespace platform {
class ClassRegistry;
}

namespace notes {

struct ChartSlotRow {
    std::string_view class_name;
    std::string_view language;
    std::string_view package_path;
    platform::Box open_box;   // the slot's cell on its page
    std::string_view label;   // in the language of the screen the slot stands on
};

// The Spanish slot stands on the notes page among the drill launchers and reading slots;
// each of the others is alone on the page of its language screen.
inline constexpr std::array<ChartSlotRow, 5> chart_slot_rows = {{
    {"CLIPNOTAS1ESP_6", "esp", "notas/notas_esp", {20, 200, 300, 40}, "Nombres de las notas"},
    {"CLIPNOTAS1ING_248", "ing", "notas/notas_ing", {20, 80, 250, 40}, "Note names"},
    {"CLIPNOTAS1ITAL_272", "ital", "notas/notas_ital", {20, 80, 250, 40}, "Nomi delle note"},
    {"CLIPNOTAS1FRAN_296", "fran", "notas/notas_fran", {20, 80, 250, 40}, "Noms des notes"},
    {"CLIPNOTAS1PORT_320", "port", "notas/notas_port", {20, 80, 250, 40}, "Nomes das notas"},
}};

inline constexpr int chart_slot_close_frame = 16;

void register_chart_slots(platform::ClassRegistry& registry);

}  // namespace notes
