/*
 * Builds a small stage, saves it as a PNG and reads single pixels back, so placement, visibility
 * and colour are judged from the finished picture. Each point checked is chosen so that a wrong
 * offset or a wrongly drawn object changes its colour.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "app/window_front_end.hpp"
#include "platform/button.hpp"
#include "platform/picture.hpp"

namespace {

// RGBA8888 is a packed format, so the 32-bit value reads 0xRRGGBBAA on any byte order and compares
// directly with the colours given to the objects.
std::uint32_t pixel(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
    SDL_FreeSurface(rgba);
    return v;
}

}  // namespace

TEST(TreePainter, DrawsBoxesInTheirParentsCoordinatesAndHidesInvisibleObjects) {
    platform::Stage stage;
    auto panel = std::make_shared<platform::Picture>("panel", "", 0xE5533DFF);
    panel->set_box({100, 100, 200, 200});
    auto button = std::make_shared<platform::Button>("b", "Tocar");
    button->set_box({50, 50, 40, 40});  // at (150, 150) on the canvas
    auto hidden = std::make_shared<platform::Picture>("hidden", "", 0x4CAF50FF);
    hidden->set_box({0, 0, 20, 20});
    hidden->set_visible(false);
    stage.add_child(panel);
    panel->add_child(button);
    panel->add_child(hidden);

    const auto file = (std::filesystem::temp_directory_path() / "tree_painter_test.png").string();
    app::save_screenshot(stage, file, nullptr);
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, app::canvas_width);
    EXPECT_EQ(pixel(shot, 10, 10), app::palette::background);
    // The hidden picture's box covers (100, 100) to (120, 120), so this point would show its
    // colour if it were drawn.
    EXPECT_EQ(pixel(shot, 105, 105), 0xE5533DFFu);
    EXPECT_EQ(pixel(shot, 152, 188), app::palette::button);
    SDL_FreeSurface(shot);
    std::filesystem::remove(file);
}
