#pragma once
// The desktop front-end: a window on the 1280x800 canvas scaled to any size (letterboxed),
// 24 frames a second from a steady clock, mouse and touch clicks hit-tested on the tree.
// Between frames it sleeps until an event comes or the next frame is due; a frame paints
// only what changed on the canvas, and a frame that changed nothing shows nothing new.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/kept_canvas.hpp"
#include "app/sdl_handles.hpp"
#include "app/tree_painter.hpp"
#include "platform/stage.hpp"

namespace app {

struct WindowHooks {
    // Runs between events: finished loads installed, pending service events delivered.
    std::function<void()> between_events;
    // Runs right before each stage tick (the mixer places the frame's sounds on its grid).
    std::function<void()> before_tick;
    // Runs right after each stage tick (the simulated services count ticks).
    std::function<void()> ticked;
    // Draws what the platform shows above the course (adverts, consent form, dialogs).
    std::function<void(TreePainter&)> paint_overlay;
    // A number that changes whenever what that overlay shows changes.
    std::function<std::uint32_t()> overlay_state;
    // Offers a click in canvas coordinates to that overlay first; true when it took it.
    std::function<bool(float x, float y)> overlay_click;
    // Called after each frame with the frame count, e.g. by tests that post input events.
    std::function<void(long frame)> after_frame;
};

struct WindowOptions {
    std::string title = "Curso de piano";
    int width = 1280;
    int height = 800;
    long max_frames = -1;  // run until the window closes when negative
    // The text face's and the music face's files; empty: found through fontconfig.
    std::string font_path;
    std::string music_font_path;
};

class WindowFrontEnd {
public:
    // Throws std::runtime_error when no window can be made (no display).
    WindowFrontEnd(platform::Stage& stage, WindowHooks hooks, WindowOptions options);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // The frame loop; returns when the window is closed or max_frames have run.
    void run();

    // Delivers a click at canvas coordinates, as a mouse press there would.
    void click_at(float x, float y);
    SDL_Window* window() const noexcept { return window_.get(); }
    // How many times the window has been shown anew (each time something on it changed).
    long paints() const noexcept { return paints_; }

private:
    void handle(const SDL_Event& event);
    // Paints what changed and shows it; shows the canvas again when the window needs it.
    void show_frame();

    platform::Stage& stage_;
    WindowHooks hooks_;
    WindowOptions options_;
    // In the order they are made; they go in the reverse order.
    SdlSubsystems video_;
    WindowHandle window_;
    RendererHandle renderer_;
    std::unique_ptr<TreePainter> painter_;
    std::unique_ptr<KeptCanvas> canvas_;
    bool show_again_ = true;  // the window lost what it showed (uncovered, resized)
    bool running_ = true;
    long paints_ = 0;
};

// Renders the stage once to a PNG file with a software renderer (no display needed), written
// whole or not at all (output_file.hpp). Throws OutputError when the file cannot be written,
// MissingFont when a face is not there, std::runtime_error on any other failure. An empty
// font path: the text face found through fontconfig.
void save_screenshot(const platform::Stage& stage, const std::string& file,
                     const std::function<void(TreePainter&)>& paint_overlay, const std::string& font_path = "");

}  // namespace app
