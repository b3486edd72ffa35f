#include "app/window_front_end.hpp"

#include <SDL_image.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/window_icon.hpp"

namespace app {

namespace {

constexpr auto frame_period = std::chrono::nanoseconds(1'000'000'000 / 24);

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

WindowFrontEnd::WindowFrontEnd(platform::Stage& stage, WindowHooks hooks, WindowOptions options)
    : stage_(stage), hooks_(std::move(hooks)), options_(std::move(options)),
      video_(SDL_INIT_VIDEO | SDL_INIT_EVENTS, "no display") {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as finger events, handled once
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    set_course_icon(window_.get());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) fail("cannot create a renderer");
    // Logical size: the canvas scales to the window with letterboxing, and mouse
    // coordinates arrive in canvas units.
    SDL_RenderSetLogicalSize(renderer_.get(), canvas_width, canvas_height);
    painter_ = std::make_unique<TreePainter>(renderer_.get(), options_.font_path);
}

WindowFrontEnd::~WindowFrontEnd() = default;

void WindowFrontEnd::click_at(float x, float y) {
    if (hooks_.overlay_click && hooks_.overlay_click(x, y)) return;
    if (auto* target = stage_.hit_test(x, y)) stage_.click(*target);
    if (hooks_.between_events) hooks_.between_events();
}

void WindowFrontEnd::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                click_at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_FINGERDOWN: {
            // Finger positions are normalised to the window; map them onto the canvas.
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(renderer_.get(), static_cast<int>(event.tfinger.x * static_cast<float>(w)),
                                      static_cast<int>(event.tfinger.y * static_cast<float>(h)), &lx, &ly);
            click_at(lx, ly);
            break;
        }
        default: break;
    }
}

void WindowFrontEnd::run() {
    using clock = std::chrono::steady_clock;
    auto next = clock::now() + frame_period;
    long frame = 0;
    while (running_ && (options_.max_frames < 0 || frame < options_.max_frames)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (hooks_.between_events) hooks_.between_events();
        const auto now = clock::now();
        if (now >= next) {
            if (hooks_.before_tick) hooks_.before_tick();
            stage_.tick();
            if (hooks_.ticked) hooks_.ticked();
            if (hooks_.between_events) hooks_.between_events();
            ++frame;
            next += frame_period;
            // A slow frame is not made up by a burst of ticks.
            if (now - next > frame_period) next = now + frame_period;
            painter_->paint(stage_);
            if (hooks_.paint_overlay) hooks_.paint_overlay(*painter_);
            SDL_RenderPresent(renderer_.get());
            ++paints_;
            if (hooks_.after_frame) hooks_.after_frame(frame);
        }
        const auto wait = next - clock::now();
        if (wait > std::chrono::milliseconds(1)) std::this_thread::sleep_for(std::min<clock::duration>(wait, std::chrono::milliseconds(5)));
    }
}

void save_screenshot(const platform::Stage& stage, const std::string& file,
                     const std::function<void(TreePainter&)>& paint_overlay, const std::string& font_path) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, canvas_width, canvas_height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) fail("cannot make a surface");
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) fail("cannot make a software renderer");
    {
        TreePainter painter(renderer.get(), font_path);
        painter.paint(stage);
        if (paint_overlay) paint_overlay(painter);
        SDL_RenderPresent(renderer.get());
    }
    renderer.reset();
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) fail("cannot write " + file);
}

}  // namespace app
