#pragma once
// Draws a laid-out page of music as pictures inside the staff area: lines, bar lines,
// ledger lines, stems, beams and flags as filled boxes, clefs, time signature and rests
// in the music face. Pictures pass their clicks to the area that holds them.

#include "platform/display_object.hpp"
#include "reading/staff_layout.hpp"

namespace reading {

void draw_staff(platform::DisplayObject& area, const StaffLayout& layout);

}  // namespace reading
