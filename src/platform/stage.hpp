#pragma once
// The root of the display tree and the one place events enter: ticks, clicks and
// service events, each run to its end before the next.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clip.hpp"
#include "platform/display_object.hpp"

namespace platform {

class Stage : public DisplayObject {
public:
    Stage();

    // One frame advance: the clips playing on the tree are collected in display order
    // (a parent before its children, children bottom to top); each that is still on the
    // tree, still shown, still playing and not moved by a go to earlier in this tick
    // advances a frame. Hidden objects and what they hold are not ticked.
    void tick();

    // Delivers a click: the path (the target, then each parent up to the stage) is fixed
    // now; at each object its handlers run in arming order. A click on a picture starts
    // at its nearest interactive ancestor. A target off this stage is ignored.
    void click(DisplayObject& target);

    // Service events, delivered between other events, first in, first out.
    void post(std::function<void()> event);
    // Delivers the oldest pending event; false when there was none, or when called inside
    // a tick, click or service event (the queue then waits for the event to end).
    bool deliver_next_event();
    // Delivers events until the queue is empty (events posted meanwhile included).
    std::size_t deliver_events();
    std::size_t pending_events() const noexcept { return events_.size(); }

    // True while a tick, click or service event is being handled.
    bool in_event() const noexcept { return depth_ > 0; }

    // The topmost visible interactive object under a point of stage coordinates.
    DisplayObject* hit_test(double x, double y) const;

    std::uint64_t ticks() const noexcept { return tick_serial_; }

    // What has changed of the drawing since the window last took it: nothing, or the region
    // of the stage that holds every change (an object's look, label, box or visibility, a
    // child added or taken off, what a frame change places or hides). Taking it forgets it.
    std::optional<Box> take_drawn_changes() noexcept;
    // Display objects on this stage tell it of each change.
    void note_drawn_change(const Box& region) noexcept;

    // Runs the placement checks kept so far (also those that taking children off adds).
    // Called when an event ends, and by a package loader after it installs between events.
    void settle_placement();

private:
    friend class Clip;

    // A placed child that code added back while its clip shows a frame outside its span:
    // taken off once the event in progress has ended, unless its clip has come back into the
    // span by then. Clips on this stage call this; the stage keeps the check.
    void check_placement_after_event(Clip& owner, DisplayObject& child);

    struct Ticking {
        std::shared_ptr<Clip> clip;
        std::uint64_t go_tos;  // the clip's count of go tos when the tick collected it
    };
    struct PlacementCheck {
        std::weak_ptr<DisplayObject> owner;
        std::weak_ptr<DisplayObject> child;
    };

    // The depth the event begins at; end_event is given it back.
    int begin_event() noexcept { return depth_++; }
    void end_event(int began_at);

    std::uint64_t tick_serial_ = 0;
    int depth_ = 0;
    std::vector<Ticking> ticking_;
    std::vector<ObjectPtr> path_;
    std::deque<std::function<void()>> events_;
    std::vector<PlacementCheck> placement_checks_;
    std::optional<Box> drawn_changes_;
};

}  // namespace platform
