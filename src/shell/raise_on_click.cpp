/*
 * Brings a clicked child to the front by adding it again to the clip that armed it.
 */
#include "shell/raise_on_click.hpp"


#include "platform/display_object.hpp"

namespace shell {

std::string raise_on_click_key(const platform::DisplayObject& arming) {
    return "raise_on_click.in_" + arming.name();
}

void arm_raise_on_click(platform::DisplayObject& child, platform::DisplayObject& arming) {
    // shared_from_this requires that a shared_ptr already owns the child when the click arrives.
    child.arm(raise_on_click_key(arming), [&child, &arming] { arming.add_child(child.shared_from_this()); });
}

void arm_raise_on_click_on_every_child(platform::DisplayObject& arming, std::int32_t& loop_counter) {
    // Restarting at 0 lets a repeated pass cover the children from the bottom again.
    loop_counter = 0;
    while (static_cast<std::size_t>(loop_counter) < arming.children().size()) {
        arm_raise_on_click(*arming.children()[static_cast<std::size_t>(loop_counter)], arming);
        ++loop_counter;
    }
}

}  // namespace shell
