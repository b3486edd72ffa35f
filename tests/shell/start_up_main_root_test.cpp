#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/main_root.hpp"
#include "start_up_course.hpp"

namespace {

using start_up_test::child_names;
using start_up_test::StartUpCourse;

// Puts a started root on the stage before each test. It needs the name "root", since the tests
// look objects up by paths such as root/btn_esp.
struct MainRootTest : ::testing::Test {
    StartUpCourse course;
    std::shared_ptr<shell::MainRoot> root;

    void SetUp() override {
        root = std::make_shared<shell::MainRoot>(course.context);
        root->set_name("root");
        course.stage.add_child(root);
        root->start();
    }
};

TEST_F(MainRootTest, StartsStoppedAtThePickerWithTheFiveButtonsArmed) {
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    for (const char* b : {"btn_esp", "btn_ing", "btn_ital", "btn_fran", "btn_port"})
        EXPECT_EQ(course.at(std::string("root/") + b).handler_count(), 1u) << b;
    EXPECT_FALSE(course.exists("CLIPMENUESP_3"));
}

// The picker asks in every language of its bar; on a language's screen the bar marks that
// language's button, and only that one.
TEST_F(MainRootTest, ThePickerAsksInFiveLanguagesAndTheBarMarksTheLanguageOnView) {
    // Prompts are gathered by name prefix in child order, so the comparison fixes the order of the
    // languages as well as their wording.
    std::vector<std::string> prompts;
    for (const auto& child : root->children())
        if (child->name().rfind("indicacion_idiomas", 0) == 0) prompts.push_back(child->look().label);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Elige tu idioma en la barra de arriba",
                                                 "Choose your language in the bar above",
                                                 "Scegli la tua lingua nella barra in alto",
                                                 "Choisis ta langue dans la barre du haut",
                                                 "Escolha o seu idioma na barra acima"}));
    EXPECT_FALSE(root->child("marca_idioma")) << "the picker marks no language";
    for (const char* button : {"btn_ital", "btn_esp", "btn_port"}) {
        course.click(button);
        const auto* mark = root->child("marca_idioma");
        ASSERT_TRUE(mark) << button;
        const auto& chosen = course.at(std::string("root/") + button).box();
        EXPECT_EQ(mark->box().x, chosen.x) << button;
        // The mark must start at or below the button's lower edge: for a button at y 5 and 40 high
        // the limit is 44, so 45 passes.
        EXPECT_GT(mark->box().y, chosen.y + chosen.h - 1) << button << ": under its button";
        int marks = 0;
        // Each match adds one. Going from one language to the next must therefore remove the old
        // mark, not just add another.
        for (const auto& child : root->children()) marks += child->name() == "marca_idioma";
        EXPECT_EQ(marks, 1);
    }
}

struct Pick {
    const char* button;
    int frame;
    const char* shown;  // the clip by class name that the screen holds
};

class PickerTable : public MainRootTest, public ::testing::WithParamInterface<Pick> {};

// Every button is tried from the Portuguese screen, from the Spanish one and from its own, where a
// second click must leave the root in place. For btn_ing that is Portuguese to English, Spanish to
// English and English to English, six clicks in all, after which a handler added on each visit
// would show in the counts.
TEST_P(PickerTable, ButtonTakesTheRootToItsScreenStoppedFromAnyScreen) {
    const Pick pick = GetParam();
    // Registered stand-ins make the other screens' section roots visible to the test.
    for (const char* name : {"CLIPNOTASING", "CLIPNOTASITAL", "CLIPNOTASFRAN", "CLIPNOTASPORT"})
        course.classes.add_clip(name, [name](platform::Context&) {
            // The lambda copies only the pointer, which stays valid for later calls because it
            // points to a string literal.
            return std::make_shared<start_up_test::StandInSectionRoot>(name, "btn_notas", platform::Box{});
        });
    for (const char* from : {"btn_port", "btn_esp", pick.button}) {
        course.click(from);
        course.click(pick.button);
        EXPECT_EQ(root->current_frame(), pick.frame) << "from " << from;
        EXPECT_FALSE(root->playing());
        EXPECT_TRUE(course.exists(pick.shown)) << pick.shown;
    }
    // The language bar is the same five buttons on every screen, each armed once.
    for (const char* b : {"btn_esp", "btn_ing", "btn_ital", "btn_fran", "btn_port"})
        EXPECT_EQ(course.at(b).handler_count(), 1u) << b;
    // Only the screen's own content is there.
    int screens = 0;
    // Counts the content of all five screens, so anything left behind by an earlier screen raises
    // the sum above one.
    for (const char* name : {"CLIPMENUESP_3", "CLIPNOTASING", "CLIPNOTASITAL", "CLIPNOTASFRAN", "CLIPNOTASPORT"})
        screens += course.exists(name) ? 1 : 0;
    EXPECT_EQ(screens, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, PickerTable,
                         ::testing::Values(Pick{"btn_esp", 5, "CLIPMENUESP_3"}, Pick{"btn_ing", 10, "CLIPNOTASING"},
                                           Pick{"btn_ital", 15, "CLIPNOTASITAL"}, Pick{"btn_fran", 20, "CLIPNOTASFRAN"},
                                           Pick{"btn_port", 25, "CLIPNOTASPORT"}));

TEST_F(MainRootTest, ArrivingAtAScreenRunsNoScriptOfTheRoot) {
    // A script on a screen's frame would be the only thing able to stop a root that plays
    // into it; none does.
    for (int frame : {5, 10, 15, 20, 25}) {
        root->go_to_and_play(frame);
        EXPECT_TRUE(root->playing()) << frame;
    }
    // Frame 1 is the contrast: it does stop the root on arrival, which shows that this check can
    // tell the two kinds of frame apart.
    root->go_to_and_play(1);
    EXPECT_FALSE(root->playing());
}

// The class is not registered here. The root still moves to frame 20 and simply has nothing to
// show there.
TEST_F(MainRootTest, UnregisteredSectionRootsLeaveTheirScreensEmpty) {
    course.click("btn_fran");
    EXPECT_EQ(root->current_frame(), 20);
    EXPECT_FALSE(course.exists("CLIPNOTASFRAN"));
}

TEST_F(MainRootTest, SpanishMenuHoldsSectionRootsThenPanelsAndStaysAtFrame1) {
    course.click("btn_esp");
    auto& menu = course.clip("root/CLIPMENUESP_3");
    EXPECT_EQ(child_names(menu), (std::vector<std::string>{"rotulo_menu", "CLIPLECC0ESP_21", "CLIPNOTASESP_4",
                                                            "CLIPINSTEJERESP_207", "CLIPMASCOSASESP_229"}));
    EXPECT_EQ(menu.current_frame(), 1);
    EXPECT_FALSE(menu.playing());
    // One handler on every child, the caption included, comes from a single arming pass over the
    // menu.
    for (const auto& child : menu.children()) EXPECT_EQ(child->handler_count(), 1u) << child->name();
    // These clicks work inside the menu's children, which may change their own state but must not
    // move the menu itself.
    course.click("CLIPINSTEJERESP_207/button_15");
    course.click("btn_funk");
    EXPECT_EQ(menu.current_frame(), 1);
}

// The more-apps panel is already last, so its click changes nothing. The lesson click then moves
// CLIPLECC0ESP_21 to the end, and the instructions click moves CLIPINSTEJERESP_207 behind it. The
// others close up and keep their relative order.
TEST_F(MainRootTest, ClicksInTwoMenuChildrenLeaveTheSecondOnTop) {
    course.click("btn_esp");
    auto& menu = course.clip("CLIPMENUESP_3");
    course.click("CLIPMASCOSASESP_229/btn_abrir_mas");
    course.click("CLIPLECC0ESP_21/btn_funk");
    EXPECT_EQ(child_names(menu).back(), "CLIPLECC0ESP_21");
    course.click("CLIPINSTEJERESP_207/button_15");
    EXPECT_EQ(child_names(menu), (std::vector<std::string>{"rotulo_menu", "CLIPNOTASESP_4", "CLIPMASCOSASESP_229",
                                                            "CLIPLECC0ESP_21", "CLIPINSTEJERESP_207"}));
    // The clicked control stays inside its child, and the child's own handler ran first.
    EXPECT_EQ(course.at("button_14").parent(), &course.at("CLIPINSTEJERESP_207"));
}

// The caption has a handler like its siblings, yet the hit test passes over it to the menu, so a
// click there raises nothing.
TEST_F(MainRootTest, PictureOnTheMenuIsNeverRaised) {
    course.click("btn_esp");
    auto& menu = course.clip("CLIPMENUESP_3");
    auto& caption = course.at("rotulo_menu");
    EXPECT_EQ(caption.handler_count(), 1u);  // armed by the pass, like every child
    const auto before = child_names(menu);
    // Where the window finds the caption, the click reaches the menu itself.
    platform::DisplayObject* hit = course.stage.hit_test(caption.box().x + 10, caption.box().y + 10);
    // An ASSERT, because the next line dereferences the pointer; equality with the menu's address
    // also rules out null.
    ASSERT_EQ(hit, &menu);
    course.stage.click(*hit);
    EXPECT_EQ(child_names(menu), before);
}

// The expired pointer shows that leaving destroys the old menu, and the default last child shows
// that the new one starts in its original order.
TEST_F(MainRootTest, LeavingTheSpanishScreenDropsTheMenuAndComingBackBringsAFreshOne) {
    course.click("btn_esp");
    std::weak_ptr<platform::DisplayObject> first = course.at("CLIPMENUESP_3").weak_from_this();
    course.click("btn_ital");
    EXPECT_TRUE(first.expired());
    course.click("btn_esp");
    EXPECT_EQ(child_names(course.at("CLIPMENUESP_3")).back(), "CLIPMASCOSASESP_229");
}

// The root takes no settings from its package, so an array, a number and even an object with one
// member are refused with a format error instead of being ignored.
TEST(MainRootPackage, TakesOnlyAnEmptyObject) {
    const auto root_class = shell::MainRoot::package_class();
    EXPECT_NE(root_class.parse(nlohmann::json::object(), "2"), nullptr);
    for (const auto& bad : {nlohmann::json::array(), nlohmann::json(3), nlohmann::json{{"frames", 25}}})
        EXPECT_THROW(root_class.parse(bad, "2"), platform::PackageFormatError) << bad.dump();
}

}  // namespace
