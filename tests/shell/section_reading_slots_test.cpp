/*
 * Checks the reading slots in three steps: the table that gives a slot's names, frames and button
 * box, live slots showing packages from the source folder, and a slot whose package is rejected.
 * The live tests share one path: the open button sends the page to frame 10, the library settles
 * and the piece appears under loader/root, the remove button sends the page to the slot's close
 * frame, and the re-add button brings the same piece back at frame 1. The page is a plain clip
 * whose current frame shows where the slot sent it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <sstream>

#include <unistd.h>

#include "course/scored_exercise.hpp"
#include "platform/package_loader.hpp"
#include "reading/reading_fixture.hpp"
#include "shell/reading_slots.hpp"
#include "shell/shell_classes.hpp"

namespace {

using Clef = shell::ReadingFamily;
using shell::reading_slot;

TEST(ReadingSlotTable, NamesPathsAndCloseFrames) {
    struct Case {
        Clef family;
        int n;
        const char* class_name;
        const char* path;
        int close_frame;
    };
    // The number ending a class name follows the slot: 176 + n for treble (30 gives 206) and 208 +
    // n for bass (20 gives 228). The close frame has no such pattern in these rows: it is 15 for
    // treble 1 and 6 and bass 1 and 16, and 16 for the rest.
    for (const Case c : {Case{Clef::treble, 1, "CLIPLEER1_177", "leer/piano.1", 15},
                         Case{Clef::treble, 3, "CLIPLEER3_179", "leer/piano.3", 16},
                         Case{Clef::treble, 5, "CLIPLEER5_181", "leer/piano.5", 16},
                         Case{Clef::treble, 6, "CLIPLEER6_182", "leer/piano.6", 15},
                         Case{Clef::treble, 10, "CLIPLEER10_186", "leer/piano.10", 16},
                         Case{Clef::treble, 30, "CLIPLEER30_206", "leer/piano.30", 16},
                         Case{Clef::bass, 1, "CLIPLEERFA1_209", "leer/piano.fa1", 15},
                         Case{Clef::bass, 10, "CLIPLEERFA10_218", "leer/piano.fa10", 16},
                         Case{Clef::bass, 16, "CLIPLEERFA16_224", "leer/piano.fa16", 15},
                         Case{Clef::bass, 18, "CLIPLEERFA18_226", "leer/piano.fa18", 16},
                         Case{Clef::bass, 20, "CLIPLEERFA20_228", "leer/piano.fa20", 16}}) {
        SCOPED_TRACE(c.class_name);
        const auto slot = reading_slot(c.family, c.n);
        // Has to stop the test, since the lines below dereference the slot.
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->class_name, c.class_name);
        EXPECT_EQ(slot->package_path, c.path);
        EXPECT_EQ(slot->first_close_frame, c.close_frame);
        EXPECT_EQ(slot->second_close_frame, c.close_frame);
        EXPECT_EQ(slot->open_button, "btn_funk_jalar");
    }
    // Slots count from 1, to 30 for treble and 20 for bass; one past the end and zero both give an
    // empty result.
    EXPECT_FALSE(reading_slot(Clef::treble, 31));
    EXPECT_FALSE(reading_slot(Clef::bass, 21));
    EXPECT_FALSE(reading_slot(Clef::bass, 0));
}

TEST(ReadingSlotTable, OpenButtonsLieInTheirCellsOfTheNotesPage) {
    // The expected boxes fit a grid of ten cells a row, 124 apart across and 56 apart down. Treble
    // 30 is column 9 of row 2, so x is 20 + 1116 = 1136 and y is 306 + 112 = 418. Bass starts at y
    // 506, so bass 11 opens its second row at 562.
    EXPECT_EQ(reading_slot(Clef::treble, 1)->open_box.x, 20);
    EXPECT_EQ(reading_slot(Clef::treble, 1)->open_box.y, 306);
    EXPECT_EQ(reading_slot(Clef::treble, 30)->open_box.x, 20 + 124 * 9);
    EXPECT_EQ(reading_slot(Clef::treble, 30)->open_box.y, 306 + 2 * 56);
    EXPECT_EQ(reading_slot(Clef::bass, 11)->open_box.x, 20);
    EXPECT_EQ(reading_slot(Clef::bass, 11)->open_box.y, 506 + 56);
    // A box of 114 by 48 in a cell of 124 by 56 leaves gaps of 10 and 8 between neighbours.
    EXPECT_EQ(reading_slot(Clef::bass, 20)->open_box.w, 114);
    EXPECT_EQ(reading_slot(Clef::bass, 20)->open_box.h, 48);
}

// A reading slot on a stand-in for the notes page's section root, which only records the
// frames the slot sends it to.
class ReadingSlotTest : public reading_test::ReadingFixture {
protected:
    ReadingSlotTest() {
        shell::register_classes(classes);
        context.packages = &library;
        page->set_box({0, 50, 1280, 750});
        stage.add_child(page);
        // Runs the script of frame 1, which leaves the page on frame 5. A later 10, 15 or 16
        // therefore shows that the slot moved it.
        page->start();
    }

    shell::ContentSlot& add_slot(const std::string& class_name) {
        auto clip = classes.create_clip(class_name, context);
        auto* slot = dynamic_cast<shell::ContentSlot*>(clip.get());
        // Covers both a class that gives no clip and one that is not a slot, as the cast yields
        // null for either. It throws because a method returning a reference has nothing to return
        // after a failed assertion.
        if (!slot) throw std::runtime_error("no slot class " + class_name);
        page->add_child(clip);
        return *slot;
    }
    // Null until the piece is installed. The path names no slot, so this suits tests with one slot
    // on the page; the bass test puts two there and spells out full paths.
    platform::Clip* piece_root() { return exists("loader/root") ? &clip("loader/root") : nullptr; }

    struct SectionStandIn : platform::Clip {
        SectionStandIn() : Clip("CLIPNOTASESP_4", 20) {
            script(1, [this] { go_to_and_stop(5); });
        }
    };

    // Declared before the library, which is given a reference to it.
    std::ostringstream diagnostics;
    platform::PackageLibrary library{PIANO_SOURCE_PACKAGES_DIR, classes, diagnostics};
    std::shared_ptr<SectionStandIn> page = std::make_shared<SectionStandIn>();
};

TEST_F(ReadingSlotTest, EveryReadingSlotClassIsRegistered) {
    // Ties the table to the registry: a class name that is in one and not in the other fails here,
    // with the slot's number in the message.
    for (int n = 1; n <= 30; ++n) EXPECT_TRUE(classes.has_clip(reading_slot(Clef::treble, n)->class_name)) << n;
    for (int n = 1; n <= 20; ++n) EXPECT_TRUE(classes.has_clip(reading_slot(Clef::bass, n)->class_name)) << n;
}

TEST_F(ReadingSlotTest, OpenShowsThePieceAndACloseWhilePausedRewindsItAndLeavesTheControlPaused) {
    add_slot("CLIPLEER18_194");
    click("CLIPLEER18_194/btn_funk_jalar");
    // Checked before the library settles: the page moves on the click itself, without waiting for
    // the piece.
    EXPECT_EQ(page->current_frame(), 10);
    library.settle();
    ASSERT_NE(piece_root(), nullptr);
    EXPECT_EQ(diagnostics.str(), "");
    click("CLIPLEER18_194/loader/root/button_30");
    tick(50);
    click("CLIPLEER18_194/loader/root/clip_1");
    click("CLIPLEER18_194/loader/root/CLIPPARAR_PLAY_16/button_pausa");
    const int paused_at = piece_root()->current_frame();
    // Five ticks without a change of frame prove the pause, so the close below really meets a
    // paused piece.
    tick(5);
    EXPECT_EQ(piece_root()->current_frame(), paused_at);
    // Empties the mixer's record, so that the count of "stop all" further down covers just the
    // close and the re-open.
    mixer.take();

    click("CLIPLEER18_194/btn_remove_child");
    EXPECT_EQ(page->current_frame(), 16);
    EXPECT_FALSE(exists("CLIPLEER18_194/loader"));
    click("CLIPLEER18_194/btn_readd_child");
    EXPECT_EQ(page->current_frame(), 10);
    platform::Clip* root = piece_root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    // The rewind touches the piece and not its control, which still stands on frame 5 as the pause
    // left it.
    EXPECT_EQ(clip("CLIPLEER18_194/loader/root/CLIPPARAR_PLAY_16").current_frame(), 5);
    EXPECT_EQ(dynamic_cast<platform::TextField&>(object("CLIPLEER18_194/loader/root/score_txt")).text(), "1.22");
    EXPECT_EQ(dynamic_cast<course::ScoredExercise&>(*root).score(), 0);
    const auto log = mixer.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "stop all"), 2) << "the slot's and the start screen's";
    // A resume now starts the piece from its start screen.
    click("CLIPLEER18_194/loader/root/CLIPPARAR_PLAY_16/button_play_bis_2");
    // One tick from frame 1 to frame 2 is enough to show that the piece runs again.
    tick();
    EXPECT_EQ(root->current_frame(), 2);
}

TEST_F(ReadingSlotTest, BothClosesOfABassSlotSendThePageToTheSameFrameAndEveryReOpenShowsTheSamePieceRewound) {
    // One slot for each of the two close frames. The first slot stays on the page while the second
    // is tested.
    for (const auto& [name, close_frame] : {std::pair{"CLIPLEERFA16_224", 15}, std::pair{"CLIPLEERFA20_228", 16}}) {
        SCOPED_TRACE(name);
        add_slot(name);
        const std::string slot = name;
        click(slot + "/btn_funk_jalar");
        EXPECT_EQ(page->current_frame(), 10);
        library.settle();
        // The serial identifies the clip object, so an equal serial after a re-open shows that no
        // second piece was built.
        const std::uint64_t loaded = clip(slot + "/loader/root").serial();
        // The same piece, never reloaded, back at its start screen at each re-open.
        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE(visit);
            click(slot + "/loader/root/button_30");
            // Takes the piece well away from frame 1; otherwise the rewind check below would pass
            // without any rewind.
            tick(60);
            click(slot + "/btn_remove_child");
            EXPECT_EQ(page->current_frame(), close_frame);
            click(slot + "/btn_readd_child");
            EXPECT_EQ(page->current_frame(), 10);
            const platform::Clip& shown = clip(slot + "/loader/root");
            EXPECT_EQ(shown.serial(), loaded);
            EXPECT_EQ(shown.current_frame(), 1);
            EXPECT_FALSE(shown.playing());
        }
        // Neither re-open has left a package request waiting.
        EXPECT_EQ(library.pending(), 0u);
    }
}

TEST_F(ReadingSlotTest, APiecePlayedToItsEndFallsSilentAtTheCloseAndIsAtItsStartScreenWhenShownAgain) {
    add_slot("CLIPLEER1_177");
    click("CLIPLEER1_177/btn_funk_jalar");
    library.settle();
    click("CLIPLEER1_177/loader/root/button_30");
    // 1100 ticks are more than the piece needs, so finding it on frame 1070 shows that it stopped
    // at its end.
    tick(1100);
    EXPECT_EQ(piece_root()->current_frame(), 1070);
    // Drops the sounds of the performance, so what is taken after the close comes from the close
    // alone.
    mixer.take();
    click("CLIPLEER1_177/btn_remove_child");
    EXPECT_EQ(page->current_frame(), 15);
    EXPECT_FALSE(mixer.take().empty());
    click("CLIPLEER1_177/btn_readd_child");
    EXPECT_EQ(piece_root()->current_frame(), 1);
}

TEST_F(ReadingSlotTest, ACloseBeforeThePieceHasLoadedRewindsNothingAndTheReOpenShowsItOnceLoaded) {
    // Keeps loads back until release_next, which makes it possible to close the slot while its
    // piece is still on the way.
    library.hold(true);
    add_slot("CLIPLEER3_179");
    click("CLIPLEER3_179/btn_funk_jalar");
    click("CLIPLEER3_179/btn_remove_child");
    EXPECT_EQ(page->current_frame(), 16);
    // A single "stop all", against two in the paused test: with no piece there, no start screen is
    // entered to add its own.
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"stop all"}));
    click("CLIPLEER3_179/btn_readd_child");
    EXPECT_EQ(piece_root(), nullptr);
    // True means that a load was waiting: the request made at the first open outlived the close.
    EXPECT_TRUE(library.release_next());
    ASSERT_NE(piece_root(), nullptr);
    // The late piece arrives stopped on its start screen, just like one that was loaded in time.
    EXPECT_EQ(piece_root()->current_frame(), 1);
    EXPECT_FALSE(piece_root()->playing());
}

}  // namespace

namespace {

// A reading package whose record breaks the rules never installs: the slot still moves
// through its states and shows nothing, and the reason goes to the diagnostics stream.
TEST(BrokenReadingPackage, LeavesTheSlotsLoaderEmptyWithTheReasonOnDiagnostics) {
    const auto dir = std::filesystem::temp_directory_path() / ("reading_broken_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "leer");
    // Starts from a working package and alters one value, so a refusal can be put down to that
    // value.
    auto data = reading_test::read_package("leer/piano.1");
    data["data"]["step"] = 1.58;  // 100 / 63 rounded to the nearest, not up
    std::ofstream(dir / "leer" / "piano.1.json") << data.dump();

    platform::Stage stage;
    platform::ClassRegistry classes;
    platform::RecordingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random;
    platform::Context context{stage, classes, mixer, trace, random};
    // The reading classes are registered too, so the package cannot fail merely because its class
    // is unknown.
    reading::register_classes(classes);
    shell::register_classes(classes);
    std::ostringstream diagnostics;
    platform::PackageLibrary library{dir, classes, diagnostics};
    context.packages = &library;

    auto page = std::make_shared<platform::Clip>("page", 20);
    stage.add_child(page);
    page->start();
    // Holds the page on one frame, so that frame 15 at the end can only come from the slot's
    // close.
    page->stop();
    auto slot = classes.create_clip("CLIPLEER1_177", context);
    page->add_child(slot);
    stage.click(*platform::find_by_path(stage, "CLIPLEER1_177/btn_funk_jalar").value_or(nullptr));
    library.settle();
    EXPECT_FALSE(platform::find_by_path(stage, "CLIPLEER1_177/loader/root").value_or(nullptr));
    // The message has to name both the package and the field, which is what someone needs to find
    // the bad record.
    EXPECT_NE(diagnostics.str().find("piano.1"), std::string::npos) << diagnostics.str();
    EXPECT_NE(diagnostics.str().find("step"), std::string::npos) << diagnostics.str();
    // The failure is reported on the diagnostics stream alone and adds nothing to the trace.
    EXPECT_TRUE(trace.lines.empty());
    stage.click(*platform::find_by_path(stage, "CLIPLEER1_177/btn_remove_child").value_or(nullptr));
    EXPECT_EQ(page->current_frame(), 15);
    // This is the slot's own frame, not the page's: the close sends the page to 15 while the slot
    // itself stands on 10, just as it would with a piece.
    EXPECT_EQ(static_cast<platform::Clip&>(*slot).current_frame(), 10);
    std::filesystem::remove_all(dir);
}

}  // namespace
