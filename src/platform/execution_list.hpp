#pragma once
// The children of an object whose subtrees hold a playing clip, in stacking order (bottom
// to top): what a tick walks, so that a tick's cost follows the clips that play, not the
// clips that exist. Kept by the display tree as clips start and stop playing and as
// children come, go and change places; entering costs a walk over the children below the
// one that enters, leaving a walk over the list.

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

class ExecutionList {
public:
    using Entries = std::vector<DisplayObject*>;

    // `child` (one of `children`, not yet listed) enters at its place in stacking order.
    void enter(const std::vector<std::shared_ptr<DisplayObject>>& children, DisplayObject& child);
    // `child` leaves; nothing happens when it is not listed.
    void leave(const DisplayObject& child) noexcept;

    Entries::const_iterator begin() const noexcept { return entries_.begin(); }
    Entries::const_iterator end() const noexcept { return entries_.end(); }
    std::size_t size() const noexcept { return entries_.size(); }

private:
    Entries entries_;
};

}  // namespace platform
