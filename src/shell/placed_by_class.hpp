#pragma once
// A placement row for a child created by its class name through the class registry. The
// child takes its class name as its name. A class the registry does not know yet gives no
// child: the row stays empty until a later frame change finds the class registered.

#include <string>
#include <utility>

#include "platform/class_registry.hpp"
#include "platform/clip.hpp"
#include "platform/context.hpp"

namespace shell {

inline platform::PlacedChild placed_by_class(platform::Context& context, std::string class_name, int first, int last,
                                             platform::Box box) {
    std::string name = class_name;
    return {std::move(name), first, last, box,
            [&context, class_name = std::move(class_name)]() -> platform::ObjectPtr {
                return context.classes.make_clip(class_name, context);
            }};
}

}  // namespace shell
