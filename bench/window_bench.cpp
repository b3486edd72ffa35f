// Drawing one frame of the busiest screen, the lessons page with its 140 slot buttons and
// the notes page with its 65, on the software renderer (no display needed).
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/course_services.hpp"
#include "app/service_overlay.hpp"
#include "app/tree_painter.hpp"
#include "platform/object_path.hpp"
#include "support/recorded_course.hpp"


namespace {

// Clicks through the course to a chosen section page, then times painting it into a surface in
// memory. Each click looks its target up by path, throws if the lookup fails, and settles the
// course before the next, since later targets depend on earlier clicks. The timed loop neither
// ticks nor clicks, so the iterations paint the page without the course being advanced between
// them.
void click(app::CourseServices& course, const char* path) {
    auto found = platform::find_by_path(course.stage(), path);
    if (!found) throw std::runtime_error(found.error());
    course.stage().click(*found.value());
    course.settle();
}

void PaintSectionPage(benchmark::State& state, const char* section_root, const char* section_button) {
    app::CourseServices course(test_support::recorded_parts(1).parts);
    course.start();
    click(course, "/launcher/button_1");
    click(course, "btn_esp");
    click(course, (std::string(section_root) + "/" + section_button).c_str());

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, app::canvas_width, app::canvas_height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the painter's life before the renderer it was given is destroyed.
        app::TreePainter painter(renderer, app::TreePainter::default_font_path());
        app::ServiceOverlay overlay(course.simulator());
        for (auto _ : state) {
            painter.paint(course.stage());
            overlay.paint(painter);
            // Presenting is part of the frame's cost, as SDL may queue draw calls until then.
            SDL_RenderPresent(renderer);
        }
    }
    // The software renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK_CAPTURE(PaintSectionPage, lessons_page, "CLIPLECC0ESP_21", "btn_funk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintSectionPage, notes_page, "CLIPNOTASESP_4", "btn_notas")->Unit(benchmark::kMillisecond);

}  // namespace
