/*
 * Checks the tables that give each lesson and assignment slot its class name, package path, close
 * frames and cell, first as plain data and then through working clips. Hand-written rows pin
 * chosen slots, while loops over 1 to 70 check the rules and totals for the whole tables. The
 * later tests make slots from the class registry and click them through open, close, re-open and
 * close, so a table entry is also shown to reach the package loaded and the frame its parent
 * enters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "section_fixture.hpp"
#include "shell/assignment_slots.hpp"
#include "shell/content_slot.hpp"
#include "shell/lesson_slots.hpp"
#include "shell/lessons_page_cells.hpp"
#include "shell/shell_classes.hpp"
#include "course/style_table.hpp"

namespace {

using section_test::Course;
using section_test::RecordingParent;
using shell::ContentSlot;

// One expected table entry. The slot number alone is ambiguous, since lessons and assignments both
// count from 1, so the flag chooses the table.
struct SlotRow {
    bool assignment;
    int slot;
    const char* name;
    const char* path;
    // Frame the section root enters when the slot is closed after its first opening; the next
    // field holds for a close after a re-open.
    int first_close;
    int second_close;
};

// The rows sit mostly at the ends of styles and where the close frame changes, such as lesson 42
// with 15 and lesson 43 with 16. Assignment 30 is the one row whose two close frames differ.
const std::vector<SlotRow> rows{
    {false, 1, "CLIPLECC1_22", "lecciones/rock1", 15, 15},
    {false, 10, "CLIPLECC10_31", "lecciones/rock10", 16, 16},
    {false, 15, "CLIPLECC15_36", "lecciones/rock15", 16, 16},
    {false, 16, "CLIPLECC16_37", "lecciones/blues1", 15, 15},
    {false, 18, "CLIPLECC18_39", "lecciones/blues3", 16, 16},
    {false, 41, "CLIPLECC41_62", "lecciones/funk11", 15, 15},
    {false, 42, "CLIPLECC42_63", "lecciones/funk12", 15, 15},
    {false, 43, "CLIPLECC43_64", "lecciones/funk13", 16, 16},
    {false, 61, "CLIPLECC61_82", "lecciones/jazz1", 15, 15},
    {false, 62, "CLIPLECC62_83", "lecciones/jazz2", 15, 15},
    {false, 63, "CLIPLECC63_84", "lecciones/jazz3", 16, 16},
    {false, 64, "CLIPLECC64_85", "lecciones/jazz4", 16, 16},
    {false, 65, "CLIPLECC65_86", "lecciones/jazz5", 16, 16},
    {false, 66, "CLIPLECC66_87", "lecciones/fusion1", 15, 15},
    {false, 67, "CLIPLECC67_88", "lecciones/fusion2", 15, 15},
    {false, 68, "CLIPLECC68_89", "lecciones/fusion3", 16, 16},
    {false, 69, "CLIPLECC69_90", "lecciones/fusion4", 16, 16},
    {false, 70, "CLIPLECC70_91", "lecciones/fusion5", 16, 16},
    {true, 1, "CLIPTAR1_105", "tareas/tarrock1", 15, 15},
    {true, 10, "CLIPTAR10_114", "tareas/tarrock10", 16, 16},
    {true, 15, "CLIPTAR15_119", "tareas/tarrock15", 16, 16},
    {true, 16, "CLIPTAR16_120", "tareas/tarblues1", 15, 15},
    {true, 29, "CLIPTAR29_133", "tareas/tarblues14", 16, 16},
    {true, 30, "CLIPTAR30_134", "tareas/tarblues15", 16, 15},
    {true, 31, "CLIPTAR31_135", "tareas/tarfunk1", 15, 15},
    {true, 41, "CLIPTAR41_145", "tareas/tarfunk11", 15, 15},
    {true, 42, "CLIPTAR42_146", "tareas/tarfunk12", 15, 15},
    {true, 43, "CLIPTAR43_147", "tareas/tarfunk13", 16, 16},
    {true, 61, "CLIPTAR61_165", "tareas/tarjazz1", 15, 15},
    {true, 63, "CLIPTAR63_167", "tareas/tarjazz3", 16, 16},
    {true, 65, "CLIPTAR65_169", "tareas/tarjazz5", 16, 16},
    {true, 66, "CLIPTAR66_170", "tareas/tarfusion1", 15, 15},
    {true, 67, "CLIPTAR67_171", "tareas/tarfusion2", 15, 15},
    {true, 68, "CLIPTAR68_172", "tareas/tarfusion3", 16, 16},
    {true, 70, "CLIPTAR70_174", "tareas/tarfusion5", 16, 16},
};

TEST(SlotTables, ParametersOfTheListedSlots) {
    for (const SlotRow& row : rows) {
        auto slot = row.assignment ? shell::assignment_slot(row.slot) : shell::lesson_slot(row.slot);
        // Stops the test at a missing entry, because the lines below dereference the result.
        ASSERT_TRUE(slot) << row.name;
        EXPECT_EQ(slot->class_name, row.name);
        EXPECT_EQ(slot->package_path, row.path) << row.name;
        EXPECT_EQ(slot->first_close_frame, row.first_close) << row.name;
        EXPECT_EQ(slot->second_close_frame, row.second_close) << row.name;
        EXPECT_EQ(slot->open_button, "btn_funk_jalar");
    }
    // Numbers just outside 1 to 70 give an empty result, so callers can tell a bad number from a
    // slot.
    EXPECT_FALSE(shell::lesson_slot(0));
    EXPECT_FALSE(shell::assignment_slot(71));
}

TEST(SlotTables, CloseFrameCountsOverAllSeventy) {
    int lesson_quiet = 0, first_quiet = 0, second_quiet = 0, differing = 0;
    for (int n = 1; n <= 70; ++n) {
        const auto lesson = *shell::lesson_slot(n);
        const auto assignment = *shell::assignment_slot(n);
        EXPECT_EQ(lesson.first_close_frame, lesson.second_close_frame) << n;
        // The comparison adds 1 when true and 0 when false, so each total is the number of slots
        // closing to frame 15.
        lesson_quiet += lesson.first_close_frame == 15;
        first_quiet += assignment.first_close_frame == 15;
        second_quiet += assignment.second_close_frame == 15;
        differing += assignment.first_close_frame != assignment.second_close_frame;
        // The number after the underscore runs in step with the slot: lesson 16 gives 16 + 21 = 37
        // and assignment 30 gives 30 + 104 = 134.
        EXPECT_EQ(lesson.class_name, "CLIPLECC" + std::to_string(n) + "_" + std::to_string(n + 21));
        EXPECT_EQ(assignment.class_name, "CLIPTAR" + std::to_string(n) + "_" + std::to_string(n + 104));
    }
    EXPECT_EQ(lesson_quiet, 28);
    EXPECT_EQ(first_quiet, 28);
    // One more than the first closes, because assignment 30 goes from 16 to 15 at its second
    // close. The count of differing slots below confirms that no other slot changes.
    EXPECT_EQ(second_quiet, 29);
    EXPECT_EQ(differing, 1);
}

TEST(SlotTables, CellsLieInTheirStyleRowWithoutOverlap) {
    for (int n = 1; n <= 70; ++n) {
        const auto lesson = *shell::lesson_slot(n);
        const auto assignment = *shell::assignment_slot(n);
        // Gives the slot's place within its style, which the button labels use in place of the
        // number from 1 to 70.
        const auto style = *course::style_of_slot(n);
        EXPECT_EQ(lesson.open_label, "L" + std::to_string(style.index));
        EXPECT_EQ(assignment.open_label, "T" + std::to_string(style.index));
        EXPECT_EQ(lesson.open_box.y, assignment.open_box.y);
        // A lesson and its assignment share a row, so the lesson's right edge must not pass the
        // assignment's left edge.
        EXPECT_LE(lesson.open_box.x + lesson.open_box.w, assignment.open_box.x) << n;
        EXPECT_GE(lesson.open_box.y, 60) << "below the top bar";
        EXPECT_LE(assignment.open_box.x + assignment.open_box.w, 1280) << n;
    }
}

// The page's rows follow from the number of styles: 100 pixels apart while they fit above
// the page's foot, closer when more styles need it, each with room for its heading.
TEST(SlotTables, StyleRowsShareThePageWhateverTheNumberOfStyles) {
    namespace page = shell::lessons_page;
    // Without a number of styles the rows keep the full spacing: 100, 200 and so on to 600.
    for (int row = 0; row < 6; ++row) EXPECT_EQ(page::row_y(row), 100 + 100 * row) << row;
    for (std::size_t styles = 1; styles <= 8; ++styles) {
        SCOPED_TRACE(styles);
        // With one style, row 1 lies past the last row and serves only to measure the spacing.
        const double step = page::row_y(1, styles) - page::row_y(0, styles);
        EXPECT_LE(step, 100);
        // The spacing may shrink to 72 pixels but no further, or a row's heading would run into
        // the buttons above it.
        EXPECT_GE(step, 32 + 40) << "a heading above 40-pixel buttons";
        EXPECT_LE(page::row_y(static_cast<int>(styles) - 1, styles) + 40, page::rows_end_y) << "the last row fits";
    }
}

// Every listed slot, made by its class name, loads its own path and sends its section root
// to its close frames: the first after an open, the second after a re-open.
TEST(SlotTables, RegisteredSlotsLoadTheirPathsAndCloseToTheirFrames) {
    for (const SlotRow& row : rows) {
        Course course;
        shell::register_section_classes(course.classes);
        // The path is written as the package's title too, so the title read back below proves
        // which package was loaded.
        course.folder.write(row.path, row.path);
        auto parent = std::make_shared<RecordingParent>();
        course.stage.add_child(parent);
        parent->start();
        parent->started_once = true;
        auto slot = std::dynamic_pointer_cast<ContentSlot>(course.classes.make_clip(row.name, course.ctx()));
        ASSERT_TRUE(slot) << row.name;
        parent->add_child(slot);
        slot->start();
        EXPECT_EQ(slot->name(), row.name);
        for (const char* button : {"btn_funk_jalar", "btn_remove_child", "btn_readd_child", "btn_remove_child"}) {
            auto* b = slot->child(button);
            ASSERT_TRUE(b) << row.name << " " << button;
            course.stage.click(*b);
            // Settling after each click lets the load finish before the slot is closed and before
            // the loader's root is read.
            course.settle();
        }
        auto* root = dynamic_cast<section_test::TestRoot*>(slot->loader()->root());
        ASSERT_TRUE(root) << row.name;
        EXPECT_EQ(root->title, row.path);
        // Opening sends the parent to 10 and closing to the slot's own frame. Assignment 30
        // therefore gives 10, 16, 10, 15, while lesson 1 gives 10, 15, 10, 15.
        EXPECT_EQ(parent->entered, (std::vector<int>{10, row.first_close, 10, row.second_close})) << row.name;
    }
}

}  // namespace

namespace {

// Follows the slot with unequal close frames on the real page: its first close shows an
// interstitial at frame 16, and later closes go to frame 15 without one.
TEST(SlotTables, AssignmentSlotThirtyOnTheLessonsPage) {
    Course course;
    shell::register_section_classes(course.classes);
    course.folder.write("tareas/tarblues15");
    auto root = course.put_on_stage<platform::Clip>("CLIPLECC0ESP_21");
    course.click("CLIPLECC0ESP_21/btn_funk");
    const std::string slot = "CLIPLECC0ESP_21/CLIPTAR30_134/";
    course.click(slot + "btn_funk_jalar");
    course.ads.interstitials.back()->arrive();
    course.click(slot + "btn_remove_child");
    EXPECT_EQ(root->current_frame(), 16);
    EXPECT_EQ(course.ads.interstitial_shows(), 1);
    // Two rounds show that the second close frame holds for every later close and does not
    // alternate with the first.
    for (int round = 0; round < 2; ++round) {
        course.click(slot + "btn_readd_child");
        EXPECT_EQ(root->current_frame(), 10);
        // An interstitial is ready each time, so the show count staying at 1 is due to frame 15
        // and not to a missing advert.
        course.ads.interstitials.back()->arrive();
        course.click(slot + "btn_remove_child");
        EXPECT_EQ(root->current_frame(), 15) << round;
    }
    EXPECT_EQ(course.ads.interstitial_shows(), 1);
}

}  // namespace
