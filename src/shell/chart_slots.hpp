#pragma once
// The chart slots, one a language of the language table: content slots that open the
// note-name chart of their language, notas/notas_<code>. Their class is the language's
// chart slot class, their open button btn_notas_jalar labelled with the language's chart
// label; they have no slot number, and both their close handlers send their parent to frame
// 16, the interstitial show point. The Spanish slot stands on the notes page among the drill
// launchers and reading slots; each of the others is alone on the page of its language's
// screen.

#include "course/language_table.hpp"
#include "shell/content_slot.hpp"

namespace platform {
class ClassRegistry;
}

namespace shell {

inline constexpr int chart_slot_close_frame = 16;

// The parameters of the chart slot of a language.
SlotParameters chart_slot(course::Language language);

void register_chart_slots(platform::ClassRegistry& registry);

}  // namespace shell
