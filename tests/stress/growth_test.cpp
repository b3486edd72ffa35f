// Memory after many open, close, re-open and unload cycles over every content slot of the
// course (lessons, assignments, reading pieces, the five charts) and many drill launches:
// nothing leaks (LeakSanitizer, in the sanitizer build) and the resident set, measured
// after a warm-up pass, stays where it was.
//
// GROWTH_CYCLES sets the number of measured cycles (a few by default, for the sanitizer
// build; `make monkey` runs a thousand).

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/course_services.hpp"
#include "monkey_run.hpp"
#include "notes/drill_launcher.hpp"
#include "notes/drill_layout.hpp"
#include "notes/note_drill.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "shell/content_slot.hpp"
#include "shell/section_root.hpp"
#include "support/recorded_course.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define PIANO_GROWTH_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIANO_GROWTH_UNDER_ASAN 1
#endif
#endif

#ifdef PIANO_GROWTH_UNDER_ASAN
#include <sanitizer/lsan_interface.h>
// From the sanitizer allocator (GCC ships no header for them): empties the quarantine of
// freed blocks and gives free memory back; the bytes held by live heap blocks.
extern "C" void __sanitizer_purge_allocator();
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif


namespace {

constexpr std::uint64_t default_cycles = 4;

// The resident set in KiB, once the allocator has given back what it can (and, under
// AddressSanitizer, emptied its quarantine of freed blocks).
long resident_kib() {
#ifdef PIANO_GROWTH_UNDER_ASAN
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The bytes held by live heap blocks, in KiB.
long heap_in_use_kib() {
#ifdef PIANO_GROWTH_UNDER_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

struct Tally {
    std::uint64_t loads = 0, unloads = 0, launches = 0;
};

class Course {
public:
    Course() : recorded_(3) { started_ = services().start(); }

    bool started() const { return started_; }
    app::CourseServices& services() { return recorded_.services(); }

    platform::DisplayObject* at(const std::string& path) {
        return platform::find_by_path(services().stage(), path).value_or(nullptr);
    }

    // A click as a front-end delivers it, then whatever it set going, and away with
    // anything the platform shows on top (an interstitial after a close).
    void click(platform::DisplayObject* object) {
        ASSERT_TRUE(object);
        services().stage().click(*object);
        settle();
    }
    void click(const std::string& path) {
        auto* object = at(path);
        ASSERT_TRUE(object) << path;
        click(object);
    }
    void settle() {
        services().settle();
        while (services().simulator().dismiss()) services().settle();
    }

    // The test doubles keep what they record; that is not the course's memory.
    void forget_records() { recorded_.forget_records(); }

private:
    test_support::RecordedCourse recorded_;
    bool started_ = false;
};

// Open (a first visit of the page loads the package; a later visit finds it loaded and
// hidden, and shows it again), close, re-open, unload (the open button's handler while the
// package is on view: the button itself is only on the empty face), load again and close.
void slot_cycle(Course& course, shell::ContentSlot& slot, Tally& tally) {
    const auto& p = slot.parameters();
    if (slot.current_frame() == shell::ContentSlot::empty_frame) {
        course.click(slot.child(p.open_button));
        ++tally.loads;
    } else {
        course.click(slot.child(shell::ContentSlot::reopen_button));
    }
    ASSERT_TRUE(slot.loader() && slot.loader()->root()) << p.package_path;
    course.click(slot.child(shell::ContentSlot::close_button));
    course.click(slot.child(shell::ContentSlot::reopen_button));
    ASSERT_TRUE(slot.loader_on_view()) << p.class_name;
    slot.open_handler();
    course.settle();
    ASSERT_FALSE(slot.loader()->root()) << p.class_name;
    ++tally.unloads;
    slot.open_handler();
    course.settle();
    ASSERT_TRUE(slot.loader()->root()) << p.package_path;
    ++tally.loads;
    course.click(slot.child(shell::ContentSlot::close_button));
    ASSERT_EQ(slot.current_frame(), shell::ContentSlot::hidden_frame) << p.class_name;
}

// Launch, start, one right answer, close.
void drill_launch(Course& course, notes::DrillLauncher& launcher, Tally& tally) {
    course.click(launcher.child("btn_notas_jalar"));
    auto* drill = launcher.children().empty() ? nullptr : dynamic_cast<notes::NoteDrill*>(launcher.children().back().get());
    ASSERT_TRUE(drill) << launcher.name();
    auto keep = drill->shared_from_this();
    ++tally.launches;
    course.click(drill->child("btn_play_ej_esp_1"));
    ASSERT_EQ(drill->current_frame(), 2);
    const auto& first = notes::note_frames(drill->parameters().layout).front();
    course.click(drill->child(first.button_name));
    EXPECT_EQ(drill->score(), 1);
    course.click(drill->child("btn_cerrar_ej"));
    EXPECT_FALSE(drill->parent()) << launcher.name();
    EXPECT_EQ(launcher.current_frame(), notes::DrillLauncher::ready_frame);
}

// Every drill and slot of one section page, then back to the cover: the slots stay on the
// section root, hidden, with their packages.
void page_cycle(Course& course, const std::string& root_name, const std::string& section_button, Tally& tally) {
    auto* root = dynamic_cast<shell::SectionRoot*>(course.at(root_name));
    ASSERT_TRUE(root) << root_name;
    course.click(root->child(section_button));
    ASSERT_TRUE(root->current_frame() == 5 || root->current_frame() == 15) << root_name;
    std::vector<platform::ObjectPtr> children(root->children().begin(), root->children().end());
    // Drills first: a drill whose launch sends the root to content shown leaves it there,
    // and a slot's close brings it back to the page.
    for (auto& child : children)
        if (auto* launcher = dynamic_cast<notes::DrillLauncher*>(child.get())) {
            drill_launch(course, *launcher, tally);
            if (::testing::Test::HasFatalFailure()) return;
        }
    for (auto& child : children)
        if (auto* slot = dynamic_cast<shell::ContentSlot*>(child.get())) {
            slot_cycle(course, *slot, tally);
            if (::testing::Test::HasFatalFailure()) return;
        }
    course.click(root->child(shell::SectionRoot::back_button));
    ASSERT_TRUE(root->current_frame() == 1 || root->current_frame() == 20) << root_name << " " << root->current_frame();
}

// The Spanish screen's two pages.
void spanish_cycle(Course& course, Tally& tally) {
    page_cycle(course, "CLIPLECC0ESP_21", "btn_funk", tally);
    if (::testing::Test::HasFatalFailure()) return;
    page_cycle(course, "CLIPNOTASESP_4", "btn_notas", tally);
    course.forget_records();
}

constexpr const char* other_language_codes[] = {"ing", "ital", "fran", "port"};

std::string section_root_of(const char* language) {
    std::string root = "CLIPNOTAS";
    for (const char* c = language; *c; ++c) root += static_cast<char>(*c - 'a' + 'A');
    return root;
}

// Each other language's chart page, `cycles` times over, on one visit of its screen
// (which replaces the Spanish screen); then back to the Spanish screen, made anew.
void other_languages(Course& course, std::uint64_t cycles, Tally& tally) {
    for (const char* language : other_language_codes) {
        course.click(std::string("btn_") + language);
        for (std::uint64_t i = 0; i < cycles; ++i) {
            page_cycle(course, section_root_of(language), "btn_notas", tally);
            if (::testing::Test::HasFatalFailure()) return;
            course.forget_records();
        }
    }
    course.click("btn_esp");
}

TEST(Growth, CyclesOverEverySlotAndDrillLeaveMemoryWhereItStarted) {
    const std::uint64_t cycles = monkey::from_environment("GROWTH_CYCLES", default_cycles);
    long before = 0;
    Tally tally;
    {
        Course course;
        ASSERT_TRUE(course.started());
        course.click("/launcher/button_1");
        course.click("btn_esp");

        // Warm-up: every screen, class and slot made once, every cache filled.
        spanish_cycle(course, tally);
        ASSERT_FALSE(HasFatalFailure());
        other_languages(course, 1, tally);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(tally.loads, 2u * (70 + 70 + 50 + 5));
        EXPECT_EQ(tally.launches, 14u);
        before = resident_kib();
        const long heap_before = heap_in_use_kib();

        for (std::uint64_t i = 0; i < cycles; ++i) {
            spanish_cycle(course, tally);
            ASSERT_FALSE(HasFatalFailure()) << "cycle " << i + 1;
        }
        other_languages(course, cycles, tally);
        ASSERT_FALSE(HasFatalFailure());
        const long after = resident_kib();
        const long heap_after = heap_in_use_kib();
        const long growth = after - before;
        const long heap_growth = heap_after - heap_before;
        std::cout << "[ growth   ] " << cycles << " cycles: " << tally.loads << " package loads, " << tally.unloads
                  << " unloads, " << tally.launches << " drill launches\n"
                  << "[ growth   ] resident " << before << " KiB after the warm-up, " << after
                  << " KiB after the cycles (" << growth << " KiB); heap in use " << heap_before << " KiB, then "
                  << heap_after << " KiB (" << heap_growth << " KiB)\n";
        // Under AddressSanitizer the resident set holds the shadow of freed memory and
        // swings with the quarantine, so there the live heap is what must stay put.
#ifndef PIANO_GROWTH_UNDER_ASAN
        const long tolerance = std::max(2048L, before / 20);
        EXPECT_LE(growth, tolerance) << "the resident set grew by " << growth << " KiB over " << cycles << " cycles";
#endif
        // The live heap is exact: a few KiB for the section roots the language visits made
        // (see below), and the allocator's own bookkeeping.
        EXPECT_LE(heap_growth, 256) << "the heap grew by " << heap_growth << " KiB over " << cycles << " cycles";
        EXPECT_EQ(course.services().packages().pending(), 0u);
    }
#ifdef PIANO_GROWTH_UNDER_ASAN
    // Everything the course made is gone with it: a leak shows here, not only at exit.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

// A language screen is made anew at each visit, and each section root made sets up its
// adverts: a banner and an interstitial, which the advertising service keeps for the rest
// of the session. That, and nothing else, is what a visit may leave behind.
TEST(Growth, ALanguageVisitLeavesOnlyTheAdvertsItsSectionRootsSetUp) {
    const std::uint64_t visits = std::max<std::uint64_t>(20, monkey::from_environment("GROWTH_CYCLES", 0) / 4);
    Course course;
    ASSERT_TRUE(course.started());
    course.click("/launcher/button_1");
    for (int i = 0; i < 2; ++i) {  // warm-up
        course.click("btn_ing");
        course.click("btn_esp");
    }
    course.forget_records();
    const std::size_t banners_before = course.services().simulator().banners().size();
    resident_kib();
    const long heap_before = heap_in_use_kib();
    for (std::uint64_t i = 0; i < visits; ++i) {
        course.click("btn_ing");  // one section root
        course.click("btn_esp");  // the Spanish menu with its two section roots
        course.forget_records();
    }
    resident_kib();
    const long heap_growth = heap_in_use_kib() - heap_before;
    const std::size_t banners = course.services().simulator().banners().size() - banners_before;
    const std::uint64_t roots = 3 * visits;
    std::cout << "[ growth   ] " << visits << " visits of the English and Spanish screens: " << roots
              << " section roots made, " << banners << " banners kept, heap " << heap_growth << " KiB ("
              << heap_growth * 1024 / static_cast<long>(roots) << " bytes a section root)\n";
    EXPECT_EQ(banners, roots);
    EXPECT_LE(heap_growth * 1024, 4096 * static_cast<long>(roots)) << "more than the adverts stays behind";
}

}  // namespace
