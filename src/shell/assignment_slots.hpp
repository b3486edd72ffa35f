#pragma once
// The 70 assignment slots, one content slot per rhythm assignment: slot n is
// CLIPTAR<n>_<n+104>, loads tareas/tar<style><index> by the style index and closes by the
// close rule, except that slot 30 closes from shown again to the quiet return (15).

#include <optional>

#include "shell/content_slot.hpp"

namespace platform {
class ClassRegistry;
}

namespace shell {

// The parameters of assignment slot n (1..70), with its cell on the lessons page; nothing
// for any other number.
std::optional<SlotParameters> assignment_slot(int slot_number);

void register_assignment_slots(platform::ClassRegistry& registry);

}  // namespace shell
