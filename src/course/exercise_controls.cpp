/*
 * Scripts the frames of an exercise's clips and sets their colours and labels from them. A target
 * changes its look through show, which records the mark and redraws in one step, so the two agree.
 * The flashing clips rest on frame 1 and fade by playing their later frames, one array entry a
 * frame. A MissCell instead keeps note of a click until take_pointed collects it.
 */
#include "course/exercise_controls.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace course {

namespace {

// The palette's miss colour at an opacity.
constexpr std::uint32_t error_at(std::uint32_t alpha) { return (course::palette::error & 0xFFFFFF00u) | alpha; }

constexpr std::array<std::uint32_t, 5> area_flash{0x70, 0x58, 0x40, 0x28, 0x14};
constexpr std::array<std::uint32_t, 8> spot_flash{0xFF, 0xE8, 0xD0, 0xB0, 0x90, 0x70, 0x50, 0x30};
constexpr std::size_t spot_cross_frames = 5;  // the cross shows on the first frames of the fade

}  // namespace

// std::max keeps the hit frame off frame 1, where both scripts would land on the same frame: a
// hit_frame of 0 or 1 still builds a two-frame clip.
TargetClip::TargetClip(std::string label, int hit_frame)
    : Clip("TargetClip", std::max(2, hit_frame)), label_(std::move(label)) {
    set_shape(platform::Shape::oval);
    set_text_size(label_size);
    show(Mark::waiting);
    script(1, [this] { frame_1(); });
    script(total_frames(), [this] { frame_hit(); });
}

void TargetClip::frame_1() {
    stop();
    show(Mark::waiting);
}

void TargetClip::frame_hit() {
    stop();
    show(Mark::hit);
}

void TargetClip::light() {
    // A target hit in this run keeps its hit mark when armed again; clear_mark has to come before
    // it can light.
    if (mark_ != Mark::hit) show(Mark::live);
}

void TargetClip::clear_mark() { show(Mark::waiting); }

void TargetClip::show(Mark mark) {
    mark_ = mark;
    switch (mark) {
        case Mark::waiting:
            set_fill(waiting_fill);
            // Live sets a black ink, so waiting and hit put it back to 0.
            set_ink(0);
            set_label(label_);
            break;
        case Mark::live:
            set_fill(live_fill);
            set_ink(course::palette::black_key);
            set_label(label_);
            break;
        case Mark::hit:
            set_fill(hit_fill);
            set_ink(0);
            set_label(label_ + " \u2713");
            break;
    }
}

MissAreaClip::MissAreaClip(std::uint32_t fill, std::string label)
    : Clip("MissAreaClip", 1 + static_cast<int>(area_flash.size())), fill_(fill) {
    set_fill(fill);
    set_label(std::move(label));
    script(1, [this] { frame_1(); });
    for (int f = 2; f <= total_frames(); ++f) script(f, [this, f] { frame_flash(f); });
}

void MissAreaClip::frame_1() {
    stop();
    set_fill(fill_);
}

// Frame 2 reads entry 0 and frame 6 entry 4; frame 1 must not come here, as its index would fall
// outside the array.
void MissAreaClip::frame_flash(int frame) { set_fill(error_at(area_flash[static_cast<std::size_t>(frame - 2)])); }

MissCell::MissCell(std::string miss_key) : Clip(class_id, 1), miss_key_(std::move(miss_key)) {
    arm("miss_cell.pointed", [this] { pointed(); });
}

bool MissCell::take_pointed() noexcept { return std::exchange(pointed_, false); }

// Runs before the miss area's own handlers, so the area's arming says whether the click is a miss.
void MissCell::pointed() { pointed_ = parent() && parent()->is_armed(miss_key_); }

MissMark::MissMark() : Clip(class_id, 1 + static_cast<int>(spot_flash.size())) {
    set_shape(platform::Shape::oval);
    set_text_size(course::type::symbol);
    script(1, [this] { frame_1(); });
    for (int f = 2; f <= total_frames(); ++f) script(f, [this, f] { frame_flash(f); });
}

void MissMark::flash_at(const platform::Box& cell) {
    set_box(cell);
    go_to_and_play(2);
}

void MissMark::frame_1() {
    stop();
    set_fill(course::palette::none);
    set_label({});
}

void MissMark::frame_flash(int frame) {
    const auto at = static_cast<std::size_t>(frame - 2);
    set_fill(error_at(spot_flash[at]));
    // Entries 0 to 4, frames 2 to 6, carry the cross; frames 7 to 9 fade without it.
    set_label(at < spot_cross_frames ? "\u2717" : "");
}

}  // namespace course
