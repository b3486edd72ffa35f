// A window or a screenshot whose font cannot be opened leaves nothing of SDL behind: the
// window, its renderer and the video subsystem of a failed window go, and a failed
// screenshot's surface and renderer are freed (the leak check of the sanitizer build looks
// at the end of the run).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>

#include "app/window_front_end.hpp"
#include "platform/stage.hpp"

namespace {

constexpr const char* no_font = "/nonexistent/no-such-font.ttf";

// The offscreen video driver without EGL, whose libraries keep allocations to the end of
// the process: the leak check stays on for what SDL itself holds.
struct SdlHandles : ::testing::Test {
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    }
};

}  // namespace

TEST_F(SdlHandles, AWindowWithoutItsFontClosesEverythingItOpened) {
    platform::Stage stage;
    app::WindowOptions options;
    options.font_path = no_font;
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_THROW(app::WindowFrontEnd(stage, {}, options), std::runtime_error);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

    // A window that opens comes and goes the same way.
    {
        app::WindowFrontEnd window(stage, {}, {});
        EXPECT_NE(window.window(), nullptr);
        EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(SdlHandles, AScreenshotWithoutItsFontFreesItsSurfaceAndRenderer) {
    platform::Stage stage;
    try {
        app::save_screenshot(stage, "/nonexistent/shot.png", nullptr, no_font);
        ADD_FAILURE() << "drawn without a font";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(no_font), std::string::npos) << e.what();
    }
}
