#include "platform/execution_list.hpp"

#include <algorithm>

#include "platform/assertion.hpp"

namespace platform {

void ExecutionList::enter(const std::vector<std::shared_ptr<DisplayObject>>& children, DisplayObject& child) {
    // The entries are a subsequence of the children: count those that lie below the child.
    std::size_t at = 0;
    for (const auto& c : children) {
        if (c.get() == &child) break;
        if (at < entries_.size() && entries_[at] == c.get()) ++at;
    }
    PIANO_ASSERT(std::find(entries_.begin(), entries_.end(), &child) == entries_.end(),
                 "a child enters its parent's execution list once");
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), &child);
}

void ExecutionList::leave(const DisplayObject& child) noexcept {
    const auto it = std::find(entries_.begin(), entries_.end(), &child);
    if (it != entries_.end()) entries_.erase(it);
}

}  // namespace platform
