#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "course/score_readout.hpp"
#include "reading/note_target.hpp"
#include "reading_fixture.hpp"

namespace {

using reading_test::ReadingFixture;

class ReadingRootTest : public ReadingFixture {};

int count_of(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST_F(ReadingRootTest, RightAfterLoadingOnlyTheStartButtonIsArmed) {
    load("leer/piano.1");
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(object("root/button_30").handler_count(), 1u);
    for (const char* name : {"button_132", "boton", "clip_1", "clip_50", "clip_57", "clip_69"})
        EXPECT_EQ(object(std::string("root/") + name).handler_count(), 0u) << name;
    // The page marks the misses that the exercise counts, and it counts none yet.
    EXPECT_FALSE(object("root/btn_fallo").is_armed("scored_exercise.missed"));
    for (const char* name : {"button_132", "btn_fallo", "boton", "clip_1", "clip_69"}) click(std::string("root/") + name);
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(score_text(), "0");
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(clip("root/clip_1").current_frame(), 1);
    // The start screen stopped every sound.
    EXPECT_EQ(mixer.log(), (std::vector<std::string>{"stop all"}));
}

TEST_F(ReadingRootTest, AMissBeforeFrame9OfAFirstRunCostsNothingAndAfterItCostsTheStep) {
    load("leer/piano.1");
    click("root/button_30");
    EXPECT_EQ(root->current_frame(), 2);
    EXPECT_TRUE(root->playing());
    for (int frame = 2; frame <= 8; ++frame) {
        tick_to(frame);
        click("root/btn_fallo");
    }
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(score_text(), "0");
    EXPECT_TRUE(trace.lines.empty());
    tick_to(9);
    click("root/btn_fallo");
    EXPECT_EQ(score_text(), "-1.59");
    click("root/btn_fallo");
    EXPECT_EQ(root->score(), -1.59 - 1.59);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"Mouse clicked", "Mouse clicked"}));
}

// A miss the exercise counts is marked on the page and heard; a click on the miss area
// before it is armed, or a hit, is neither.
TEST_F(ReadingRootTest, EveryCountedMissFlashesThePageAndSoundsALowDrum) {
    load("leer/piano.1");
    auto& flash = clip("root/btn_fallo/marca_fallo");
    auto misses_heard = [this] {
        int n = 0;
        for (const auto& p : mixer.played())
            if (p.sound.name == "fallo") {
                EXPECT_EQ(p.sound.instrument, platform::Instrument::percussion);
                EXPECT_LE(p.sound.key, 45) << "a low drum";  // GM kick and low toms
                EXPECT_LE(p.sound.seconds, 0.3);
                EXPECT_EQ(p.owner, root->serial());
                ++n;
            }
        mixer.take();
        return n;
    };
    click("root/btn_fallo");  // at the start screen of a first run: nothing armed
    click("root/button_30");
    tick_to(5);
    click("root/btn_fallo");
    EXPECT_FALSE(flash.visible());
    EXPECT_EQ(misses_heard(), 0);

    tick_to(39);
    click("root/clip_1");
    EXPECT_FALSE(flash.visible());
    EXPECT_EQ(misses_heard(), 0);

    click("root/btn_fallo");
    EXPECT_TRUE(flash.visible());
    EXPECT_EQ(flash.look().fill, reading::MissFlash::fill_on(2));
    EXPECT_EQ(misses_heard(), 1);
    // It fades and is gone a third of a second later, whatever the root does meanwhile.
    click("root/button_pausa");
    EXPECT_FALSE(root->playing());
    tick();
    EXPECT_EQ(flash.look().fill, reading::MissFlash::fill_on(3));
    EXPECT_LT(flash.look().fill & 0xFF, reading::MissFlash::fill_on(2) & 0xFF);
    tick(reading::MissFlash::total - 2);
    EXPECT_FALSE(flash.visible());
    EXPECT_FALSE(flash.playing());
    // Paused, a miss still counts and is still marked.
    click("root/btn_fallo");
    EXPECT_TRUE(flash.visible());
    EXPECT_EQ(misses_heard(), 1);
    EXPECT_EQ(root->score(), 1.59 - 1.59 - 1.59);
}

TEST_F(ReadingRootTest, TheFirstHitReadsTheStepAndATargetClickedTwiceScoresTwice) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(38);
    click("root/clip_1");  // not armed yet
    EXPECT_EQ(score_text(), "0");
    tick_to(39);
    click("root/clip_1");
    EXPECT_EQ(score_text(), "1.59");
    EXPECT_EQ(clip("root/clip_1").current_frame(), 2);
    EXPECT_FALSE(clip("root/clip_1").playing());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"Mouse clicked"}));
    click("root/clip_1");
    EXPECT_EQ(root->score(), 1.59 + 1.59);
    EXPECT_EQ(score_text(), course::score_readout(1.59 + 1.59));
}

TEST_F(ReadingRootTest, ThreeHitsThenThreeMissesInPiece1ReadInExponentNotation) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(71);  // clip_1 .. clip_3 armed at 39, 55, 71
    for (const char* name : {"clip_1", "clip_2", "clip_3"}) click(std::string("root/") + name);
    for (int i = 0; i < 3; ++i) click("root/btn_fallo");
    EXPECT_NE(root->score(), 0);
    EXPECT_LT(std::abs(root->score()), 1e-6);
    EXPECT_TRUE(std::regex_match(score_text(), std::regex(R"(-?[1-9](\.[0-9]+)?e-[0-9]+)"))) << score_text();
    EXPECT_EQ(score_text(), course::score_readout(root->score()));
}

TEST_F(ReadingRootTest, BackToStartResetsTheScoreButLeavesTheReadOutAndStopsSounds) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(39);
    click("root/clip_1");
    mixer.take();
    click("root/button_132");
    EXPECT_EQ(root->current_frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(score_text(), "1.59");
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"stop all"}));
    // The next run starts at 0; the miss area and the hit target stay armed from the first run.
    click("root/button_30");
    click("root/btn_fallo");
    EXPECT_EQ(score_text(), "-1.59");
    click("root/clip_1");
    EXPECT_EQ(root->score(), -1.59 + 1.59);
}

TEST_F(ReadingRootTest, TheStartButtonDuringARunRestartsAtFrame2WithoutAReset) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(39);
    click("root/clip_1");
    tick_to(200);
    mixer.take();
    click("root/button_30");
    EXPECT_EQ(root->current_frame(), 2);
    EXPECT_TRUE(root->playing());
    EXPECT_EQ(root->score(), 1.59);
    EXPECT_EQ(count_of(mixer.take(), "stop all"), 0);
}

TEST_F(ReadingRootTest, EachArmingFrameSoundsItsNoteAndMovesTheCursor) {
    load("leer/piano.10");
    click("root/button_30");
    mixer.take();
    tick_to(159);  // beat 7's eighth pair: clip_8 at 151, clip_9 at 159
    const auto& piece = root->piece();
    const auto played = mixer.take();
    ASSERT_EQ(played.size(), 9u);
    EXPECT_EQ(played[8], "play " + piece.notes[8].pitch_name());
    const auto& cursor = object("root/btn_fallo/cursor");
    const auto head = root->head_box(8);
    const auto area = reading::ReadingRoot::staff_area;
    EXPECT_NEAR(area.x + cursor.box().x + cursor.box().w / 2, head.x + head.w / 2, 1e-9);
    EXPECT_LE(area.y + cursor.box().y, head.y);
    EXPECT_GE(area.y + cursor.box().y + cursor.box().h, head.y + head.h);
    EXPECT_LT(root->head_box(7).x, head.x);
}

// The pointer finds a note anywhere in its hit area, whose middle is its head; just
// above or below the hit area lies the page, where a click is a miss.
TEST_F(ReadingRootTest, ThePointerFindsEachNoteAcrossItsHitAreaAndTheMissAreaAroundIt) {
    load("leer/piano.18");
    const auto& piece = root->piece();
    const auto* miss_area = &object("root/btn_fallo");
    for (std::size_t k = 0; k < piece.number_of_targets(); ++k) {
        SCOPED_TRACE(k + 1);
        const auto* target = &object("root/" + reading::target_name(k + 1));
        const auto a = root->hit_area(k);
        EXPECT_EQ(object("root/" + reading::target_name(k + 1)).box().x, a.x);
        const auto head = root->head_box(k);
        EXPECT_EQ(stage.hit_test(head.x + head.w / 2, head.y + head.h / 2), target);
        for (const auto& [x, y] : {std::pair{a.x + 1, a.y + 1}, {a.x + a.w - 1, a.y + 1}, {a.x + 1, a.y + a.h - 1},
                                   {a.x + a.w - 1, a.y + a.h - 1}})
            EXPECT_EQ(stage.hit_test(x, y), target) << x << "," << y;
        if (a.y - 1 >= reading::ReadingRoot::staff_area.y + root->layout().notes[k].column.y) {
            EXPECT_EQ(stage.hit_test(a.x + a.w / 2, a.y - 1), miss_area);
        }
        EXPECT_EQ(stage.hit_test(a.x + a.w / 2, a.y + a.h + 1), miss_area);
    }
}

// Once hit, a note's head turns green and its name shows under the staff, large enough to
// read and in a box it fits; before that the name is hidden, and so takes no clicks.
TEST_F(ReadingRootTest, ANoteShowsItsNameOnceHit) {
    load("leer/piano.1");
    auto& note = dynamic_cast<reading::NoteTarget&>(object("root/clip_1"));
    EXPECT_FALSE(note.name_tag().visible());
    EXPECT_EQ(note.head().look().fill, reading::NoteTarget::waiting_fill);
    EXPECT_EQ(note.look().fill & 0xFF, 0u) << "the hit area itself draws nothing";
    click("root/button_30");
    tick_to(39);
    click("root/clip_1");
    EXPECT_TRUE(note.name_tag().visible());
    EXPECT_EQ(note.name_tag().look().label, root->piece().notes[0].spanish_name());
    EXPECT_GE(note.name_tag().look().text_size, 16);
    EXPECT_EQ(note.head().look().fill, reading::NoteTarget::hit_fill);
    EXPECT_EQ(note.head().look().shape, platform::Shape::oval);
    EXPECT_FALSE(dynamic_cast<reading::NoteTarget&>(object("root/clip_2")).name_tag().visible());
    // The name sits under the staff, in the note's column.
    const auto& place = root->layout().notes[0];
    EXPECT_GT(note.box().y + note.name_tag().box().y, reading::ReadingRoot::staff_area.y + reading::step_y(0, -4));
    EXPECT_EQ(note.name_tag().box().x, 0);
    EXPECT_EQ(note.name_tag().box().w, place.column.w);
}

// The names, set at the size the page gives them, fit the narrowest column: the window's
// painter shrinks a label wider than its box less 4 px, and the page never makes it. In the
// window's face (DejaVu Sans) the widest name, «Sol», is 1.5 em wide (27 px at 18 px) and a
// line of text is 1.17 em tall (21 px at 18 px).
TEST(NoteNames, FitTheNarrowestColumnAtTheirSize) {
    constexpr double widest_name_em = 1.5, line_em = 1.17;
    EXPECT_GE(reading::staff::name_size, 16);
    EXPECT_LE(widest_name_em * reading::staff::name_size + 4, reading::staff::smallest_target);
    EXPECT_GE(reading::staff::name_height, line_em * reading::staff::name_size);
}

TEST_F(ReadingRootTest, TheEndOfThePieceSaysSoWithThePointsAndFollowsLaterClicks) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(39);
    click("root/clip_1");
    tick_to(1069);
    EXPECT_FALSE(exists("root/fin"));
    tick();
    ASSERT_EQ(root->current_frame(), reading::ReadingRoot::end_frame);
    EXPECT_EQ(object("root/fin").look().label, "Fin de la pieza: 1.59 puntos");
    EXPECT_GE(object("root/fin").look().text_size, 16);
    click("root/clip_2");
    EXPECT_EQ(object("root/fin").look().label, "Fin de la pieza: 3.18 puntos");
    click("root/btn_fallo");
    click("root/btn_fallo");
    EXPECT_EQ(object("root/fin").look().label, "Fin de la pieza: 0 puntos");
    // The line lies under the page's four lines and covers no note.
    const auto fin = object("root/fin").box();
    for (std::size_t k = 0; k < root->piece().number_of_targets(); ++k)
        EXPECT_GE(fin.y, root->hit_area(k).y + root->hit_area(k).h) << k + 1;
    click("root/button_132");
    EXPECT_FALSE(exists("root/fin"));
}

TEST(EndText, SaysThePiecesPoints) {
    EXPECT_EQ(reading::ReadingRoot::end_text(100.43999999999988), "Fin de la pieza: 100.44 puntos");
}

// One hit on every target and no miss brings a piece just above 100; one miss added, or
// one target left out, keeps it below.
class FullRun : public ReadingFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FullRun, OneHitPerTargetEndsAbove100AndOneLeftOutBelow) {
    load(GetParam());
    const auto& piece = root->piece();
    play_hitting_every_target();
    EXPECT_EQ(root->current_frame(), reading::ReadingRoot::end_frame);
    EXPECT_FALSE(root->playing());
    EXPECT_GT(root->score(), 100);
    EXPECT_NEAR(root->score(), piece.score_step * static_cast<double>(piece.number_of_targets()), 1e-9);
    EXPECT_EQ(score_text(), course::score_readout(root->score()));
    for (std::size_t k = 0; k < piece.number_of_targets(); ++k)
        EXPECT_EQ(clip("root/" + reading::target_name(k + 1)).current_frame(), 2) << k + 1;
    EXPECT_EQ(object("root/boton").handler_count(), 0u);
    // The same run with one miss added ends below 100: the miss area still counts at the end.
    click("root/btn_fallo");
    EXPECT_LT(root->score(), 100);

    click("root/button_132");
    play_hitting_every_target(piece.number_of_targets() / 2);
    EXPECT_LT(root->score(), 100);
}

INSTANTIATE_TEST_SUITE_P(GivenPieces, FullRun,
                         ::testing::Values("leer/piano.1", "leer/piano.10", "leer/piano.11", "leer/piano.15",
                                           "leer/piano.18"),
                         [](const auto& info) { return std::string(info.param).substr(11); });

// The target names jump from clip_50 to clip_57 at the frames of beats 40 and 41 (pieces
// with the first eighth pairs) or 49 and 50 (pieces without).
TEST_F(ReadingRootTest, TargetNumbersJumpFrom50To57AtTheirFrames) {
    struct Case {
        const char* path;
        int clip_50_frame;
        int clip_57_frame;
    };
    for (const Case c : {Case{"leer/piano.10", 679, 695}, Case{"leer/piano.11", 679, 695},
                         Case{"leer/piano.18", 679, 695}, Case{"leer/piano.1", 823, 839},
                         Case{"leer/piano.15", 823, 839}}) {
        SCOPED_TRACE(c.path);
        if (root) root->remove_from_parent();
        load(c.path);
        for (int n = 51; n <= 56; ++n) EXPECT_FALSE(exists("root/clip_" + std::to_string(n)));
        click("root/button_30");
        tick_to(c.clip_50_frame - 1);
        EXPECT_EQ(object("root/clip_50").handler_count(), 0u);
        tick();
        EXPECT_EQ(object("root/clip_50").handler_count(), 1u);
        tick_to(c.clip_57_frame - 1);
        EXPECT_EQ(object("root/clip_57").handler_count(), 0u);
        tick();
        EXPECT_EQ(object("root/clip_57").handler_count(), 1u);
    }
}

TEST_F(ReadingRootTest, TheEndFrameStopsAndFrame1100IsNeverReachedByItself) {
    load("leer/piano.1");
    click("root/button_30");
    tick_to(1070);
    EXPECT_FALSE(root->playing());
    mixer.take();
    tick(100);
    EXPECT_EQ(root->current_frame(), 1070);
    EXPECT_TRUE(mixer.take().empty());
    // Still counting at the end.
    click("root/clip_69");
    EXPECT_EQ(score_text(), "1.59");
}

}  // namespace
