// Every scripted screen of tests/window/screens (the reference images' scripts and the
// others), as the screenshots show it: its texts legible and its controls large enough and
// apart. And the checks themselves, on small trees that break each rule.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/drawn_item.hpp"
#include "app/service_overlay.hpp"
#include "course/language_table.hpp"
#include "course/palette.hpp"
#include "platform/button.hpp"
#include "platform/clip.hpp"
#include "platform/picture.hpp"
#include "screen_check.hpp"
#include "screen_scripts.hpp"

namespace {

namespace palette = course::palette;
using screen_check::contrast_faults;
using screen_check::target_faults;

// Puts each fault on an indented line of its own, starting with the line break, so it can follow
// the "name:" of a failure message directly. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += "\n  " + l;
    return all;
}

// The parameter is a script's name. Each test builds its own Screen from it, so no state of one
// screen reaches the next; only the label setter is shared.
class EveryScreen : public ::testing::TestWithParam<std::string> {
protected:
    // Built at the first call and kept until the program ends, so the renderer, the painter and
    // its font are set up once for the whole suite instead of once per screen and test.
    static screen_check::LabelSetter& setter() {
        static screen_check::LabelSetter one;
        return one;
    }
};

}  // namespace

TEST_P(EveryScreen, ItsTextsStandOutFromWhatLiesUnderThem) {
    screen_scripts::Screen screen(GetParam());
    // The overlay's items go in separately because contrast_faults places them after the whole
    // tree: they count as drawn on top and can hide the stage's labels.
    const auto faults = contrast_faults(screen.stage(), screen.overlay().drawing(), setter());
    EXPECT_TRUE(faults.empty()) << GetParam() << ":" << joined(faults);
}

TEST_P(EveryScreen, ItsControlsAreLargeEnoughAndApart) {
    screen_scripts::Screen screen(GetParam());
    std::vector<SDL_FRect> overlay_controls;
    // A list that isn't empty also tells target_faults that a dialog takes every click. The
    // stage's controls are then still measured for size, but no longer for the gaps between them.
    if (screen.overlay().modal()) overlay_controls.push_back(app::ServiceOverlay::close_control());
    const auto faults = target_faults(screen.stage(), overlay_controls);
    EXPECT_TRUE(faults.empty()) << GetParam() << ":" << joined(faults);
}

// One label size for each kind of control, across every screen: the top bars' buttons, a
// page's items, and the controls of what opens from them. Sizes as drawn, after fitting.
TEST(EveryScreenTogether, SetsEachKindOfControlInOneSize) {
    struct Kind {
        const char* what;
        std::vector<std::pair<std::string, std::string>> controls;  // name, and the class it lies in ("" any)
        // The distinct sizes met on all screens. The test wants exactly one, so a kind of which no
        // control was found fails as well.
        std::set<int> sizes;
    };
    std::vector<Kind> kinds{
        {"the top bars' buttons",
         {{"button_1", "Launcher"}, {"btn_regresar", ""}, {"btn_remove_child", ""}, {"btn_cerrar_ej", ""}},
         {}},
        {"a page's items", {{"btn_funk_jalar", ""}, {"btn_notas_jalar", ""}, {"btn_readd_child", ""}}, {}},
        {"the controls of what opens",
         {{"button_30", ""}, {"button_98", ""}, {"button_132", ""}, {"button_pausa", ""}, {"button_play_bis_2", ""},
          {"button_play_blues_a", ""}, {"button_play_blues_c", ""}, {"button_stop_blues", ""},
          {"btn_play_ej_esp_1", ""}, {"btn_siguiente", "NoteChartRoot"}, {"button_1", "NoteChartRoot"},
          {"button_2", "NoteChartRoot"}, {"button_3", "NoteChartRoot"}, {"button_15", ""}, {"button_14", ""},
          {"btn_abrir_mas", ""}, {"btn_cerrar_mas", ""}, {"btn_tienda_1", ""}},
         {}},
    };
    // One button for each row of the language table, so a new language is covered without a change
    // here. It relies on the top bars' buttons being the first kind.
    for (const course::LanguageRow& row : course::languages)
        kinds[0].controls.push_back({"btn_" + std::string(row.code), "MainRoot"});
    screen_check::LabelSetter setter;
    // A std::function because the visitor calls itself for the children, which a lambda held in an
    // auto variable can't do by name.
    const std::function<void(const platform::DisplayObject&, float, float)> visit =
        [&](const platform::DisplayObject& object, float ox, float oy) {
            // Leaves out the whole subtree, as the drawing does: a visible child of a hidden
            // object isn't shown.
            if (!object.visible()) return;
            const float x = ox + static_cast<float>(object.box().x), y = oy + static_cast<float>(object.box().y);
            const app::DrawnItem item = app::drawn_item(object, x, y);
            // The owner is compared with the class of the direct parent only. It keeps apart
            // controls that share a name: button_1 counts as a top bar's button under Launcher and
            // as an opened control under NoteChartRoot.
            for (Kind& kind : kinds)
                for (const auto& [name, owner] : kind.controls)
                    if (object.name() == name && !item.label.empty() &&
                        (owner.empty() || (object.parent() && object.parent()->class_name() == owner)))
                        kind.sizes.insert(
                            setter.painter().place_label(item.rect, item.label, item.text_size, item.centred, item.face).size);
            for (const auto& child : object.children()) visit(*child, x, y);
        };
    // The sizes gather over all scripts before they are judged, so a control set at 18 px on one
    // screen and 16 px on another fails even though each screen agrees with itself.
    for (const std::string& name : screen_scripts::names()) {
        screen_scripts::Screen screen(name);
        visit(screen.stage(), 0, 0);
    }
    for (const Kind& kind : kinds) {
        EXPECT_EQ(kind.sizes.size(), 1u) << kind.what << ": " << ::testing::PrintToString(kind.sizes);
    }
}

// The script's name becomes the test's name unchanged, so script names must be unique and keep to
// the letters, digits and underscores that GoogleTest accepts.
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
    // The last two cases share ink and ground and differ only in size: about 3.2:1 passes the
    // limit of 3 at 30 px, which is over the 24 px of large text, and fails the limit of 4.5 at 18
    // px.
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

    // Added last, so it is drawn after the label and hides every sampled point. With no point
    // measured, the worst ratio stays at its starting 99 and no fault is reported.
    auto cover = std::make_shared<platform::Picture>("contenido", "", palette::background);
    cover->set_box({0, 0, 1280, 800});
    stage.add_child(cover);
    EXPECT_TRUE(contrast_faults(stage, {}, setter).empty());

    // Overlay items come after the cover, so the banner is measured while the label under the
    // cover stays hidden: one fault, not two. At 20 px it is still small text, held to 4.5:1.
    app::DrawnItem banner;
    banner.rect = {0, 0, 400, 50};
    banner.fill = palette::accent;
    banner.label = "Anuncio";
    banner.text_size = 20;
    banner.ink = palette::text;
    EXPECT_EQ(contrast_faults(stage, {banner}, setter).size(), 1u);
}

TEST(TargetCheck, FindsAControlTooSmallOrTooCloseToItsNeighbour) {
    struct Case {
        const char* what;
        platform::Box a, b;
        // Whether both buttons get the same parent. Buttons of one class that touch pass as one
        // surface only when they are siblings.
        bool siblings_of_one_class;
        std::size_t faults;
    } cases[] = {
        {"two large buttons apart", {100, 100, 60, 50}, {170, 100, 60, 50}, false, 0},
        {"a button 36 px wide", {100, 100, 36, 50}, {170, 100, 60, 50}, false, 1},
        {"a button 40 px tall", {100, 100, 60, 40}, {170, 100, 60, 50}, false, 1},
        {"a lesson button touching its assignment", {20, 100, 44, 44}, {65, 100, 44, 44}, false, 1},
        {"7 px apart, as keys of one keyboard are not", {100, 100, 60, 50}, {167, 100, 60, 50}, true, 1},
        {"keys of one keyboard, edge to edge", {100, 100, 60, 50}, {161, 100, 60, 50}, true, 0},
        {"one over the other", {100, 100, 200, 200}, {150, 150, 60, 50}, false, 0},
    };
    // The gap is b's left edge less a's right edge. Edge to edge, 161 - 160 = 1 px passes for
    // siblings, while 65 - 64 = 1 px under two holders is a fault. At 167 - 160 = 7 px even
    // siblings fail, being over 1 px and under 8. Boxes that overlap are passed over, not counted
    // as 0 px apart.
    for (const auto& c : cases) {
        platform::Stage stage;
        auto left = std::make_shared<platform::Clip>("holder_a", 1), right = std::make_shared<platform::Clip>("holder_b", 1);
        stage.add_child(left);
        stage.add_child(right);
        auto a = std::make_shared<platform::Button>("a", "A"), b = std::make_shared<platform::Button>("b", "B");
        a->set_box(c.a);
        b->set_box(c.b);
        left->add_child(a);
        (c.siblings_of_one_class ? left : right)->add_child(b);
        EXPECT_EQ(target_faults(stage, {}).size(), c.faults) << c.what;
    }
}

TEST(TargetCheck, CountsThePicturesAControlIsClickedThroughAndPassesOverWhatIsCovered) {
    platform::Stage stage;
    // With no area the button adds no box of its own, and the picture's box counts as its part
    // instead. Being a button, it is still held to the gap rule.
    auto key = std::make_shared<platform::Button>("tecla");  // no area of its own: its face takes the clicks
    key->set_box({100, 100, 0, 0});
    auto face = std::make_shared<platform::Picture>("cara");
    face->set_box({0, 0, 30, 60});
    key->add_child(face);
    stage.add_child(key);
    EXPECT_EQ(target_faults(stage, {}).size(), 1u) << "a face 30 px wide";
    // Wide enough now, so the next fault can only come from the gap: the face ends at 150 and the
    // neighbour starts at 154. They are siblings of one class, but 4 px is too far apart for one
    // surface.
    face->set_box({0, 0, 50, 60});
    auto near = std::make_shared<platform::Button>("cerca", "X");
    near->set_box({154, 100, 50, 50});
    stage.add_child(near);
    EXPECT_EQ(target_faults(stage, {}).size(), 1u) << "4 px from the face";
    // Lies over both middles, so the hit test no longer returns either button and their gap isn't
    // judged. Sizes are checked even for covered controls, so the face must stay at least 44 px
    // wide here.
    auto cover = std::make_shared<platform::Clip>("contenido", 1);
    cover->set_box({0, 0, 1280, 800});
    stage.add_child(cover);
    EXPECT_TRUE(target_faults(stage, {}).empty()) << "both covered: no slip reaches either";
}
