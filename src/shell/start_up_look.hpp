#pragma once
// What the start-up screens draw with: the palette and drawn pictures.

#include <memory>
#include <string>
#include <utility>

#include "course/palette.hpp"
#include "platform/button.hpp"
#include "platform/clip.hpp"
#include "platform/picture.hpp"

namespace shell {

// A placement row for a drawn picture: a label on a fill, nothing to click.
inline platform::PlacedChild placed_picture(std::string name, int first, int last, platform::Box box,
                                            std::string label, std::uint32_t fill = 0) {
    return {std::move(name), first, last, box, [label = std::move(label), fill]() -> platform::ObjectPtr {
                return std::make_shared<platform::Picture>("", label, fill);
            }};
}

// A placement row for a button of the top bar: its label in the bar's one size.
inline platform::PlacedChild placed_bar_button(std::string name, int first, int last, platform::Box box,
                                               std::string label) {
    return {std::move(name), first, last, box, [label = std::move(label)]() -> platform::ObjectPtr {
                auto button = std::make_shared<platform::Button>("", label);
                button->set_text_size(course::type::bar_button);
                return button;
            }};
}

}  // namespace shell
