// The section roots with the whole course's classes and its package files: every child the
// pages name exists, every lesson and assignment slot opens its own package, and whatever
// is opened, on the first visit to a page or a later one, lies above the whole page.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/course.hpp"
#include "course/style_table.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "shell/assignment_slots.hpp"
#include "shell/content_slot.hpp"
#include "shell/lesson_slots.hpp"
#include "shell/section_root.hpp"
#include "support/page_cover_check.hpp"

namespace {

// The stage is declared first and so destroyed last, after the context and the library that its
// clips were made with. The library and the context sit behind pointers because SetUp builds them
// only after the classes are registered.
struct WholeCourse : ::testing::Test {
    platform::Stage stage;
    platform::ClassRegistry classes;
    platform::RecordingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random{7};
    std::ostringstream diagnostics;
    std::unique_ptr<platform::PackageLibrary> library;
    std::unique_ptr<platform::Context> context;

    void SetUp() override {
        app::register_course_classes(classes);
        library = std::make_unique<platform::PackageLibrary>(PIANO_SOURCE_PACKAGES_DIR, classes, diagnostics);
        context = std::make_unique<platform::Context>(platform::Context{stage, classes, mixer, trace, random});
        // The context is built without a package library, so this has to be set before any clip is
        // made from it.
        context->packages = library.get();
    }
    // Empties the stage while the context, library and mixer still exist, because a test that
    // stops at a failed assertion leaves its section root behind.
    void TearDown() override {
        while (!stage.children().empty()) stage.remove_child(stage.children().back().get());
    }
    // A learner's click: at the centre of the object, which must be what a click there reaches.
    void click_as_learner(const platform::DisplayObject* object) {
        ASSERT_TRUE(object);
        const platform::DisplayObject* reached = test_support::hit_at_centre(stage, *object);
        // A covered object fails here with the path of whatever lies above it, where a plain
        // stage.click would go through to the object regardless.
        ASSERT_EQ(reached, object) << platform::path_of(*object) << " is covered by "
                                   << (reached ? platform::path_of(*reached) : "nothing");
        // The lookup returns a pointer to const, while clicking changes the object. The cast is
        // allowed because the objects on the stage were not created const.
        stage.click(*const_cast<platform::DisplayObject*>(reached));
        // Settling after each click means a package asked for by that click is in place when the
        // helper returns, so callers can look at the loader's root straight away.
        library->settle();
    }
    // Returns null after recording a failure when the class isn't a section root, so callers check
    // the result. The section button is clicked directly, without the test for covering objects.
    std::shared_ptr<shell::SectionRoot> open_page(const std::string& root_class, const std::string& button) {
        auto root = std::dynamic_pointer_cast<shell::SectionRoot>(classes.make_clip(root_class, *context));
        EXPECT_TRUE(root) << root_class;
        if (!root) return nullptr;
        stage.add_child(root);
        root->start();
        stage.click(*root->child(button));
        return root;
    }
};

TEST_F(WholeCourse, EveryPageChildIsARegisteredClass) {
    for (auto parameters : {shell::lessons_section_root(), shell::notes_section_root()}) {
        // The names are only looked up in the registry here; no clip is built for them.
        for (const auto& name : parameters.page_classes) EXPECT_TRUE(classes.has_clip(name)) << name;
    }
    for (const char* root : {"CLIPNOTASING", "CLIPNOTASITAL", "CLIPNOTASFRAN", "CLIPNOTASPORT"}) {
        // For the other languages the parameters are read from a built root, which therefore has
        // to be made first, though it is never put on the stage.
        auto clip = std::dynamic_pointer_cast<shell::SectionRoot>(classes.make_clip(root, *context));
        ASSERT_TRUE(clip) << root;
        for (const auto& name : clip->parameters().page_classes) EXPECT_TRUE(classes.has_clip(name)) << name;
    }
}

TEST_F(WholeCourse, EveryLessonAndAssignmentSlotOpensItsPackageAndRewindsIt) {
    auto root = open_page("CLIPLECC0ESP_21", "btn_funk");
    ASSERT_TRUE(root);
    for (int n = 1; n <= 70; ++n) {
        // The list holds copies of both parameter sets, which live until the inner loop ends. Over
        // the 70 numbers this opens and closes 140 slots on a single root, so each one is opened
        // on a page that the previous ones have already used.
        for (const auto& parameters : {*shell::lesson_slot(n), *shell::assignment_slot(n)}) {
            // A slot is found on the page by its class name, so the page has to name each child
            // after its class.
            auto* slot = dynamic_cast<shell::ContentSlot*>(root->child(parameters.class_name));
            ASSERT_TRUE(slot) << parameters.class_name;
            stage.click(*slot->child("btn_funk_jalar"));
            library->settle();
            ASSERT_TRUE(slot->loader()->root()) << parameters.package_path << "\n" << diagnostics.str();
            EXPECT_EQ(slot->loader()->root()->current_frame(), 1) << parameters.package_path;
            EXPECT_EQ(root->current_frame(), 10);
            stage.click(*slot->child("btn_remove_child"));
            // The expected frame comes from the slot's own parameters, since it isn't the same for
            // every slot. This is a close from the first showing, hence first_close_frame.
            EXPECT_EQ(root->current_frame(), parameters.first_close_frame) << parameters.class_name;
            EXPECT_EQ(slot->loader()->root()->current_frame(), 1) << parameters.package_path;
            EXPECT_FALSE(slot->loader()->root()->playing()) << parameters.package_path;
        }
    }
    EXPECT_EQ(diagnostics.str(), "");
}

// One section page and the items on it that a learner opens in turn.
struct PageRoad {
    // The class name for make_clip. The items below are names of the root's direct children,
    // opened and closed in the listed order on each visit.
    const char* root;
    const char* section_button;
    std::vector<const char*> items;  // content slots and drill launchers
};

const PageRoad page_roads[] = {
    {"CLIPLECC0ESP_21", "btn_funk", {"CLIPLECC1_22", "CLIPTAR2_106", "CLIPLECC66_87"}},
    {"CLIPNOTASESP_4", "btn_notas",
     {"CLIPLEER1_177", "CLIPNOTAS1ESP_6", "CLIPLEERFA20_228", "CLIPNOTASEJER2ESP_8", "CLIPNOTASEJER4ESPcopy_17"}},
    {"CLIPNOTASING", "btn_notas", {"CLIPNOTAS1ING_248"}},
    {"CLIPNOTASITAL", "btn_notas", {"CLIPNOTAS1ITAL_272"}},
    {"CLIPNOTASFRAN", "btn_notas", {"CLIPNOTAS1FRAN_296"}},
    {"CLIPNOTASPORT", "btn_notas", {"CLIPNOTAS1PORT_320"}},
};

// What opens an item: a slot's open or re-open button, a launcher's open button.
const platform::DisplayObject* opener(const platform::DisplayObject& item) {
    // Which button is present depends on the item's state. A slot that was opened and closed
    // offers only its re-open button, so the same call serves the first visit and the later ones.
    for (const char* name : {"btn_funk_jalar", "btn_notas_jalar", shell::ContentSlot::reopen_button})
        if (auto* button = item.child(name)) return button;
    // Null is a valid answer here, because click_as_learner fails the test on a null object.
    return nullptr;
}

// What closes it: the slot's close button, the drill's own.
const platform::DisplayObject* closer(const platform::DisplayObject& item) {
    // A slot carries its close button as a direct child. A drill's button sits one level deeper,
    // below a child of the launcher, so the search goes down exactly one more level.
    if (auto* close = item.child(shell::ContentSlot::close_button)) return close;
    for (const auto& child : item.children())
        if (auto* close = child->child("btn_cerrar_ej")) return close;
    return nullptr;
}

TEST_F(WholeCourse, WhatOpensOnAFirstOrALaterVisitLiesAboveTheWholePage) {
    for (const PageRoad& road : page_roads) {
        SCOPED_TRACE(road.root);
        auto root = open_page(road.root, road.section_button);
        ASSERT_TRUE(root);
        ASSERT_TRUE(root->child(shell::SectionRoot::back_button));
        // The serial is remembered instead of the pointer, because this button is taken off the
        // page and replaced before the comparison at the end.
        const std::uint64_t back = root->child(shell::SectionRoot::back_button)->serial();
        // The first visit uses the open buttons, and the second and third find the slots already
        // loaded. Everything opened then has to lie above a page whose other children have been
        // hidden and shown again.
        for (int visit = 1; visit <= 3; ++visit) {
            SCOPED_TRACE("visit " + std::to_string(visit));
            for (const char* name : road.items) {
                SCOPED_TRACE(name);
                auto* item = root->child(name);
                ASSERT_TRUE(item);
                click_as_learner(opener(*item));
                ASSERT_TRUE(test_support::content_on_view(*item)) << "nothing opened";
                // An empty optional means that nothing of the page shows through or above the
                // opened content. It has to be asked while the item is still open.
                EXPECT_EQ(test_support::page_covered_by_what_is_on_view(stage, *root), std::nullopt);
                click_as_learner(closer(*item));
                EXPECT_FALSE(test_support::content_on_view(*item));
            }
            // Back to the cover (by way of frame 1 on the first visit, after content), and in again.
            click_as_learner(root->child(shell::SectionRoot::back_button));
            EXPECT_EQ(root->current_frame(), 20);
            for (const char* name : road.items) {
                const auto* item = root->child(name);
                // Both halves matter: the clip must still be a child of the root, which is how it
                // keeps its loaded package, and it must not be visible on the cover.
                EXPECT_TRUE(item && !item->visible()) << name << ": the same clip, hidden on the cover";
            }
            click_as_learner(root->child(road.section_button));
            // From this cover the section button leads to frame 15, whereas a page entered for the
            // first time starts at frame 5.
            EXPECT_EQ(root->current_frame(), 15);
        }
        // The back button was taken off on the way through frame 1 and is another object now.
        ASSERT_TRUE(root->child(shell::SectionRoot::back_button));
        EXPECT_NE(root->child(shell::SectionRoot::back_button)->serial(), back);
        stage.remove_child(root.get());
    }
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(WholeCourse, PackagesOpenedBeforeAReturnVisitAreShownAgainWithoutASecondLoad) {
    auto root = open_page("CLIPLECC0ESP_21", "btn_funk");
    auto* slot = dynamic_cast<shell::ContentSlot*>(root->child("CLIPLECC16_37"));
    ASSERT_TRUE(slot);
    click_as_learner(slot->child("btn_funk_jalar"));
    const platform::Clip* lesson = slot->loader()->root();
    ASSERT_TRUE(lesson);
    // Starts the lesson and lets it run for 30 ticks, so the later check for frame 1 tests the
    // rewind and not a lesson that never left its first frame.
    click_as_learner(platform::find_by_path(stage, "CLIPLECC16_37/button_play_blues_a").value_or(nullptr));
    for (int i = 0; i < 30; ++i) stage.tick();
    click_as_learner(slot->child(shell::ContentSlot::close_button));
    click_as_learner(root->child(shell::SectionRoot::back_button));
    // These ticks pass while the page is on its cover; a hidden lesson that was still being ticked
    // and playing would no longer stand at frame 1 afterwards.
    for (int i = 0; i < 30; ++i) stage.tick();
    click_as_learner(root->child("btn_funk"));
    click_as_learner(slot->child(shell::ContentSlot::reopen_button));
    EXPECT_EQ(library->pending(), 0u);
    EXPECT_EQ(slot->loader()->root(), lesson) << "the same package, not a second load";
    EXPECT_EQ(lesson->current_frame(), 1) << "where the close's rewind left it";
    EXPECT_FALSE(lesson->playing());
    EXPECT_EQ(test_support::page_covered_by_what_is_on_view(stage, *root), std::nullopt);
}

// Drills 4 and 5 with sound leave the notes page at frame 10 when they close: the back button
// is there, reachable, and leads to a cover.
TEST_F(WholeCourse, AfterAConDrillFourOrFiveClosesTheBackButtonLeadsToACover) {
    for (const char* launcher : {"CLIPNOTASEJER4ESPcopy_17", "CLIPNOTASEJER5ESPcopy_18"}) {
        SCOPED_TRACE(launcher);
        auto root = open_page("CLIPNOTASESP_4", "btn_notas");
        auto* item = root->child(launcher);
        click_as_learner(opener(*item));
        // Opening one of these drills takes the page from 5 to 10. The close leaves it there, so
        // the page must be usable at a frame that other items pass through only while open.
        EXPECT_EQ(root->current_frame(), 10);
        EXPECT_EQ(test_support::page_covered_by_what_is_on_view(stage, *root), std::nullopt);
        click_as_learner(closer(*item));
        EXPECT_EQ(root->current_frame(), 10);
        click_as_learner(root->child(shell::SectionRoot::back_button));
        EXPECT_EQ(root->current_frame(), 1) << "the back button of frame 5 leads to the first cover";
        // Each launcher gets a root of its own; with the old one left on the stage, the next root
        // would be laid over it.
        stage.remove_child(root.get());
    }
}

// On the covers the page's children are the same clips, hidden: not drawn, not reached by a
// click, not ticked.
TEST_F(WholeCourse, OnTheCoverThePageChildrenAreHiddenAndStill) {
    auto root = open_page("CLIPNOTASESP_4", "btn_notas");
    auto* launcher = root->child("CLIPNOTASEJER1ESP_7");
    ASSERT_TRUE(launcher);
    // The button's place is taken while the page is still shown, so that the same spot can be
    // probed once the cover is up.
    const platform::Box open_box = launcher->child("btn_notas_jalar")->box_on_stage();
    click_as_learner(root->child(shell::SectionRoot::back_button));
    ASSERT_EQ(root->current_frame(), 1);
    ASSERT_EQ(root->child("CLIPNOTASEJER1ESP_7"), launcher);
    EXPECT_FALSE(launcher->visible());
    // A point 5 units inside the button's corner. The cover may have something of its own there or
    // nothing at all; what counts is that the hit isn't a child of the hidden launcher.
    const platform::DisplayObject* reached = stage.hit_test(open_box.x + 5, open_box.y + 5);
    EXPECT_FALSE(reached && reached->parent() == launcher);
    auto& clip = static_cast<platform::Clip&>(*launcher);
    // The clip is set playing first, because a stopped clip would stay on frame 1 whether it was
    // ticked or not.
    clip.play();
    stage.tick();
    EXPECT_EQ(clip.current_frame(), 1) << "a hidden clip is not ticked";
}

// On each page the headings, the title, the legend and every open button stand in a place of
// their own: nothing the page shows covers anything else it shows.
TEST_F(WholeCourse, ThePagesLayTheirHeadingsAndButtonsWithoutOverlap) {
    for (const char* name : {"CLIPLECC0ESP_21", "CLIPNOTASESP_4", "CLIPNOTASING"}) {
        SCOPED_TRACE(name);
        auto root = open_page(name, std::string(name) == "CLIPLECC0ESP_21" ? "btn_funk" : "btn_notas");
        ASSERT_TRUE(root);
        std::vector<const platform::DisplayObject*> shown;
        for (const auto& child : root->children()) {
            // Headings are recognised by a name that starts with "rotulo_". The open buttons are
            // gathered separately below, since they belong to the slots and launchers and not to
            // the page itself.
            if (child->name().rfind("rotulo_", 0) == 0 || child->name() == shell::SectionRoot::back_button)
                shown.push_back(child.get());
            for (const char* open : {"btn_funk_jalar", "btn_notas_jalar"})
                if (auto* button = child->child(open)) shown.push_back(button);
        }
        // Guards the pair test, which would pass without comparing anything if the search above
        // had found no objects.
        EXPECT_GE(shown.size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const platform::Box a = shown[i]->box_on_stage(), b = shown[j]->box_on_stage();
                // Strict comparisons let boxes touch: with one box from x 0 to 10 and the next
                // starting at x 10, 10 < 10 is false and there is no overlap.
                const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
                EXPECT_FALSE(overlap) << platform::path_of(*shown[i]) << " and " << platform::path_of(*shown[j]);
            }
        stage.remove_child(root.get());
    }
}

// Each language screen's notes section speaks its language: its section button, the page's
// title and back button, and the close button of its chart.
TEST_F(WholeCourse, TheOtherLanguagesScreensSpeakTheirLanguage) {
    // notes is compared twice, with the section button on the cover and with the title rotulo_1 on
    // the page, so both must carry the same word.
    struct Row {
        const char* root;
        const char* chart_slot;
        const char* notes;
        const char* back;
        const char* close;
    };
    const Row rows[] = {{"CLIPNOTASING", "CLIPNOTAS1ING_248", "Notes", "Back", "Close"},
                        {"CLIPNOTASITAL", "CLIPNOTAS1ITAL_272", "Note", "Indietro", "Chiudi"},
                        {"CLIPNOTASFRAN", "CLIPNOTAS1FRAN_296", "Notes", "Retour", "Fermer"},
                        {"CLIPNOTASPORT", "CLIPNOTAS1PORT_320", "Notas", "Voltar", "Fechar"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.root);
        auto root = std::dynamic_pointer_cast<shell::SectionRoot>(classes.make_clip(row.root, *context));
        ASSERT_TRUE(root);
        stage.add_child(root);
        root->start();
        // Each label is read at the step where its object is on view: the section button before
        // the click, the title and back button after it, and the close button once the chart slot
        // has been opened.
        EXPECT_EQ(root->child("btn_notas")->look().label, row.notes);
        click_as_learner(root->child("btn_notas"));
        EXPECT_EQ(root->child(shell::SectionRoot::back_button)->look().label, row.back);
        EXPECT_EQ(root->child("rotulo_1")->look().label, row.notes);
        auto* slot = root->child(row.chart_slot);
        click_as_learner(slot->child("btn_notas_jalar"));
        EXPECT_EQ(slot->child(shell::ContentSlot::close_button)->look().label, row.close);
        stage.remove_child(root.get());
    }
}

// Each style's name heads its row of lessons and assignments: just above the row's first
// button, in the one table's Spanish name.
TEST_F(WholeCourse, EachStyleNamesItsRowFromAbove) {
    auto root = open_page("CLIPLECC0ESP_21", "btn_funk");
    for (const course::StyleRow& style : course::styles) {
        SCOPED_TRACE(std::string(style.key));
        const platform::DisplayObject* heading = nullptr;
        // The heading is found by its label in Spanish, not by a name, so a style whose text
        // differs from the table's leaves heading null and fails below.
        for (const auto& child : root->children())
            if (child->look().label == style.name(course::Language::spanish)) heading = child.get();
        ASSERT_TRUE(heading);
        // first_slot gives the number of the lesson that begins the style's row; its open button
        // is the reference for the heading's place.
        const auto* first = root->child(shell::lesson_slot(style.first_slot)->class_name)->child("btn_funk_jalar");
        ASSERT_TRUE(first);
        const platform::Box h = heading->box_on_stage(), b = first->box_on_stage();
        // y grows downwards, so the heading's lower edge may at most touch the button's top. A
        // heading at y 80 with height 10 above a button at y 95 leaves a gap of 5, which passes
        // both this check and the limit of 12.
        EXPECT_LE(h.y + h.h, b.y);
        EXPECT_LT(b.y - (h.y + h.h), 12) << "the heading stands just above its row";
        // The heading has to begin no further right than the first button's right edge, which ties
        // it to the start of the row.
        EXPECT_LE(h.x, b.x + b.w);
    }
}

}  // namespace
