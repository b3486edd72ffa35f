#include "shell/raise_on_click.hpp"

#include <cstdio>
#include <memory>

#include "platform/display_object.hpp"

namespace shell {

std::string raise_on_click_key(const platform::DisplayObject& arming) {
    char address[2 + 2 * sizeof(void*) + 1];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(&arming));
    return std::string("raise_on_click@") + address;
}

void arm_raise_on_click(platform::DisplayObject& child, platform::DisplayObject& arming) {
    std::weak_ptr<platform::DisplayObject> raised = child.weak_from_this();
    std::weak_ptr<platform::DisplayObject> owner = arming.weak_from_this();
    child.arm(raise_on_click_key(arming), [raised, owner] {
        auto object = raised.lock();
        auto clip = owner.lock();
        if (object && clip) clip->add_child(std::move(object));
    });
}

void arm_raise_on_click_on_every_child(platform::DisplayObject& arming, std::int32_t& loop_counter) {
    loop_counter = 0;
    while (static_cast<std::size_t>(loop_counter) < arming.children().size()) {
        arm_raise_on_click(*arming.children()[static_cast<std::size_t>(loop_counter)], arming);
        ++loop_counter;
    }
}

}  // namespace shell
