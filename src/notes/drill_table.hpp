#pragma once
// The fourteen note drills and their fourteen drill launchers.

#include <array>

#include "notes/drill_launcher.hpp"
#include "notes/note_drill.hpp"

namespace notes {

const std::array<DrillParameters, 14>& drill_table();
const std::array<DrillLauncherParameters, 14>& drill_launcher_table();

}  // namespace notes
