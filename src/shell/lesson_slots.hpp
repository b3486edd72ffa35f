#pragma once
// The 70 lesson slots, one content slot per lesson: slot n is CLIPLECC<n>_<n+21>, loads
// lecciones/<style><index> by the style index and closes to the frame of the close rule,
// from shown and from shown again alike.

#include <optional>

#include "shell/content_slot.hpp"

namespace platform {
class ClassRegistry;
}

namespace shell {

// The parameters of lesson slot n (1..70), with its cell on the lessons page; nothing for
// any other number.
std::optional<SlotParameters> lesson_slot(int slot_number);

void register_lesson_slots(platform::ClassRegistry& registry);

}  // namespace shell
