#include "platform/stage.hpp"

#include <algorithm>

#include "platform/assertion.hpp"

namespace platform {

namespace {

// Pre-order walk below `object` along the execution lists, so it enters only subtrees
// holding a playing clip: each playing clip is collected before what it holds. Hidden objects
// and everything inside them are not ticked.
template <class Ticking>
void collect_playing_below(const DisplayObject& object, std::vector<Ticking>& out) {
    for (DisplayObject* child : object.execution_list()) {
        if (!child->visible()) continue;
        if (child->kind() == Kind::clip) {
            auto& clip = static_cast<Clip&>(*child);
            if (clip.playing()) out.push_back({std::static_pointer_cast<Clip>(clip.shared_from_this()), clip.go_tos()});
        }
        collect_playing_below(*child, out);
    }
}

DisplayObject* hit(const DisplayObject& object, double x, double y) {
    if (!object.visible()) return nullptr;
    const double lx = x - object.box().x, ly = y - object.box().y;
    const auto& kids = object.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (DisplayObject* found = hit(**it, lx, ly)) return found;
    if (object.kind() == Kind::stage || !object.box().contains(x, y)) return nullptr;
    auto* self = const_cast<DisplayObject*>(&object);
    if (object.interactive()) return self;
    // A picture passes the click to its nearest interactive ancestor.
    for (DisplayObject* p = self->parent(); p; p = p->parent())
        if (p->interactive()) return p;
    return nullptr;
}

}  // namespace

Stage::Stage() : DisplayObject(Kind::stage, "stage") {
    ticking_.reserve(64);
    path_.reserve(16);
}

void Stage::tick() {
    const int began_at = begin_event();
    ++tick_serial_;
    ticking_.clear();
    collect_playing_below(*this, ticking_);  // the stage itself is no clip
    for (std::size_t i = 0; i < ticking_.size(); ++i) {
        Clip& clip = *ticking_[i].clip;
        const bool moved = clip.go_tos() != ticking_[i].go_tos;  // by a go to earlier in this tick
        double x = 0, y = 0;  // (where it lies is not needed here)
        if (clip.playing() && !moved && clip.drawn_on(x, y) == this) clip.advance();
    }
    ticking_.clear();
    end_event(began_at);
}

void Stage::click(DisplayObject& target) {
    if (target.stage() != this || depth_ > 0) return;
    // A picture is not interactive: its click reaches its parent.
    DisplayObject* first = &target;
    while (first != this && !first->interactive()) first = first->parent();
    if (first == this) return;
    const int began_at = begin_event();
    path_.clear();
    for (DisplayObject* p = first; p && p != this; p = p->parent()) path_.push_back(p->shared_from_this());
    const std::size_t length = path_.size();
    for (std::size_t i = 0; i < length; ++i) {
        PIANO_ASSERT(path_.size() == length, "the path of a click stays as it was when the click began");
        DisplayObject& object = *path_[i];
        // Handlers armed on an object while the click is at it wait for the next click.
        const std::size_t armed = object.handlers_.size();
        auto handler = object.handlers_.begin();
        for (std::size_t h = 0; h < armed; ++h, ++handler) handler->run();
    }
    PIANO_ASSERT(path_.size() == length, "the path of a click stays as it was when the click began");
    end_event(began_at);
    path_.clear();  // objects taken off during the click are released only now
}

void Stage::post(std::function<void()> event) { events_.push_back(std::move(event)); }

bool Stage::deliver_next_event() {
    // Service events arrive between other events only: asked inside one, the queue waits.
    if (events_.empty() || depth_ > 0) return false;
    auto event = std::move(events_.front());
    events_.pop_front();
    const int began_at = begin_event();
    if (event) event();
    end_event(began_at);
    return true;
}

std::size_t Stage::deliver_events() {
    std::size_t n = 0;
    while (deliver_next_event()) ++n;
    return n;
}

void Stage::end_event(int began_at) {
    PIANO_ASSERT(depth_ == began_at + 1, "every event begun inside this one has ended");
    if (--depth_ > 0) return;
    settle_placement();
    PIANO_ASSERT(placement_checks_.empty(), "no placement check is left once an event has ended");
}

void Stage::check_placement_after_event(Clip& owner, DisplayObject& child) {
    placement_checks_.push_back({owner.weak_from_this(), child.weak_from_this()});
}

void Stage::settle_placement() {
    while (!placement_checks_.empty()) {
        auto checks = std::move(placement_checks_);
        placement_checks_.clear();
        for (auto& c : checks) {
            auto owner = c.owner.lock();
            auto child = c.child.lock();
            if (!owner || !child || child->parent() != owner.get()) continue;
            // The owner may have moved back into the span since the child was added.
            if (static_cast<Clip&>(*owner).holds_outside_span(*child)) owner->remove_child(child.get());
        }
    }
}

DisplayObject* Stage::hit_test(double x, double y) const { return hit(*this, x, y); }

std::optional<Box> Stage::take_drawn_changes() noexcept {
    auto changes = drawn_changes_;
    drawn_changes_.reset();
    return changes;
}

void Stage::note_drawn_change(const Box& region) noexcept {
    drawn_changes_ = drawn_changes_ ? joined(*drawn_changes_, region) : region;
}

}  // namespace platform
