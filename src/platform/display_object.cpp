/*
 * Keeps the display tree and works out which region of the stage a change touches. Parents own
 * their children through shared pointers while children point back with a raw pointer, so
 * attaching and detaching change both sides together. The same two paths keep the counts of
 * playing clips, the execution lists and a clip's record of its placed children in step with the
 * tree. A setter given the value already held reports nothing; otherwise it walks up the parents
 * for the origin and, where children are affected, down through them for the extent.
 */
#include "platform/display_object.hpp"

#include <algorithm>
#include <atomic>

#include "platform/assertion.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace platform {

namespace {
// Serial numbers start at 1, so 0 names no object.
std::atomic<std::uint64_t> next_serial{1};
}  // namespace

// Relaxed ordering is enough for the serial: the numbers must only differ, and no other data is
// published through them.
DisplayObject::DisplayObject(Kind kind, std::string name)
    : kind_(kind), serial_number_(next_serial.fetch_add(1, std::memory_order_relaxed)), name_(std::move(name)) {}

// A child can outlive its parent when someone else shares it, so its raw back pointer is cleared
// here. Neither taken_off nor the placement bookkeeping runs on this path.
DisplayObject::~DisplayObject() {
    for (auto& c : children_) c->parent_ = nullptr;
}

std::string_view DisplayObject::class_name() const {
    switch (kind_) {
        case Kind::stage: return "Stage";
        case Kind::clip: return "Clip";
        case Kind::button: return "Button";
        case Kind::text_field: return "TextField";
        case Kind::picture: return "Picture";
    }
    return "Object";
}

// Searches from the back because the last child is the topmost, so of two children with one name
// the upper one is found.
DisplayObject* DisplayObject::child(std::string_view name) const noexcept {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->name_ == name) return it->get();
    return nullptr;
}

// The parent pointer answers without a search, as it changes together with the parent's list.
bool DisplayObject::has_child(const DisplayObject* object) const noexcept {
    return object != nullptr && object->parent_ == this;
}

std::size_t DisplayObject::index_of(const DisplayObject* object) const noexcept {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == object) return i;
    return static_cast<std::size_t>(-1);
}

void DisplayObject::add_child(std::shared_ptr<DisplayObject> object) {
    insert_child(children_.size(), std::move(object));
}

void DisplayObject::insert_child(std::size_t index, std::shared_ptr<DisplayObject> object) {
    if (!object || object.get() == this) return;
    // Refuse to make an ancestor a child: the tree must stay a tree.
    for (auto* p = parent_; p; p = p->parent_)
        if (p == object.get()) return;
    // A child put where it already stands (raised while on top) changes nothing.
    if (object->parent_ == this && index_of(object.get()) == std::min(index, children_.size() - 1)) return;
    auto keep = object;  // the object may be owned only by its old parent
    if (object->parent_) object->detach_from_parent_list();
    // Clamped again after the detach, which may have shortened this very list. With children A, B,
    // C, adding A asks for index 3; once A is off, two remain, the index becomes 2 and the order
    // is B, C, A.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), object);
    object->parent_ = this;
    object->note_drawn_extent();
    // adjust_playing starts at this object and so only updates lists from its parent upwards; the
    // new child's entry in this object's own list has to be made here.
    if (object->playing_below_) {
        execution_list_.enter(children_, *object);
        adjust_playing(static_cast<std::ptrdiff_t>(object->playing_below_));
    }
    // Comes last because the clip may take the child straight off again, which needs the list,
    // parent pointer and counts to be complete.
    if (object->placed_by(this)) static_cast<Clip*>(this)->placed_child_added(*object);
}

void DisplayObject::remove_child(DisplayObject* object) {
    if (!has_child(object)) return;
    // The parent's list may hold the last reference, and taken_off still has to run on the object
    // after it is erased there.
    auto keep = object->shared_from_this();
    object->detach_from_parent_list();
    // insert_child detaches without this call, so a move to another parent is not announced as a
    // removal.
    object->taken_off();
}

void DisplayObject::remove_from_parent() {
    if (parent_) parent_->remove_child(this);
}

void DisplayObject::detach_from_parent_list() {
    DisplayObject* old = parent_;
    auto it = std::find_if(old->children_.begin(), old->children_.end(),
                           [this](const auto& c) { return c.get() == this; });
    PIANO_ASSERT(it != old->children_.end(), "a child taken off is in its parent's list of children");
    // Must precede clearing parent_, since the stage and the origin are found through it.
    note_drawn_extent();
    if (playing_below_) {
        old->execution_list_.leave(*this);
        old->adjust_playing(-static_cast<std::ptrdiff_t>(playing_below_));
    }
    // Empties the clip's slot for this row but leaves the object's placement marks, so the clip
    // recognises it if it is added back.
    if (placed_by(old)) static_cast<Clip*>(old)->placed_child_removed(*this);
    parent_ = nullptr;
    if (it != old->children_.end()) old->children_.erase(it);  // may release this object last
}

Stage* DisplayObject::stage() const noexcept {
    const DisplayObject* p = this;
    while (p->parent_) p = p->parent_;
    return p->kind_ == Kind::stage ? static_cast<Stage*>(const_cast<DisplayObject*>(p)) : nullptr;
}

Box DisplayObject::box_on_stage() const noexcept {
    Box out = box_;
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        out.x += p->box_.x;
        out.y += p->box_.y;
    }
    return out;
}

// {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}. An empty box still counts with its
// corner, which is why drawn_extent_into tracks separately whether it has found anything.
Box joined(const Box& a, const Box& b) noexcept {
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

void DisplayObject::drawn_extent_into(double ox, double oy, Box& into, bool& any) const noexcept {
    if (!visible_) return;
    const double x = ox + box_.x, y = oy + box_.y;
    // An object without an area adds nothing itself, but its children are still visited, as they
    // may draw outside its box.
    if (box_.w > 0 && box_.h > 0) {
        const Box own{x, y, box_.w, box_.h};
        into = any ? joined(into, own) : own;
        any = true;
    }
    for (const auto& c : children_) c->drawn_extent_into(x, y, into, any);
}

// The origin is meaningful only when a stage is returned: a hidden ancestor ends the walk with a
// partial sum.
Stage* DisplayObject::drawn_on(double& parent_x, double& parent_y) const noexcept {
    parent_x = parent_y = 0;
    if (!visible_) return nullptr;
    const DisplayObject* p = parent_;
    if (!p) return nullptr;
    for (; p->parent_; p = p->parent_) {
        if (!p->visible_) return nullptr;
        parent_x += p->box_.x;
        parent_y += p->box_.y;
    }
    return p->kind_ == Kind::stage ? static_cast<Stage*>(const_cast<DisplayObject*>(p)) : nullptr;
}

void DisplayObject::note_drawn_extent() const {
    double ox = 0, oy = 0;
    Stage* stage = drawn_on(ox, oy);
    if (!stage) return;
    Box extent{};
    bool any = false;
    drawn_extent_into(ox, oy, extent, any);
    if (any) stage->note_drawn_change(extent);
}

// Enough for a change of look, which leaves the children's drawing as it was.
void DisplayObject::note_own_box() const {
    if (box_.w <= 0 || box_.h <= 0) return;
    double ox = 0, oy = 0;
    if (Stage* stage = drawn_on(ox, oy)) stage->note_drawn_change({ox + box_.x, oy + box_.y, box_.w, box_.h});
}

void DisplayObject::set_box(const Box& box) {
    if (box == box_) return;
    double ox = 0, oy = 0;
    Stage* stage = drawn_on(ox, oy);
    if (!stage) {
        box_ = box;
        return;
    }
    Box before{};
    bool any = false;
    // Measured before box_ changes, because the old area has to be repainted too. A pure move then
    // needs no second walk: an extent of {10, 10, 40, 20} moved by dx 5 becomes {15, 10, 40, 20}.
    drawn_extent_into(ox, oy, before, any);
    const bool same_size = box.w == box_.w && box.h == box_.h;
    const double dx = box.x - box_.x, dy = box.y - box_.y;
    box_ = box;
    if (any) stage->note_drawn_change(before);
    if (same_size) {
        // Moved as a whole: what it draws moves with it.
        if (any) stage->note_drawn_change({before.x + dx, before.y + dy, before.w, before.h});
        return;
    }
    note_drawn_extent();
}

void DisplayObject::set_position(double x, double y) { set_box({x, y, box_.w, box_.h}); }

void DisplayObject::set_look(Look look) {
    if (look == look_) return;
    change_look([&look](Look& l) { l = std::move(look); });
}

void DisplayObject::set_fill(std::uint32_t fill) {
    if (look_.fill != fill) change_look([fill](Look& l) { l.fill = fill; });
}

void DisplayObject::set_label(std::string label) {
    if (look_.label != label) change_look([&label](Look& l) { l.label = std::move(label); });
}

void DisplayObject::set_shape(Shape shape) {
    if (look_.shape != shape) change_look([shape](Look& l) { l.shape = shape; });
}

void DisplayObject::set_text_size(int size) {
    if (look_.text_size != size) change_look([size](Look& l) { l.text_size = size; });
}

void DisplayObject::set_ink(std::uint32_t ink) {
    if (look_.ink != ink) change_look([ink](Look& l) { l.ink = ink; });
}

void DisplayObject::set_typeface(Typeface typeface) {
    if (look_.typeface != typeface) change_look([typeface](Look& l) { l.typeface = typeface; });
}

// Each report is made while the object counts as visible, since drawn_on finds no stage for a
// hidden one.
void DisplayObject::set_visible(bool visible) {
    if (visible_ == visible) return;
    if (visible_) note_drawn_extent();  // what it drew goes
    visible_ = visible;
    if (visible_) note_drawn_extent();  // what it draws comes
}

void DisplayObject::arm(std::string key, Handler handler) {
    if (is_armed(key)) return;
    handlers_.push_back({std::move(key), std::move(handler)});
}

bool DisplayObject::is_armed(std::string_view key) const noexcept {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [key](const ArmedHandler& h) { return h.key == key; });
}

// Adds delta to this object and every ancestor. Only a change between zero and nonzero touches an
// execution list: with two playing clips below, the first to stop takes the count from 2 to 1 and
// the entry stays; the second takes it to 0 and the entry goes. A caller must never subtract more
// than it added.
void DisplayObject::adjust_playing(std::ptrdiff_t delta) {
    for (DisplayObject* p = this; p; p = p->parent_) {
        const bool held = p->playing_below_ > 0;
        p->playing_below_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(p->playing_below_) + delta);
        // A subtree that comes to hold a playing clip, or holds none any more, enters or
        // leaves its parent's execution list.
        if (p->parent_ && held != (p->playing_below_ > 0)) {
            if (held) p->parent_->execution_list_.leave(*p);
            else p->parent_->execution_list_.enter(p->parent_->children_, *p);
        }
    }
}

}  // namespace platform
