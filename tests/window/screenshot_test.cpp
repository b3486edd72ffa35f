// The scripted screens drawn by --screenshot, compared with the reference images of the
// README (docs/screenshots) within a tolerance for font rasterising.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/window_main.hpp"
#include "screen_scripts.hpp"
#include "support/recorded_course.hpp"

namespace {

const std::filesystem::path source_dir = PIANO_SOURCE_DIR;

struct Difference {
    double mean = 0;             // mean absolute difference per channel, 0..255
    double share_changed = 0;    // share of pixels with any channel off by more than 32
};

// Both pictures are converted to RGBA32, whose bytes lie in memory as R, G, B, A on any machine,
// so the loop can index channels by byte whatever the PNG's own format. An unreadable file or
// unequal sizes throw, which fails the test.
Difference compare(const std::string& a_file, const std::string& b_file) {
    SDL_Surface* a0 = IMG_Load(a_file.c_str());
    SDL_Surface* b0 = IMG_Load(b_file.c_str());
    if (!a0 || !b0) throw std::runtime_error("cannot read " + (a0 ? b_file : a_file));
    SDL_Surface* a = SDL_ConvertSurfaceFormat(a0, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(b0, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(a0);
    SDL_FreeSurface(b0);
    if (a->w != b->w || a->h != b->h) throw std::runtime_error("sizes differ");
    double total = 0;
    long changed = 0;
    for (int y = 0; y < a->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond 4 * w bytes.
        const auto* pa = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            // Alpha is left out. A pixel off by 10, 40 and 0 adds 50 to the total but counts once
            // as changed, since its worst channel passes 32.
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(pa[x * 4 + c] - pb[x * 4 + c]);
                total += d;
                worst = std::max(worst, d);
            }
            if (worst > 32) ++changed;
        }
    }
    const double pixels = static_cast<double>(a->w) * a->h;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return {total / (pixels * 3), static_cast<double>(changed) / pixels};
}

// The caller removes the returned file; the tag keeps the two tests' files apart even for the same
// screen.
std::string render(const std::string& screen, const std::string& tag) {
    app::CourseServices services(test_support::recorded_parts(1, screen_scripts::options_of(screen)).parts);
    EXPECT_TRUE(services.start());
    std::ostringstream out, err;
    app::HeadlessDriver driver(services, out, err);
    std::ifstream script(screen_scripts::script_of(screen));
    const auto file = (std::filesystem::temp_directory_path() / ("screen_" + tag + "_" + screen + ".png")).string();
    EXPECT_EQ(app::render_screenshot(services, driver, script, file, screen_scripts::frames_after), 0) << err.str();
    return file;
}

class Screen : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Screen, MatchesItsReferenceImage) {
    const std::string screen = GetParam();
    const auto file = render(screen, "reference");
    const auto d = compare(file, (source_dir / "docs/screenshots" / (screen + ".png")).string());
    EXPECT_LT(d.mean, 1.5) << screen;
    // A small wrong patch can hide in the mean: 1% of the pixels off by 100 in every channel give
    // a mean of 1.0, which passes, but a share of 0.01, which fails here.
    EXPECT_LT(d.share_changed, 0.002) << screen;
    std::filesystem::remove(file);
}

// Each .script file becomes a test named after it, so its stem may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Readme, Screen, ::testing::ValuesIn(screen_scripts::names()),
                         [](const auto& info) { return info.param; });

// Shows that the share limit can fail: one screen's picture against another's reference must
// exceed it.
TEST(ScreenComparison, SeesAScreenThatIsNotTheReference) {
    const auto file = render("picker", "other");
    const auto d = compare(file, (source_dir / "docs/screenshots/lessons_page.png").string());
    EXPECT_GT(d.share_changed, 0.002);
    std::filesystem::remove(file);
}
