/*
 * Takes the shell from the launcher to the Spanish screen and checks how its sections are stacked
 * and what the pointer can reach. The fixture loads the package behind the start button and clicks
 * `btn_esp`; the tests then click by path. A control can be in the tree and still be covered, so
 * `under_middle_of` asks the stage which object a pointer would hit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/package_loader.hpp"
#include "shell/launcher.hpp"
#include "shell/shell_classes.hpp"
#include "start_up_course.hpp"

namespace {

using start_up_test::child_names;

// The whole shell on one stage, started from the launcher as the platform starts it, and
// taken to the Spanish screen.
struct SpanishScreen : ::testing::Test {
    start_up_test::StartUpCourse course{/*with_section_roots=*/false};
    std::ostringstream diagnostics;
    platform::PackageLibrary packages{PIANO_SOURCE_PACKAGES_DIR, course.classes, diagnostics};
    std::shared_ptr<platform::Clip> launcher;

    void SetUp() override {
        // The course was made without section roots, so the shell's own section classes are
        // registered here, before the launcher starts.
        shell::register_section_classes(course.classes);
        course.context.packages = &packages;
        launcher = std::make_shared<shell::Launcher>(course.context);
        launcher->set_name("launcher");
        course.stage.add_child(launcher);
        launcher->start();
        course.click("/launcher/button_1");
        // The next click needs `/launcher/loader/root`, which is there only once the package has
        // loaded.
        packages.settle();
        course.click("/launcher/loader/root/btn_esp");
    }
    platform::DisplayObject& menu() { return course.at("/launcher/loader/root/CLIPMENUESP_3"); }
    // What the window finds under the middle of an object.
    platform::DisplayObject* under_middle_of(const std::string& path) {
        auto& object = course.at(path);
        double x = object.box().x + object.box().w / 2, y = object.box().y + object.box().h / 2;
        // Each box is placed relative to its parent, so the offsets are added all the way up. A
        // box at 10, 20 of size 40 by 30 in a parent at 100, 50 has its middle at 130, 85.
        for (auto* p = object.parent(); p; p = p->parent()) {
            x += p->box().x;
            y += p->box().y;
        }
        return course.stage.hit_test(x, y);
    }
};

TEST_F(SpanishScreen, MenuHoldsBothSectionRootsThenBothPanels) {
    EXPECT_EQ(child_names(menu()), (std::vector<std::string>{"rotulo_menu", "CLIPLECC0ESP_21", "CLIPNOTASESP_4",
                                                              "CLIPINSTEJERESP_207", "CLIPMASCOSASESP_229"}));
}

// Compares addresses, so a control whose middle is covered by something else fails even though its
// path resolves.
TEST_F(SpanishScreen, EveryControlOfTheScreenIsWithinReachOfThePointer) {
    for (const char* path : {"CLIPLECC0ESP_21/btn_funk", "CLIPNOTASESP_4/btn_notas", "button_15", "btn_abrir_mas",
                             "btn_esp", "btn_port", "/launcher/button_1"})
        EXPECT_EQ(under_middle_of(path), &course.at(path)) << path;
}

TEST_F(SpanishScreen, SectionClickedInComesInFrontOfTheOthers) {
    course.click("CLIPNOTASESP_4/btn_notas");
    EXPECT_EQ(child_names(menu()).back(), "CLIPNOTASESP_4");
    course.click("CLIPLECC0ESP_21/btn_funk");
    EXPECT_EQ(child_names(menu()).back(), "CLIPLECC0ESP_21");
    // The page on top is what the pointer reaches now.
    EXPECT_EQ(under_middle_of("CLIPLECC0ESP_21/btn_regresar"), &course.at("CLIPLECC0ESP_21/btn_regresar"));
    course.click("btn_abrir_mas");
    EXPECT_EQ(child_names(menu()).back(), "CLIPMASCOSASESP_229");
    EXPECT_EQ(under_middle_of("btn_tienda_1"), &course.at("btn_tienda_1"));
}

}  // namespace
