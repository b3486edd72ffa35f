#pragma once
// What a learner meets on a screen, read from the display tree and what the overlays of the
// simulated services draw over it, with the window's own drawing rules:
// - every text stands out from what lies under it: a contrast of at least 4.5:1 (3:1 for
//   text of 24 px and more), WCAG's measure, between the label's ink and each colour under
//   its letters that is not covered by something drawn above it;
// - every control a learner can click is at least 44 by 44 px on the canvas, and at least
//   8 px from every control beside it. The keys of a keyboard, the cells of a grid and the
//   notes of a staff line are one surface cut into controls, edge to edge: controls of one
//   class that touch (1 px apart at most, the line a keyboard draws between its keys),
//   siblings or clips, are not held apart. Holders of no area of their own (a page, a slot)
//   are no controls to aim at, but their pictures must be large enough.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/drawn_item.hpp"
#include "app/tree_painter.hpp"
#include "course/palette.hpp"
#include "platform/stage.hpp"

namespace screen_check {

inline constexpr double least_contrast = 4.5;
inline constexpr double least_contrast_of_large_text = 3.0;
inline constexpr int large_text = 24;
inline constexpr double least_target = course::reach::least_target;
inline constexpr double least_gap = course::reach::least_gap;

// Sets labels as the window does, on a software renderer of its own (no display needed).
class LabelSetter {
public:
    LabelSetter();
    ~LabelSetter();
    LabelSetter(const LabelSetter&) = delete;
    LabelSetter& operator=(const LabelSetter&) = delete;
    app::TreePainter& painter() { return *painter_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<app::TreePainter> painter_;
};

// One line a fault each: where, what and by how much.
std::vector<std::string> contrast_faults(const platform::Stage& stage, const std::vector<app::DrawnItem>& overlay,
                                         LabelSetter& setter);
// `overlay_controls`: the controls the overlay shows (modal: then nothing under it is reached).
std::vector<std::string> target_faults(const platform::Stage& stage, const std::vector<SDL_FRect>& overlay_controls);

}  // namespace screen_check
