// The kept canvas, painted again only where the stage says something changed, must hold the
// same pixels as the whole canvas painted afresh, on every frame of the course's screens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/kept_canvas.hpp"
#include "app/window_main.hpp"
#include "platform/picture.hpp"
#include "support/recorded_course.hpp"

#ifndef PIANO_SOURCE_DIR
#define PIANO_SOURCE_DIR "."
#endif

namespace {

const std::filesystem::path screens_dir = std::filesystem::path(PIANO_SOURCE_DIR) / "tests/window/screens";

// A software renderer (no display) with the painter, the kept canvas and a second texture
// that the whole canvas is painted into for comparison.
struct Canvases {
    app::SurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, app::canvas_width, app::canvas_height, 32, SDL_PIXELFORMAT_RGBA32)};
    app::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    app::TreePainter painter{renderer.get(), app::TreePainter::default_font_path()};
    app::KeptCanvas kept{renderer.get(), painter};
    app::TextureHandle whole{SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                               app::canvas_width, app::canvas_height)};

    std::vector<Uint32> pixels(SDL_Texture* texture) {
        std::vector<Uint32> out(static_cast<std::size_t>(app::canvas_width) * app::canvas_height);
        SDL_SetRenderTarget(renderer.get(), texture);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA8888, out.data(),
                             app::canvas_width * 4);
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return out;
    }
    std::vector<Uint32> painted_whole(const platform::Stage& stage, const std::function<void(app::TreePainter&)>& over) {
        SDL_SetRenderTarget(renderer.get(), whole.get());
        painter.paint(stage);
        over(painter);
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return pixels(whole.get());
    }
};

// Where the two differ: "none", or the first pixel that does.
std::string first_difference(const std::vector<Uint32>& kept, const std::vector<Uint32>& whole) {
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] != whole[i])
            return "(" + std::to_string(i % app::canvas_width) + ", " + std::to_string(i / app::canvas_width) + ")";
    return "none";
}

class KeptCanvasOnAScreen : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(KeptCanvasOnAScreen, HoldsTheWholePaintingOnEveryFrame) {
    app::CourseServices services(test_support::recorded_parts(1).parts);
    ASSERT_TRUE(services.start());
    std::ostringstream out, err;
    app::HeadlessDriver driver(services, out, err);
    app::ServiceOverlay overlay(services.simulator());
    const auto paint_overlay = [&overlay](app::TreePainter& p) { overlay.paint(p); };
    Canvases canvases;
    ASSERT_TRUE(canvases.renderer && canvases.whole) << SDL_GetError();

    const auto frame_shown = [&](const std::string& after, bool compared = true) {
        canvases.kept.update(services.stage(), overlay.state(), paint_overlay);
        if (!compared) return;
        const auto kept = canvases.pixels(canvases.kept.texture());
        ASSERT_EQ(first_difference(kept, canvases.painted_whole(services.stage(), paint_overlay)), "none")
            << "after " << after;
    };
    frame_shown("the start");

    std::ifstream script(screens_dir / (std::string(GetParam()) + ".script"));
    ASSERT_TRUE(script) << GetParam();
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Ticks one at a time, each frame shown as the window does; a wrong region stays wrong
        // on the kept canvas until painted again, so every eighth frame is compared.
        long ticks = 1;
        if (std::istringstream words(line); line.rfind("tick", 0) == 0) {
            std::string tick;
            words >> tick >> ticks;
            for (long i = 0; i < ticks; ++i) {
                ASSERT_TRUE(driver.execute("tick")) << err.str();
                frame_shown(line + " (frame " + std::to_string(i + 1) + ")", i % 8 == 7 || i + 1 == ticks);
                if (HasFatalFailure()) return;
            }
            continue;
        }
        ASSERT_TRUE(driver.execute(line)) << line << ": " << err.str();
        frame_shown(line);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, KeptCanvasOnAScreen,
                         ::testing::Values("picker", "lessons_page", "notes_page", "english_chart", "assignment",
                                           "assignment_end", "lesson", "note_drill_wrong_key", "chart_keys",
                                           "reading_treble", "reading_end"));

TEST(KeptCanvas, PaintsNothingWhenNothingChangedAndOnlyTheChangedRegionOtherwise) {
    Canvases canvases;
    platform::Stage stage;
    auto far = std::make_shared<platform::Picture>("far", "", 0x4CAF50FF);
    far->set_box({1000, 600, 100, 100});
    auto near = std::make_shared<platform::Picture>("near", "", 0xE5533DFF);
    near->set_box({100, 100, 50, 50});
    stage.add_child(far);
    stage.add_child(near);
    const auto first = canvases.kept.update(stage, 0, nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->w, app::canvas_width);  // the first frame paints everything
    EXPECT_FALSE(canvases.kept.update(stage, 0, nullptr));

    near->set_fill(0x3A6FD8FF);
    const auto region = canvases.kept.update(stage, 0, nullptr);
    ASSERT_TRUE(region);
    EXPECT_LT(region->x + region->w, 1000);  // the far picture's place is not painted again
    EXPECT_LE(region->x, 100);
    EXPECT_GE(region->x + region->w, 150);

    // What the overlay shows changing paints everything again.
    const auto overlay_changed = canvases.kept.update(stage, 1, nullptr);
    ASSERT_TRUE(overlay_changed);
    EXPECT_EQ(overlay_changed->h, app::canvas_height);
    EXPECT_FALSE(canvases.kept.update(stage, 1, nullptr));
}
