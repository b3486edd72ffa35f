/*
 * Checks that content opened over a section page covers it, by hit-testing the points a click
 * would land on. The main check walks the root's children in order, asks content_on_view what each
 * visible one shows, then probes the page children above it, the content's buttons, the close
 * button and the back button. It returns at the first fault, described with object paths.
 */
#include "support/page_cover_check.hpp"

#include <vector>

#include "notes/note_drill.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "shell/content_slot.hpp"
#include "shell/section_root.hpp"

namespace test_support {

const platform::DisplayObject* hit_at_centre(const platform::Stage& stage, const platform::DisplayObject& object) {
    const platform::Box b = object.box_on_stage();
    return stage.hit_test(b.x + b.w / 2, b.y + b.h / 2);
}

namespace {

std::string where(const platform::DisplayObject& object) { return platform::path_of(object); }

// A hidden object hides its whole subtree, so the search stops there. An interactive object with
// an empty box does not count itself, but its children are still searched.
bool shows_something_interactive(const platform::DisplayObject& object) {
    if (!object.visible()) return false;
    if (object.interactive() && object.box().w > 0 && object.box().h > 0) return true;
    for (const auto& child : object.children())
        if (shows_something_interactive(*child)) return true;
    return false;
}

bool visible_on_stage(const platform::DisplayObject& object) {
    for (const platform::DisplayObject* p = &object; p; p = p->parent())
        if (!p->visible()) return false;
    return object.on_stage();
}

void collect_controls(const platform::DisplayObject& object, std::vector<const platform::DisplayObject*>& out) {
    if (!object.visible()) return;
    if (object.kind() == platform::Kind::button && object.box().w > 0 && object.box().h > 0) out.push_back(&object);
    for (const auto& child : object.children()) collect_controls(*child, out);
}

// An object counts as inside itself; null, from a click that hit nothing, is inside nothing.
bool inside(const platform::DisplayObject* object, const platform::DisplayObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

}  // namespace

// A content slot's package on view (or on its way), a drill launcher's drill.
const platform::DisplayObject* content_on_view(const platform::DisplayObject& page_child) {
    // A slot answers only through its loader, and its children are not searched; under other page
    // children a drill counts only as a direct child.
    if (auto* slot = dynamic_cast<const shell::ContentSlot*>(&page_child))
        return slot->loader_on_view() ? slot->loader() : nullptr;
    for (const auto& child : page_child.children())
        if (dynamic_cast<const notes::NoteDrill*>(child.get())) return child.get();
    return nullptr;
}

std::optional<std::string> page_covered_by_what_is_on_view(const platform::Stage& stage,
                                                           const shell::SectionRoot& root) {
    if (!visible_on_stage(root)) return std::nullopt;
    const auto& children = root.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const platform::DisplayObject& holder = *children[i];
        const platform::DisplayObject* content = holder.visible() ? content_on_view(holder) : nullptr;
        if (!content) continue;
        // Later children lie above earlier ones, so only those after the holder are examined.
        for (std::size_t j = i + 1; j < children.size(); ++j)
            if (shows_something_interactive(*children[j]))
                return where(*children[j]) + " lies above " + where(*content) + ", which is on view";
        std::vector<const platform::DisplayObject*> controls;
        collect_controls(*content, controls);
        // Content may lay something of its own over a button, so a hit elsewhere inside it passes;
        // a hit outside it, or on nothing, is a fault.
        for (const auto* control : controls)
            if (const auto* hit = hit_at_centre(stage, *control); hit != control && !inside(hit, *content))
                return "a click at the centre of " + where(*control) + " reaches " + (hit ? where(*hit) : "nothing");
        // The close button is the holder's child, so the allowance for hits inside the content
        // does not apply: only an exact hit passes.
        if (auto* close = holder.child(shell::ContentSlot::close_button))
            if (const auto* hit = hit_at_centre(stage, *close); hit != close)
                return "a click at the centre of " + where(*close) + " reaches " + (hit ? where(*hit) : "nothing");
        // Here the test is reversed: reaching the button is the fault, and hitting another object
        // or nothing passes.
        if (auto* back = root.child(shell::SectionRoot::back_button); back && hit_at_centre(stage, *back) == back)
            return "the back button " + where(*back) + " can be clicked while " + where(*content) + " is on view";
    }
    return std::nullopt;
}

}  // namespace test_support
