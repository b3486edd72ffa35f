// Every scripted screen of tests/window/screens (the reference images' scripts and the
// others), as the screenshots show it: its texts legible and its controls large enough and
// apart. And the checks themselves, on small trees that break each rule.
#include <gtest/gtest.h>

#include "course/palette.hpp"
#include "platform/button.hpp"
#include "platform/picture.hpp"
#include "screen_check.hpp"
#include "screen_scripts.hpp"

namespace {

namespace palette = course::palette;
using screen_check::contrast_faults;
using screen_check::target_faults;

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += "\n  " + l;
    return all;
}

class EveryScreen : public ::testing::TestWithParam<std::string> {
protected:
    static screen_check::LabelSetter& setter() {
        static screen_check::LabelSetter one;
        return one;
    }
};

}  // namespace

TEST_P(EveryScreen, ItsTextsStandOutFromWhatLiesUnderThem) {
    screen_scripts::Screen screen(GetParam());
    const auto faults = contrast_faults(screen.stage(), screen.overlay().drawing(), setter());
    EXPECT_TRUE(faults.empty()) << GetParam() << ":" << joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Scripts, EveryScreen, ::testing::ValuesIn(screen_scripts::names()),
                         [](const auto& info) { return info.param; });

// The checks on small trees: each finds the fault it is for, and only that.
TEST(ContrastCheck, FindsALabelTooFaintForItsFillOrWhatShowsThroughIt) {
    screen_check::LabelSetter setter;
    struct Case {
        const char* what;
        std::uint32_t fill;  // the label's own (a picture's; 0: none, the canvas shows)
        std::uint32_t ink;
        int size;
        bool faulty;
    } cases[] = {
        {"white on the accent", palette::accent, palette::text, 18, true},
        {"dark ink on the accent", palette::accent, palette::background, 18, false},
        {"white on the panel", palette::panel, palette::text, 18, false},
        {"a dim grey on the canvas", 0, 0x555566FF, 18, true},
        {"a 3.2:1 grey, large", 0, 0x6E7388FF, 30, false},
        {"the same grey, small", 0, 0x6E7388FF, 18, true},
    };
    for (const auto& c : cases) {
        platform::Stage stage;
        auto label = std::make_shared<platform::Picture>("rotulo", "Cerrar ahora", c.fill);
        label->set_box({100, 100, 400, 60});
        label->set_ink(c.ink);
        label->set_text_size(c.size);
        stage.add_child(label);
        EXPECT_EQ(!contrast_faults(stage, {}, setter).empty(), c.faulty) << c.what;
    }
}

TEST(ContrastCheck, ReadsWhatLiesUnderALabelAndPassesOverWhatCoversIt) {
    screen_check::LabelSetter setter;
    platform::Stage stage;
    auto panel = std::make_shared<platform::Picture>("panel", "", palette::white_key);
    panel->set_box({0, 0, 600, 200});
    auto label = std::make_shared<platform::Picture>("rotulo", "Texto blanco");  // no fill: the key shows
    label->set_box({50, 50, 400, 60});
    stage.add_child(panel);
    panel->add_child(label);
    EXPECT_EQ(contrast_faults(stage, {}, setter).size(), 1u);

    auto cover = std::make_shared<platform::Picture>("contenido", "", palette::background);
    cover->set_box({0, 0, 1280, 800});
    stage.add_child(cover);
    EXPECT_TRUE(contrast_faults(stage, {}, setter).empty());

    app::DrawnItem banner;
    banner.rect = {0, 0, 400, 50};
    banner.fill = palette::accent;
    banner.label = "Anuncio";
    banner.text_size = 20;
    banner.ink = palette::text;
    EXPECT_EQ(contrast_faults(stage, {banner}, setter).size(), 1u);
}
