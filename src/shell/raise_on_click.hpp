#pragma once
// Raise-on-click: a clip arms it, in one frame script, on every child it holds at that
// moment. When a click reaches an armed child, after the handlers of the objects the click
// reached before, the child is added again to the clip that armed it and so lies in front
// of that clip's other children. Nested armed clips rise innermost first, each within its
// own arming clip, because the click reaches the inner one first.

#include <cstdint>
#include <string>

namespace platform {
class DisplayObject;
}

namespace shell {

// The arming key of `arming`'s raise handler (a clip's name is its class name, one a clip
// class): arming the same child twice from the same clip changes nothing.
std::string raise_on_click_key(const platform::DisplayObject& arming);

// Arms `child` with `arming`'s raise handler. The handler re-adds the child to `arming`
// unconditionally, whatever frame `arming` shows by then.
void arm_raise_on_click(platform::DisplayObject& child, platform::DisplayObject& arming);

// The arming pass over `arming`'s children, bottom of the stacking order first, counting
// the children again before each step; `loop_counter` is the arming clip's own counter.
void arm_raise_on_click_on_every_child(platform::DisplayObject& arming, std::int32_t& loop_counter);

}  // namespace shell
