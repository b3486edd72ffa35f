#pragma once
// Listeners of the platform's services (adverts, consent). A listener is armed under a key
// that names it; arming a key that is already armed changes nothing. A listener may name
// an owner (usually the clip whose handler it is, as `weak_from_this()`): once the owner
// is gone its listener is skipped, so an event never reaches a destroyed clip.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using ListenerOwner = std::weak_ptr<const void>;

namespace detail {
inline bool names_no_owner(const ListenerOwner& owner) noexcept {
    const ListenerOwner none;
    return !owner.owner_before(none) && !none.owner_before(owner);
}
}  // namespace detail

// Calls an owned function only while its owner lives (always when it names no owner).
template <class... Args>
struct OwnedCall {
    ListenerOwner owner;
    std::function<void(Args...)> run;
    bool alive() const noexcept { return detail::names_no_owner(owner) || !owner.expired(); }
    void operator()(Args... args) const {
        if (!run) return;
        if (detail::names_no_owner(owner)) {
            run(args...);
            return;
        }
        if (auto keep = owner.lock()) run(args...);
    }
};

template <class... Args>
class ListenerSet {
public:
    void arm(std::string key, ListenerOwner owner, std::function<void(Args...)> run) {
        if (armed(key)) return;
        entries_.push_back({std::move(key), OwnedCall<Args...>{std::move(owner), std::move(run)}});
    }
    bool armed(std::string_view key) const noexcept {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    }
    std::size_t size() const noexcept { return entries_.size(); }
    // Runs the listeners armed now, in arming order; one armed meanwhile waits for the next event.
    void fire(Args... args) const {
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
            auto call = entries_[i].call;  // a copy: a listener may arm others
            call(args...);
        }
    }

private:
    struct Entry {
        std::string key;
        OwnedCall<Args...> call;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
