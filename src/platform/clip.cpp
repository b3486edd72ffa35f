#include "platform/clip.hpp"

#include <algorithm>

#include "platform/stage.hpp"

namespace platform {

Clip::Clip(std::string class_name, int total_frames)
    : DisplayObject(Kind::clip, class_name), class_name_(std::move(class_name)),
      total_(std::max(1, total_frames)) {}

Clip::~Clip() = default;

void Clip::place(PlacedChild row) {
    placement_.push_back(std::move(row));
    placed_present_.push_back(nullptr);
}

void Clip::place_button(std::string name, int first, int last, Box box, std::string label, int text_size) {
    place({std::move(name), first, last, box, [label = std::move(label), text_size]() -> ObjectPtr {
               auto button = std::make_shared<Button>("", label);
               button->set_text_size(text_size);
               return button;
           }});
}

void Clip::script(int frame, std::function<void()> run) {
    auto it = std::lower_bound(scripts_.begin(), scripts_.end(), frame,
                               [](const auto& s, int f) { return s.first < f; });
    auto shared = std::make_shared<const std::function<void()>>(std::move(run));
    if (it != scripts_.end() && it->first == frame)
        it->second = std::move(shared);
    else
        scripts_.insert(it, {frame, std::move(shared)});
}

DisplayObject* Clip::placed(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < placement_.size(); ++i)
        if (placement_[i].name == name && placed_present_[i]) return placed_present_[i];
    return nullptr;
}

void Clip::set_playing(bool playing) {
    if (playing_ == playing) return;
    playing_ = playing;
    adjust_playing(playing ? 1 : -1);
}

void Clip::start() {
    if (started_) return;
    started_ = true;
    enter(1, true);
}

void Clip::go_to_and_stop(int frame) {
    ++go_tos_;
    enter(frame, false);
}

void Clip::go_to_and_play(int frame) {
    ++go_tos_;
    enter(frame, true);
}

void Clip::stop() { set_playing(false); }
void Clip::play() { set_playing(true); }

namespace {
// Stops every clip below `object`, also those held by a button or a picture.
void stop_clips_below(const DisplayObject& object) {
    for (const auto& c : object.children()) {
        if (!c->playing_in_subtree()) continue;
        if (c->kind() == Kind::clip) static_cast<Clip&>(*c).stop_all_nested();
        else stop_clips_below(*c);
    }
}
}  // namespace

void Clip::stop_all_nested() {
    set_playing(false);
    stop_clips_below(*this);
}

void Clip::advance() { enter(frame_ >= total_ ? 1 : frame_ + 1, true); }

void Clip::enter(int frame, bool play) {
    auto keep = shared_from_this();  // a script may take this clip off its parent
    started_ = true;
    frame_ = std::clamp(frame, 1, total_);
    set_playing(play);
    const int entered = frame_;
    reconcile();
    // A child made here may have sent this clip on to another frame; that go to ran its
    // own frame's script, and this entry ends here.
    if (frame_ != entered) return;
    auto it = std::lower_bound(scripts_.begin(), scripts_.end(), frame_,
                               [](const auto& s, int f) { return s.first < f; });
    if (it != scripts_.end() && it->first == frame_) {
        auto run = it->second;  // the script may declare scripts
        (*run)();
    }
}

void Clip::reconcile() {
    if (placement_.empty()) return;
    reconciling_ = true;
    for (std::size_t row = 0; row < placement_.size(); ++row) {
        if (!placed_present_[row]) continue;
        if (in_span(row)) show_by_frame(row, *placed_present_[row]);
        else remove_child(placed_present_[row]);
    }
    const int frame = frame_;
    for (std::size_t row = 0; row < placement_.size(); ++row) {
        if (placed_present_[row] || !in_span(row) || frame_ != frame) continue;
        ObjectPtr object = placement_[row].make();
        if (!object) continue;
        if (!placement_[row].name.empty()) object->set_name(placement_[row].name);
        object->set_box(placement_[row].box);
        show_by_frame(row, *object);
        object->placed_owner_ = serial();
        object->placed_row_ = row;
        // Placed children lie above the placed rows before them and below code-added children.
        std::size_t index = 0;
        for (std::size_t r = row; r-- > 0;)
            if (placed_present_[r]) {
                index = index_of(placed_present_[r]) + 1;
                break;
            }
        insert_child(index, object);
        if (object->kind() == Kind::clip) static_cast<Clip&>(*object).start();
    }
    reconciling_ = false;
}

bool Clip::holds_outside_span(const DisplayObject& child) const noexcept {
    return child.placed_by(this) && child.parent() == this && !in_span(child.placed_row_);
}

void Clip::placed_child_added(DisplayObject& child) {
    PIANO_ASSERT(child.placed_row_ < placement_.size(), "a placed child's row is a row of its clip's placement table");
    DisplayObject*& slot = placed_present_[child.placed_row_];
    if (slot && slot != &child) {
        // A fresh object already fills this row: the returning one is an ordinary child now.
        child.placed_owner_ = 0;
        return;
    }
    slot = &child;
    if (reconciling_ || in_span(child.placed_row_)) return;
    // Added back outside its span: the stage this clip is on takes it off again once the
    // event in progress has ended. A clip on no stage is in no event, so it goes at once.
    if (Stage* on = stage()) on->check_placement_after_event(*this, child);
    else remove_child(&child);
}

void Clip::placed_child_removed(DisplayObject& child) noexcept {
    PIANO_ASSERT(child.placed_row_ < placement_.size(), "a placed child's row is a row of its clip's placement table");
    if (placed_present_[child.placed_row_] == &child) placed_present_[child.placed_row_] = nullptr;
}

}  // namespace platform
