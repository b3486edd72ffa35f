// A real window (under Xvfb in CI) driven by SDL mouse events at the objects' positions:
// open a lesson, start its part A, close it; back to the cover and in again, and an
// assignment opened on that return visit takes the clicks on its controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/service_overlay.hpp"
#include "app/software_opengl.hpp"
#include "app/window_main.hpp"
#include "platform/package_loader.hpp"
#include "shell/content_slot.hpp"
#include "support/recorded_course.hpp"
#include "support/window_road.hpp"

using window_road::clip_at;

TEST(Window, MouseClicksOpenALessonPlayItCloseItAndOpenAnAssignmentOnAReturnVisit) {
    if (!app::display_available()) GTEST_SKIP() << "no display (run under xvfb-run)";
    app::CourseServices services(test_support::recorded_parts(7).parts);
    ASSERT_TRUE(services.start());
    auto& stage = services.stage();

    app::ServiceOverlay overlay(services.simulator());
    app::WindowHooks hooks = app::course_window_hooks(services, overlay);
    app::WindowOptions options;
    options.max_frames = 24 * 30;  // a generous bound; the road below takes a few seconds
    app::WindowFrontEnd* window = nullptr;

    // Each step waits until its object is there, clicks it, and checks what it should.
    struct Step {
        const char* path;
        std::function<bool()> ready;
    };
    int lesson_frame_while_playing = 0;
    std::vector<Step> road = {
        {"/launcher/button_1", [] { return true; }},
        {"btn_esp", [&] { return clip_at(stage, "/launcher/loader/root") != nullptr; }},
        {"CLIPLECC0ESP_21/btn_funk", [&] { return clip_at(stage, "CLIPMENUESP_3") != nullptr; }},
        {"CLIPLECC16_37/btn_funk_jalar",
         [&] {
             auto* section = clip_at(stage, "CLIPLECC0ESP_21");
             return section && section->current_frame() == 5;
         }},
        {"CLIPLECC16_37/button_play_blues_a", [&] { return clip_at(stage, "CLIPLECC16_37/loader/root") != nullptr; }},
        {"CLIPLECC16_37/btn_remove_child",
         [&, waited = 0]() mutable {
             if (++waited < 12) return false;
             lesson_frame_while_playing = clip_at(stage, "CLIPLECC16_37/loader/root")->current_frame();
             return true;
         }},
        // A return visit: back to the cover, in again, and an assignment opened there must lie
        // above the whole page, so a click on its start button reaches it.
        {"CLIPLECC0ESP_21/btn_regresar", [&] { return clip_at(stage, "CLIPLECC0ESP_21")->current_frame() == 15; }},
        {"CLIPLECC0ESP_21/btn_funk", [&] { return clip_at(stage, "CLIPLECC0ESP_21")->current_frame() == 20; }},
        {"CLIPTAR1_105/btn_funk_jalar", [&] { return clip_at(stage, "CLIPLECC0ESP_21")->current_frame() == 15; }},
        {"CLIPTAR1_105/button_30", [&] { return clip_at(stage, "CLIPTAR1_105/loader/root") != nullptr; }},
    };
    std::size_t next = 0;
    bool done = false;
    hooks.after_frame = [&](long) {
        if (done) return;
        if (next == road.size()) {
            done = true;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return;
        }
        if (!road[next].ready()) return;
        auto found = platform::find_by_path(stage, road[next].path);
        ASSERT_TRUE(found) << found.error();
        window_road::push_click(window->window(), *found.value());
        ++next;
    };
    app::WindowFrontEnd front_end(stage, std::move(hooks), options);
    window = &front_end;
    front_end.run();

    ASSERT_TRUE(done) << "stopped at step " << next << " (" << (next < road.size() ? road[next].path : "") << ")";
    // Part A of blues1 plays from frame 40 on; the close rewinds the lesson to frame 1 and
    // leaves it loaded in its slot, through the return visit.
    EXPECT_GE(lesson_frame_while_playing, 40);
    EXPECT_EQ(clip_at(stage, "CLIPLECC16_37/loader/root"), nullptr);  // off view
    EXPECT_EQ(clip_at(stage, "CLIPLECC0ESP_21")->current_frame(), 10);
    // The assignment opened on the return visit took the clicks on its start button.
    EXPECT_TRUE(clip_at(stage, "CLIPTAR1_105/loader/root")->playing());
    auto* slot = dynamic_cast<shell::ContentSlot*>(clip_at(stage, "CLIPLECC16_37"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->current_frame(), 10);
    ASSERT_NE(slot->loader()->root(), nullptr);
    EXPECT_EQ(slot->loader()->root()->current_frame(), 1);
}

namespace {

// The names of the shared objects mapped into this process.
std::string mapped_files() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream all;
    all << maps.rdbuf();
    return all.str();
}

int threads_named(const std::string& prefix) {
    int n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind(prefix, 0) == 0) ++n;
    }
    return n;
}

}  // namespace

// On an X server without direct rendering (Xvfb) the window draws with SDL's software
// renderer and never loads OpenGL: no Mesa driver, no LLVM, no rasteriser threads.
TEST(Window, OnAServerWithoutDirectRenderingOpenGlIsNeverLoaded) {
    if (!app::display_available()) GTEST_SKIP() << "no display (run under xvfb-run)";
    if (SDL_getenv("SDL_RENDER_DRIVER")) GTEST_SKIP() << "the renderer is named";
    app::CourseServices services(test_support::recorded_parts(7).parts);
    ASSERT_TRUE(services.start());
    app::ServiceOverlay overlay(services.simulator());
    app::WindowOptions options;
    options.max_frames = 3;
    app::WindowFrontEnd front_end(services.stage(), app::course_window_hooks(services, overlay), options);
    SDL_Window* window = front_end.window();
    if (!app::opengl_known_to_run_on_the_processor(window)) GTEST_SKIP() << "this display may have direct rendering";
    front_end.run();
    SDL_RendererInfo renderer{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(window), &renderer), 0);
    EXPECT_STREQ(renderer.name, "software");
    const std::string maps = mapped_files();
    for (const char* mesa : {"_dri.so", "libLLVM", "libGLX_mesa", "libgallium"})
        EXPECT_EQ(maps.find(mesa), std::string::npos) << mesa << " is loaded";
    EXPECT_EQ(threads_named("llvmpipe"), 0);
}
