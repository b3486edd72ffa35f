#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "course/language_table.hpp"
#include "notes/note_chart_root.hpp"
#include "notes/notes_classes.hpp"
#include "platform/class_registry.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/object_path.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"
#include "shell/chart_slots.hpp"
#include "shell/content_slot.hpp"
#include "shell/shell_classes.hpp"

namespace {

// A page that holds all five chart slots on its frames 5 to 16, as a section root does,
// and writes down every frame a slot sends it to.
class PageStandIn : public platform::Clip {
public:
    // The clip's name is also the first segment of the absolute paths that some tests click, such
    // as /PageStandIn/CLIPNOTAS1ESP_6/loader/root/btn_siguiente.
    PageStandIn(platform::Context& context, std::vector<int>& frames) : Clip("PageStandIn", 20), frames_(frames) {
        for (const course::LanguageRow& row : course::languages) {
            const std::string name(row.screen.chart_slot_class);
            // The factory keeps its own copy of name, because the loop's string is gone once the
            // iteration ends. It holds context by reference, so the context has to outlive every
            // call to the factory.
            place({name, 5, 16, platform::Box{}, [&context, name] { return context.classes.make_clip(name, context); }});
        }
        script(1, [this] { stop(); });
        // Only these three frames are written down, so the move to frame 5 in SetUp leaves the
        // list empty. Frame 15 is included although no test here expects it: a slot that closed
        // its page to 15 instead of 16 would show up in the list.
        for (int frame : {10, 15, 16}) script(frame, [this, frame] { frames_.push_back(frame); });
    }

private:
    std::vector<int>& frames_;
};

// Members are initialised in the order they are declared, so context, which is built from the
// members above it, has to stay below them.
struct ChartSlots : ::testing::Test {
    platform::ClassRegistry classes;
    std::ostringstream diagnostics;
    platform::PackageLibrary library{PIANO_SOURCE_PACKAGES_DIR, classes, diagnostics};
    platform::Stage stage;
    platform::RecordingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random{1};
    platform::Context context{stage, classes, mixer, trace, random, &library};
    std::vector<int> page_frames;
    std::shared_ptr<PageStandIn> page;

    // Registration has to come before SetUp, because the page built there makes its children
    // through classes.make_clip.
    ChartSlots() {
        notes::register_classes(classes);
        shell::register_classes(classes);
    }
    void SetUp() override {
        page = std::make_shared<PageStandIn>(context, page_frames);
        stage.add_child(page);
        page->start();
        // Frame 5 is the first frame on which the page places the slots; on frame 1 the slot
        // lookup would find none.
        page->go_to_and_stop(5);
    }

    // The check is an EXPECT because the ASSERT macros return without a value, which a function
    // returning a reference can't do.
    shell::ContentSlot& slot(std::string_view name) {
        auto* found = page->child_as<shell::ContentSlot>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Each click is followed by install_finished, but a test that needs the chart still calls
    // settle, or releases the held package, first.
    void click(const std::string& path) {
        auto* object = platform::find_by_path(stage, path).value_or(nullptr);
        ASSERT_NE(object, nullptr) << path;
        stage.click(*object);
        library.install_finished();
    }
    // Null stands for several states alike: no loader, a loader whose package hasn't arrived or
    // was unloaded, and a root of some other class.
    notes::NoteChartRoot* chart_of(shell::ContentSlot& s) {
        return s.loader() ? dynamic_cast<notes::NoteChartRoot*>(s.loader()->root()) : nullptr;
    }
};

}  // namespace

TEST_F(ChartSlots, EverySlotLoadsItsOwnChartAndClosesItsParentToSixteenFromBothShownStates) {
    for (const course::LanguageRow& row : course::languages) {
        const std::string name(row.screen.chart_slot_class);
        SCOPED_TRACE(name);
        // All rows share one page, so the list is emptied to hold just this row's moves: 10 for
        // the open, 16 for the close, 10 for the re-open and 16 for the second close.
        page_frames.clear();
        auto& s = slot(name);
        EXPECT_EQ(s.current_frame(), 1);
        auto* open = s.child("btn_notas_jalar");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->handler_count(), 1u);

        click(name + "/btn_notas_jalar");
        EXPECT_EQ(s.current_frame(), 5);
        ASSERT_NE(s.loader(), nullptr);
        // For the row whose code is "esp" the expected path is notas/notas_esp.
        EXPECT_EQ(s.loader()->path(), "notas/notas_" + std::string(row.code));
        library.settle();
        auto* chart = chart_of(s);
        ASSERT_NE(chart, nullptr) << diagnostics.str();
        EXPECT_EQ(chart->chart().language, row.code);

        // Every other slot holds its own chart or nothing, and none is on view.
        for (const course::LanguageRow& other : course::languages)
            if (other.language != row.language) {
                const std::string other_name(other.screen.chart_slot_class);
                auto& o = slot(other_name);
                EXPECT_FALSE(o.loader_on_view()) << other_name;
                // Slots of earlier rows were left closed at frame 10 and keep their chart, while
                // those of later rows still stand at frame 1 with an empty path. On the third row,
                // for example, the first two slots must hold charts and the last two nothing.
                const bool opened_before = o.current_frame() != 1;
                EXPECT_EQ(o.loader()->path(), opened_before ? "notas/notas_" + std::string(other.code) : "")
                    << other_name;
                auto* other_chart = chart_of(o);
                EXPECT_EQ(other_chart != nullptr, opened_before) << other_name;
                if (other_chart) {
                    EXPECT_EQ(other_chart->chart().language, other.code) << other_name;
                }
            }

        click(name + "/btn_remove_child");
        EXPECT_EQ(s.current_frame(), 10);
        click(name + "/btn_readd_child");
        EXPECT_EQ(s.current_frame(), 15);
        EXPECT_EQ(chart_of(s), chart) << "a re-open shows the same chart";
        click(name + "/btn_remove_child");
        EXPECT_EQ(s.current_frame(), 10);
        EXPECT_EQ(page_frames, (std::vector<int>{10, 16, 10, 16}));
        // 16 is the last frame on which the page places its slots, so the next row can still find
        // and open its own slot from here.
        EXPECT_EQ(page->current_frame(), 16);
    }
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(ChartSlots, AChartClosedOnALaterPageReopensOnPageOneWithItsSoundStopped) {
    for (int last_page : {3, 4}) {
        SCOPED_TRACE(last_page);
        auto& s = slot("CLIPNOTAS1ESP_6");
        // Frame 1 means the slot was never opened. In the second round it stands at frame 10 after
        // the first round's last close, where the way back in is btn_readd_child.
        if (s.current_frame() == 1) {
            click("CLIPNOTAS1ESP_6/btn_notas_jalar");
            library.settle();
        } else {
            click("CLIPNOTAS1ESP_6/btn_readd_child");
        }
        auto* chart = chart_of(s);
        ASSERT_NE(chart, nullptr);
        ASSERT_EQ(chart->current_frame(), 1);
        // take hands over the log and empties it, so the counts below cover this round alone.
        mixer.take();
        click("/PageStandIn/CLIPNOTAS1ESP_6/loader/root/btn_siguiente");
        click("/PageStandIn/CLIPNOTAS1ESP_6/loader/root/button_2");
        click("teclado_3/button_17");
        // The round for page 3 ends with the key press. The round for page 4 goes one page
        // further, and that click must add no sound, since the log is still expected to hold a
        // single entry.
        if (last_page == 4) click("CLIPNOTAS1ESP_6/loader/root/button_2bis");
        ASSERT_EQ(chart->current_frame(), last_page);
        const auto played = mixer.take();
        ASSERT_EQ(played.size(), 1u);
        // Searching backwards from position 0 can match only at the start of the string, so this
        // tests that the entry begins with "play ".
        EXPECT_EQ(played[0].rfind("play ", 0), 0u) << played[0];
        click("CLIPNOTAS1ESP_6/btn_remove_child");
        EXPECT_EQ(mixer.take(), std::vector<std::string>{"stop all"});
        EXPECT_EQ(chart->current_frame(), 1);
        EXPECT_NE(chart->child("btn_siguiente"), nullptr);
        click("CLIPNOTAS1ESP_6/btn_readd_child");
        EXPECT_EQ(chart_of(s), chart);
        EXPECT_EQ(chart->current_frame(), 1);
        // Page 1 has been entered more than once by now; a count of one shows that its button did
        // not gather a further handler on the way.
        EXPECT_EQ(chart->child("btn_siguiente")->handler_count(), 1u);
        // Leaves the slot closed at frame 10, which sends the next round through the re-open
        // branch.
        click("CLIPNOTAS1ESP_6/btn_remove_child");
    }
}

TEST_F(ChartSlots, AChartClosedBeforeItArrivesStillStartsOnPageOne) {
    // While the library holds its packages, the open and the close both run against a loader that
    // has no root yet.
    library.hold(true);
    auto& s = slot("CLIPNOTAS1FRAN_296");
    click("CLIPNOTAS1FRAN_296/btn_notas_jalar");
    click("CLIPNOTAS1FRAN_296/btn_remove_child");
    EXPECT_EQ(s.current_frame(), 10);
    EXPECT_EQ(page_frames, (std::vector<int>{10, 16}));
    EXPECT_EQ(mixer.log(), std::vector<std::string>{"stop all"});
    // The package arrives while the slot is closed. The chart has to exist from then on at page 1,
    // and the later re-open must show that same object.
    EXPECT_TRUE(library.release_next());
    library.hold(false);
    auto* chart = chart_of(s);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->current_frame(), 1);
    click("CLIPNOTAS1FRAN_296/btn_readd_child");
    EXPECT_EQ(s.current_frame(), 15);
    EXPECT_EQ(chart_of(s), chart);
    EXPECT_EQ(chart->current_frame(), 1);
}

TEST_F(ChartSlots, TheOpenButtonOnViewUnloadsAndTheNextOpenLoadsAnew) {
    auto& s = slot("CLIPNOTAS1PORT_320");
    click("CLIPNOTAS1PORT_320/btn_notas_jalar");
    library.settle();
    ASSERT_NE(chart_of(s), nullptr);
    // The open button stands on frame 1 only; the slot offers it again only at frame 1,
    // so drive its handler as a click would.
    s.open_handler();
    EXPECT_EQ(chart_of(s), nullptr);
    EXPECT_FALSE(s.loader_on_view());
    EXPECT_EQ(s.current_frame(), 5);
    // The second call to the open handler unloads the chart, yet it sends the page to 10 just as
    // the opening did, so the frame is listed twice.
    EXPECT_EQ(page_frames, (std::vector<int>{10, 10}));
    s.open_handler();
    library.settle();
    auto* chart = chart_of(s);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->current_frame(), 1);
    EXPECT_EQ(chart->chart().language, "port");
}
