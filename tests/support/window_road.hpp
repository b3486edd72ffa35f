#pragma once
// The road the window tests and benchmarks click along: mouse presses posted as SDL events at the
// centre of objects named by path, each once the course is ready for it.

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "app/window_main.hpp"
#include "platform/clip.hpp"
#include "platform/object_path.hpp"
#include "platform/stage.hpp"

namespace window_road {

inline platform::Clip* clip_at(platform::Stage& stage, const std::string& path) {
    auto found = platform::find_by_path(stage, path);
    return found ? dynamic_cast<platform::Clip*>(found.value()) : nullptr;
}

// Whether a slot's package is installed.
inline bool loaded(platform::Stage& stage, const std::string& slot) {
    return clip_at(stage, slot + "/loader/root") != nullptr;
}

// A step of the road: wait until ready, then a mouse press at the object's centre.
struct Step {
    std::string path;
    std::function<bool(platform::Stage&)> ready = [](platform::Stage&) { return true; };
};

// A left mouse press at a canvas point; SDL_PushEvent may be called from any thread.
inline void push_click_at(SDL_Window* window, float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(x);
    event.button.y = static_cast<int>(y);
    SDL_PushEvent(&event);
}

inline void push_click(SDL_Window* window, const platform::DisplayObject& object) {
    const SDL_FRect box = app::canvas_box(object);
    push_click_at(window, box.x + box.w / 2, box.y + box.h / 2);
}

// The start: the launcher's first button, then Spanish.
inline std::vector<Step> to_spanish() {
    return {{"/launcher/button_1"}, {"btn_esp", [](platform::Stage& s) { return clip_at(s, "/launcher/loader/root"); }}};
}

// Walks the road one step a frame: call from the window's after_frame hook. True once every
// step has been taken.
class Walker {
public:
    explicit Walker(std::vector<Step> road) : road_(std::move(road)) {}
    bool walk(platform::Stage& stage, SDL_Window* window) {
        if (next_ < road_.size() && road_[next_].ready(stage)) {
            if (auto found = platform::find_by_path(stage, road_[next_].path)) {
                push_click(window, *found.value());
                ++next_;
            }
            return false;
        }
        return next_ == road_.size();
    }

private:
    std::vector<Step> road_;
    std::size_t next_ = 0;
};

}  // namespace window_road
