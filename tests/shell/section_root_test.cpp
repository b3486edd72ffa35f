/*
 * Drives section roots through their cover, page and content frames by clicking buttons named by
 * path, and checks the frame reached and what the advertising double recorded. The parameterised
 * tests run once for each root design; their fixture registers the classes, writes the slots'
 * packages and puts the root on stage, so frame 1 has already run when a test body starts. Steps
 * within a test depend on one another, because the current frame, the back button's handlers and
 * the newest interstitial carry over from click to click. The plain tests at the end build a
 * course of their own and look at which children a page holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "section_fixture.hpp"
#include "shell/content_slot.hpp"
#include "shell/section_root.hpp"
#include "shell/shell_classes.hpp"

namespace {

using section_test::Course;
using shell::SectionRoot;

// One section root of each design, with a slot that closes to the quiet return and one that
// closes to the interstitial show point.
struct RootCase {
    // Serves both as the registered class name and as the first step of every path, as in
    // "CLIPLECC0ESP_21/btn_funk".
    const char* root;
    const char* section_button;
    // Closing this slot sends the root to frame 15, where no interstitial is shown even if one has
    // loaded.
    const char* quiet_slot;
    const char* quiet_path;
    // Closing this slot sends the root to frame 16, where an interstitial is shown if it has
    // loaded by then.
    const char* show_point_slot;
    const char* show_point_path;
};

const RootCase lessons{"CLIPLECC0ESP_21", "btn_funk", "CLIPLECC16_37", "lecciones/blues1", "CLIPLECC18_39",
                       "lecciones/blues3"};
const RootCase notes{"CLIPNOTASESP_4", "btn_notas", "CLIPLEER1_177", "leer/piano.1", "CLIPLEER3_179",
                     "leer/piano.3"};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RootCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RootCase& c, std::ostream* out) { *out << c.root; }

struct SectionRootTest : ::testing::TestWithParam<RootCase> {
    Course course;
    std::shared_ptr<SectionRoot> root;

    void SetUp() override {
        const RootCase& c = GetParam();
        // This comes before the has_clip check below, which would otherwise find nothing
        // registered, and before the root is made by its class name.
        shell::register_section_classes(course.classes);
        // The notes page's reading slots belong to another part of the course; stand-ins of
        // the content slot design take their class names here.
        if (!course.classes.has_clip(c.quiet_slot)) {
            // Both close frames are 15, so the first close and the closes after a re-open behave
            // alike. The two slots are registered together on the strength of the quiet slot's
            // name alone.
            shell::register_content_slot(course.classes, {c.quiet_slot, c.quiet_path, 15, 15, "btn_funk_jalar",
                                                          {20, 250, 114, 40}, "1"});
            shell::register_content_slot(course.classes, {c.show_point_slot, c.show_point_path, 16, 16,
                                                          "btn_funk_jalar", {268, 250, 114, 40}, "3"});
        }
        course.folder.write(c.quiet_path);
        course.folder.write(c.show_point_path);
        root = course.put_on_stage<SectionRoot>(c.root);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use root
        // without checking it again.
        ASSERT_TRUE(root);
    }
    std::string in_root(const std::string& path) const { return std::string(GetParam().root) + "/" + path; }
    void click(const std::string& path) { course.click(in_root(path)); }
    int frame() const { return root->current_frame(); }
    int set_ups() const { return course.ads.count("set up app-id"); }
    // Gives the interstitial made last, so after a second set-up it is a different object whose
    // counts start afresh. At least one set-up must have run, since back() needs a vector that is
    // not empty.
    section_test::FakeInterstitial& interstitial() { return *course.ads.interstitials.back(); }
};

TEST_P(SectionRootTest, NewRootRunsItsCoverOnceAndRests) {
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(set_ups(), 1);
    auto* button = course.find(in_root(GetParam().section_button));
    ASSERT_TRUE(button);
    // A count of one shows that the cover's script armed the button once; a second handler would
    // make one click act twice.
    EXPECT_EQ(button->handler_count(), 1u);
    EXPECT_FALSE(course.exists(in_root("btn_regresar")));
    // The page's slots live on the cover too, hidden there.
    auto* slot = course.find(in_root(GetParam().quiet_slot));
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->visible());
    // The ticks would move a playing clip on, so staying at frame 1 shows that the root is really
    // stopped.
    for (int i = 0; i < 5; ++i) course.stage.tick();
    EXPECT_EQ(frame(), 1);
}

TEST_P(SectionRootTest, CoverPageCoverPageRunsASecondAdvertSetUp) {
    click(GetParam().section_button);
    EXPECT_EQ(frame(), 5);
    click("btn_regresar");
    EXPECT_EQ(frame(), 1);
    // The second set-up comes from entering frame 1 again, not from the click on the section
    // button, as the unchanged count after the next click shows.
    EXPECT_EQ(set_ups(), 2);
    click(GetParam().section_button);
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(set_ups(), 2);
    // Each set-up makes one banner and one interstitial, so two set-ups leave two of each.
    EXPECT_EQ(course.ads.banners.size(), 2u);
    EXPECT_EQ(course.ads.interstitials.size(), 2u);
}

// The back button is one object on the page frames: after content it holds the handler of
// frame 5 (to the first cover) and that of frame 15 (to the later cover), so it passes
// through frame 1, with its advert set-up, and rests at 20. The back button made afresh at
// the next quiet return holds the handler of frame 15 alone.
TEST_P(SectionRootTest, QuietReturnShowsNothingThenBackThroughOneToTwentyAndSectionButtonToFifteen) {
    const RootCase& c = GetParam();
    click(c.section_button);
    click(std::string(c.quiet_slot) + "/btn_funk_jalar");
    EXPECT_EQ(frame(), 10);
    EXPECT_EQ(interstitial().loads, 2);  // the set-up's, and content shown's
    // The interstitial is made ready before the close, so that the zero shows below are owed to
    // frame 15 and not to an advert that had not loaded.
    interstitial().arrive();
    click(std::string(c.quiet_slot) + "/btn_remove_child");
    EXPECT_EQ(frame(), 15);
    EXPECT_EQ(course.ads.interstitial_shows(), 0);
    click("btn_regresar");
    EXPECT_EQ(frame(), 20);
    EXPECT_EQ(set_ups(), 2) << "by way of frame 1";
    // From the later cover the section button leads to frame 15 instead of 5, and frame 1 is not
    // passed, so the set-up count stays at 2.
    click(c.section_button);
    EXPECT_EQ(frame(), 15);
    EXPECT_EQ(set_ups(), 2);
    // The slot kept its package: re-opening it asks the latest interstitial to load again.
    click(std::string(c.quiet_slot) + "/btn_readd_child");
    EXPECT_EQ(frame(), 10);
    EXPECT_EQ(course.ads.interstitials.size(), 2u);
    // The count is 2 again because this is the second interstitial: one load at its set-up and one
    // at the re-open. The first object's loads are not included.
    EXPECT_EQ(interstitial().loads, 2);  // the second set-up's, and content shown's
    click(std::string(c.quiet_slot) + "/btn_remove_child");
    click("btn_regresar");
    EXPECT_EQ(frame(), 20);
    EXPECT_EQ(set_ups(), 2) << "straight to the later cover";
}

TEST_P(SectionRootTest, ShowPointBeforeTheInterstitialLoadedShowsNothingAndArmsBack) {
    const RootCase& c = GetParam();
    click(c.section_button);
    click(std::string(c.show_point_slot) + "/btn_funk_jalar");
    click(std::string(c.show_point_slot) + "/btn_remove_child");
    EXPECT_EQ(frame(), 16);
    EXPECT_EQ(course.ads.interstitial_shows(), 0);
    EXPECT_TRUE(course.trace.lines.size() == 3u) << "only the set-up's lines";
    auto* back = course.find(in_root("btn_regresar"));
    ASSERT_TRUE(back);
    // Checks the handler by its key, so the test tells the back button armed by the show point
    // from one armed by another frame before the click confirms where it leads.
    EXPECT_TRUE(back->is_armed("section_root.back_button_from_show_point"));
    click("btn_regresar");
    EXPECT_EQ(frame(), 20);
}

TEST_P(SectionRootTest, ShowPointShowsALoadedInterstitial) {
    const RootCase& c = GetParam();
    click(c.section_button);
    click(std::string(c.show_point_slot) + "/btn_funk_jalar");
    // The answer has to arrive between opening and closing, since frame 16 shows only what has
    // loaded by the time it is entered.
    interstitial().arrive();
    click(std::string(c.show_point_slot) + "/btn_remove_child");
    EXPECT_EQ(frame(), 16);
    EXPECT_EQ(interstitial().shows, 1);
}

TEST_P(SectionRootTest, EveryReopenRequestsAFreshInterstitial) {
    const RootCase& c = GetParam();
    const std::string slot = c.show_point_slot;
    click(c.section_button);
    std::vector<int> loads;
    for (const char* button : {"btn_funk_jalar", "btn_remove_child", "btn_readd_child", "btn_remove_child",
                               "btn_readd_child"}) {
        click(slot + "/" + button);
        // Taken after every click. The set-up gives 1, opening makes it 2, closing leaves 2, and
        // each re-open adds one, which gives 2, 2, 3, 3, 4.
        loads.push_back(interstitial().loads);
    }
    EXPECT_EQ(loads, (std::vector<int>{2, 2, 3, 3, 4}));
    EXPECT_EQ(frame(), 10);
}

TEST_P(SectionRootTest, ASlotClickedInIsRaisedAboveItsSiblings) {
    const RootCase& c = GetParam();
    click(c.section_button);
    click(std::string(c.quiet_slot) + "/btn_funk_jalar");
    // The last child is the topmost one, so back() names the slot that was raised. Opening the
    // second slot must then put that one last instead.
    EXPECT_EQ(root->children().back()->name(), c.quiet_slot);
    click(std::string(c.show_point_slot) + "/btn_funk_jalar");
    EXPECT_EQ(root->children().back()->name(), c.show_point_slot);
}

TEST_P(SectionRootTest, SlotsKeepTheirPackagesThroughThePageFrames) {
    const RootCase& c = GetParam();
    click(c.section_button);
    // The pointer is kept to compare identity later: a slot made anew under the same name would
    // pass a check by name but would have lost its package.
    auto* slot = course.find(in_root(c.quiet_slot));
    click(std::string(c.quiet_slot) + "/btn_funk_jalar");
    // Lets the load finish, so that the package's root exists below the loader before the slot is
    // closed.
    course.settle();
    ASSERT_TRUE(course.exists(in_root(std::string(c.quiet_slot) + "/loader/root")));
    click(std::string(c.quiet_slot) + "/btn_remove_child");
    click(std::string(c.quiet_slot) + "/btn_readd_child");
    EXPECT_EQ(course.find(in_root(c.quiet_slot)), slot);
    EXPECT_TRUE(course.exists(in_root(std::string(c.quiet_slot) + "/loader/root")));
    // Nothing is waiting to load after the re-open, so the package was kept and not requested a
    // second time.
    EXPECT_EQ(course.library->pending(), 0u);
}

// The suffix is the section button without its first four characters "btn_", giving "funk" and
// "notas". Test names must be unique and free of characters such as dots, so a new case needs a
// button name that fits.
INSTANTIATE_TEST_SUITE_P(BothDesigns, SectionRootTest, ::testing::Values(lessons, notes),
                         [](const auto& info) { return std::string(info.param.section_button).substr(4); });

// The pages hold their children in the order the course gives, made by class name.
TEST(SectionRootPages, LessonsPageHoldsTheLessonThenTheAssignmentSlots) {
    Course course;
    shell::register_section_classes(course.classes);
    auto root = course.put_on_stage<SectionRoot>("CLIPLECC0ESP_21");
    course.click("CLIPLECC0ESP_21/btn_funk");
    std::vector<std::string> slots;
    // The page also holds buttons and other children, so the cast picks out the content slots
    // while keeping their order.
    for (const auto& child : root->children())
        if (dynamic_cast<shell::ContentSlot*>(child.get())) slots.push_back(child->name());
    // Seventy lessons and then seventy assignments, so index 69 is the last lesson and index 70
    // the first assignment.
    ASSERT_EQ(slots.size(), 140u);
    EXPECT_EQ(slots.front(), "CLIPLECC1_22");
    EXPECT_EQ(slots[69], "CLIPLECC70_91");
    EXPECT_EQ(slots[70], "CLIPTAR1_105");
    EXPECT_EQ(slots.back(), "CLIPTAR70_174");
    // Putting the page on screen loads nothing.
    EXPECT_EQ(course.library->pending(), 0u);
}

TEST(SectionRootPages, NotesPageSkipsClassesNotYetRegisteredAndShowsThemOnceThereAre) {
    Course course;
    shell::register_section_classes(course.classes);
    auto root = course.put_on_stage<SectionRoot>("CLIPNOTASESP_4");
    const auto& page = root->parameters().page_classes;
    // The order is 7 drills, 7 copies, 1 chart, 30 reading slots and 20 more: 7 + 7 + 1 + 30 + 20
    // = 65. The groups therefore start at indices 0, 7, 14, 15 and 45.
    ASSERT_EQ(page.size(), 65u);
    EXPECT_EQ(page[0], "CLIPNOTASEJER1ESP_7");
    EXPECT_EQ(page[6], "CLIPNOTASEJER7ESP_13");
    EXPECT_EQ(page[7], "CLIPNOTASEJER1ESPcopy_14");
    EXPECT_EQ(page[13], "CLIPNOTASEJER7ESPcopy_20");
    EXPECT_EQ(page[14], "CLIPNOTAS1ESP_6");
    EXPECT_EQ(page[15], "CLIPLEER1_177");
    EXPECT_EQ(page[44], "CLIPLEER30_206");
    EXPECT_EQ(page[45], "CLIPLEERFA1_209");
    EXPECT_EQ(page[64], "CLIPLEERFA20_228");

    // The shell's own slots are there; the drill launchers are the notes folder's classes.
    course.click("CLIPNOTASESP_4/btn_notas");
    EXPECT_TRUE(course.exists("CLIPNOTASESP_4/CLIPLEER30_206"));
    EXPECT_FALSE(course.exists("CLIPNOTASESP_4/CLIPNOTASEJER7ESP_13"));
    course.click("CLIPNOTASESP_4/btn_regresar");
    // Registered while the root is on its cover. The page looks its classes up when it is entered,
    // so the next click on the section button finds this one without a new root.
    shell::register_content_slot(course.classes, {"CLIPNOTASEJER7ESP_13", "notas/x", 16, 16, "btn_funk_jalar",
                                                  {1136, 350, 114, 40}, "7"});
    course.click("CLIPNOTASESP_4/btn_notas");
    EXPECT_TRUE(course.exists("CLIPNOTASESP_4/CLIPNOTASEJER7ESP_13"));
}

TEST(SectionRootPages, LanguageScreensHoldTheirChartSlot) {
    struct Case {
        const char* root;
        const char* chart_slot;
    };
    for (const Case c : {Case{"CLIPNOTASING", "CLIPNOTAS1ING_248"}, {"CLIPNOTASITAL", "CLIPNOTAS1ITAL_272"},
                         {"CLIPNOTASFRAN", "CLIPNOTAS1FRAN_296"}, {"CLIPNOTASPORT", "CLIPNOTAS1PORT_320"}}) {
        // Each language gets a fresh course, so no frame, advert or registered class carries over
        // from the one before.
        Course course;
        shell::register_section_classes(course.classes);
        auto root = course.put_on_stage<SectionRoot>(c.root);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->parameters().section_button, "btn_notas");
        course.click(std::string(c.root) + "/btn_notas");
        EXPECT_EQ(root->current_frame(), 5) << c.root;
        EXPECT_TRUE(course.exists(std::string(c.root) + "/" + c.chart_slot + "/btn_notas_jalar")) << c.root;
    }
}

}  // namespace
