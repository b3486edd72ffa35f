#include "app/window_front_end.hpp"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/output_file.hpp"
#include "app/software_opengl.hpp"
#include "app/window_icon.hpp"

namespace app {

namespace {

constexpr auto frame_period = std::chrono::nanoseconds(1'000'000'000 / platform::frames_per_second);

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// True when the renderer draws through an OpenGL that runs on the processor (Mesa's llvmpipe
// or softpipe: under Xvfb, or with no GPU driver). SDL's software renderer, straight into the
// X window, then costs the processor a fraction of that.
bool opengl_on_the_processor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = get_string ? get_string(GL_RENDERER) : nullptr;
    if (!name) return false;
    const std::string_view drawn_by(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (drawn_by.find(software) != std::string_view::npos) return true;
    return false;
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(platform::Stage& stage, WindowHooks hooks, WindowOptions options)
    : stage_(stage), hooks_(std::move(hooks)), options_(std::move(options)),
      video_(SDL_INIT_VIDEO | SDL_INIT_EVENTS, "no display") {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as finger events, handled once
    const auto open_window = [this] {
        // Shown once its renderer is settled.
        window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options_.width, options_.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (!window_) fail("cannot open a window");
    };
    open_window();
    const auto software_renderer = [this] {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // its pixels go to X as they are
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer_) fail("cannot create a renderer");
    };
    const bool renderer_named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!renderer_named && opengl_known_to_run_on_the_processor(window_.get())) {
        software_renderer();  // OpenGL is never loaded
    } else {
        // SDL's first renderer that works (a GPU's when there is one), or the one SDL_RENDER_DRIVER names.
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        if (!renderer_) fail("cannot create a renderer");
        if (!renderer_named && opengl_on_the_processor(renderer_.get())) {
            renderer_.reset();
            open_window();  // a window that never had an OpenGL context
            software_renderer();
        }
    }
    set_course_icon(window_.get());
    SDL_ShowWindow(window_.get());
    // Logical size: the canvas scales to the window with letterboxing, and mouse
    // coordinates arrive in canvas units.
    SDL_RenderSetLogicalSize(renderer_.get(), canvas_width, canvas_height);
    painter_ = std::make_unique<TreePainter>(
        renderer_.get(), options_.font_path.empty() ? TreePainter::default_font_path() : options_.font_path,
        options_.music_font_path.empty() ? TreePainter::music_font_path() : options_.music_font_path);
    const Uint32 window_format = SDL_GetWindowPixelFormat(window_.get());
    canvas_ = std::make_unique<KeptCanvas>(renderer_.get(), *painter_,
                                           window_format != SDL_PIXELFORMAT_UNKNOWN ? window_format
                                                                                    : Uint32{SDL_PIXELFORMAT_RGBA8888});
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
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED)
                show_again_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            canvas_->repaint_all();
            break;
        default: break;
    }
}

void WindowFrontEnd::show_frame() {
    const std::uint32_t overlay = hooks_.overlay_state ? hooks_.overlay_state() : 0;
    const bool painted = canvas_->update(stage_, overlay, hooks_.paint_overlay).has_value();
    if (!painted && !show_again_) return;
    show_again_ = false;
    // The letterbox bars, then the canvas scaled to the window.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), canvas_->texture(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
    ++paints_;
}

void WindowFrontEnd::run() {
    using clock = std::chrono::steady_clock;
    // The stage as it starts is shown at once; the first tick comes a frame later.
    show_frame();
    auto next = clock::now() + frame_period;
    long frame = 0;
    while (running_ && (options_.max_frames < 0 || frame < options_.max_frames)) {
        // Sleep until an event comes or the next frame is due.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - clock::now());
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long long>(0, wait.count())))) {
            handle(event);
            while (SDL_PollEvent(&event)) handle(event);
        }
        if (hooks_.between_events) hooks_.between_events();
        const auto now = clock::now();
        if (now < next) continue;
        if (hooks_.before_tick) hooks_.before_tick();
        stage_.tick();
        if (hooks_.ticked) hooks_.ticked();
        if (hooks_.between_events) hooks_.between_events();
        ++frame;
        next += frame_period;
        // A slow frame is not made up by a burst of ticks.
        if (now - next > frame_period) next = now + frame_period;
        show_frame();
        if (hooks_.after_frame) hooks_.after_frame(frame);
    }
}

void save_screenshot(const platform::Stage& stage, const std::string& file,
                     const std::function<void(TreePainter&)>& paint_overlay, const std::string& font_path) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, canvas_width, canvas_height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) fail("cannot make a surface");
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) fail("cannot make a software renderer");
    {
        TreePainter painter(renderer.get(), font_path.empty() ? TreePainter::default_font_path() : font_path);
        painter.paint(stage);
        if (paint_overlay) paint_overlay(painter);
        SDL_RenderPresent(renderer.get());
    }
    renderer.reset();
    // Encoded in memory (no PNG is larger than its pixels and a little more), so that every
    // write to the file is checked.
    std::vector<char> png(static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) + (1 << 20));
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (!memory || IMG_SavePNG_RW(surface.get(), memory, 0) != 0) {
        if (memory) SDL_RWclose(memory);
        fail("cannot encode the screenshot");
    }
    png.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    ReplacingFile out(file);
    write_all(out.descriptor(), png, file);
    out.commit();
}

}  // namespace app
