#pragma once
// A clip: a timeline of frames 1..total with a script on some frames and children
// placed on frame spans.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assertion.hpp"
#include "platform/button.hpp"
#include "platform/display_object.hpp"

namespace platform {

// Timelines advance one frame a stage tick, and the window ticks 24 times a second: the
// course's one clock, which the sounds' offsets and the recorded sound follow too.
inline constexpr int frames_per_second = 24;
// How long a number of frames (or a part of one) lasts.
constexpr double seconds_of_frames(double frames) noexcept { return frames / frames_per_second; }

// One row of a clip's placement table: a child that exists while the clip shows a frame
// in [first, last]. `make` creates the object (not yet started). A row may show its child
// on a part of the span only, [shown_first, shown_last]: on the rest of the span it is the
// same object, hidden (neither drawn, nor hit-tested, nor ticked). 0 there: shown on the
// whole span.
struct PlacedChild {
    std::string name;
    int first = 1;
    int last = 1;
    Box box;
    std::function<ObjectPtr()> make;
    int shown_first = 0;
    int shown_last = 0;
};

class Clip : public DisplayObject {
public:
    Clip(std::string class_name, int total_frames);
    ~Clip() override;

    std::string_view class_name() const override { return class_name_; }
    int current_frame() const noexcept { return frame_; }
    int total_frames() const noexcept { return total_; }
    bool playing() const noexcept { return playing_; }
    bool started() const noexcept { return started_; }

    // Set the frame (clamped to 1..total), reconcile the placed children and run the
    // frame's script at once, inside the call. A go to the frame shown runs it again.
    void go_to_and_stop(int frame);
    void go_to_and_play(int frame);
    void stop();
    void play();
    // Stops this clip and every clip inside it, each at its current frame.
    void stop_all_nested();

    // Enters frame 1, playing: placed children of frame 1 are created, then frame 1's
    // script runs. Whoever creates a clip calls this once (see make_started).
    void start();

    // One frame advance of the tick: on to the next frame, past the last to frame 1.
    void advance();

    // True when `child` is one of this clip's placed children and the frame shown lies
    // outside its span.
    bool holds_outside_span(const DisplayObject& child) const noexcept;

    // How many go tos have moved this clip. A tick notes the count of each clip it collects,
    // and a clip whose count has changed by its turn was moved earlier in that tick.
    std::uint64_t go_tos() const noexcept { return go_tos_; }

protected:
    void place(PlacedChild row);
    // A placement row for a plain button with a label (of `text_size` pixels; 0: fitted).
    void place_button(std::string name, int first, int last, Box box, std::string label = {}, int text_size = 0);
    template <class T, class... Args>
    void place_clip(std::string name, int first, int last, Box box, Args... args) {
        place({std::move(name), first, last, box,
               [args...]() -> ObjectPtr { return std::make_shared<T>(args...); }});
    }
    // Declares frame `frame`'s script.
    void script(int frame, std::function<void()> run);

    // The placed child of a row as it stands now, or null.
    DisplayObject* placed(std::string_view name) const noexcept;

private:
    friend class DisplayObject;
    void enter(int frame, bool play);
    void reconcile();
    void set_playing(bool playing);
    void placed_child_added(DisplayObject& child);
    void placed_child_removed(DisplayObject& child) noexcept;
    bool in_span(std::size_t row) const noexcept {
        PIANO_ASSERT(row < placement_.size(), "a placed child's row is a row of its clip's placement table");
        return frame_ >= placement_[row].first && frame_ <= placement_[row].last;
    }
    // Shows or hides the row's child by the part of its span it is shown on.
    void show_by_frame(std::size_t row, DisplayObject& child) const noexcept {
        const PlacedChild& p = placement_[row];
        if (p.shown_first > 0) child.set_visible(frame_ >= p.shown_first && frame_ <= p.shown_last);
    }

    std::string class_name_;
    int total_;
    int frame_ = 1;
    bool playing_ = false;
    bool started_ = false;
    bool reconciling_ = false;
    std::uint64_t go_tos_ = 0;
    std::vector<PlacedChild> placement_;
    std::vector<DisplayObject*> placed_present_;  // by row
    // Sorted by frame. Shared so a running script stays valid while it declares others,
    // without copying the script on every frame.
    std::vector<std::pair<int, std::shared_ptr<const std::function<void()>>>> scripts_;
};

// Creates a clip and starts it (its frame 1 script runs now).
template <class T, class... Args>
std::shared_ptr<T> make_started(Args&&... args) {
    auto clip = std::make_shared<T>(std::forward<Args>(args)...);
    clip->start();
    return clip;
}

}  // namespace platform
