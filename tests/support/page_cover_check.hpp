#pragma once
// What the learner meets over a section page: whatever is on view there (a content slot's
// package, or its backdrop while it loads; a drill launcher's drill) lies above the whole
// page. Used by the section tests and by the monkey after every event.

#include <optional>
#include <string>

#include "platform/display_object.hpp"
#include "platform/stage.hpp"

namespace shell {
class SectionRoot;
}

namespace test_support {

// The topmost interactive object that a click at the centre of the object's box reaches.
const platform::DisplayObject* hit_at_centre(const platform::Stage& stage, const platform::DisplayObject& object);

// What is wrong with what lies over the section root's page, or nothing: no page child that
// shows something interactive lies above what is on view; a click at the centre of each of
// its buttons reaches that button or what the content itself lays over it; a click at the
// centre of its slot's close button reaches that close button; and the page's back button,
// which it covers, cannot be clicked.
std::optional<std::string> page_covered_by_what_is_on_view(const platform::Stage& stage,
                                                           const shell::SectionRoot& root);

// What a page child shows over the page, or null.
const platform::DisplayObject* content_on_view(const platform::DisplayObject& page_child);

}  // namespace test_support
