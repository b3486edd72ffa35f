#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "course/note_sounds.hpp"
#include "lesson_run.hpp"

namespace {

using lessons_test::frames;
using lessons_test::LessonRun;
using lessons::LessonRoot;

TEST(LessonPlayer, FreshLessonIdlesAtFrameOne) {
    LessonRun run("lecciones/blues1");
    EXPECT_EQ(run.frame(), 1);
    EXPECT_FALSE(run.playing());
    EXPECT_EQ(run.frames_over(48), std::vector<int>(48, 1));
    EXPECT_FALSE(run.armed("compas1_blues1a"));
    EXPECT_FALSE(run.armed("compas1_blues1c"));
    EXPECT_TRUE(run.mixer.played.empty());
}

TEST(LessonPlayer, Blues1PartAPlaysFrom40AndLoopsFrom479To35) {
    LessonRun run("lecciones/blues1");
    run.play_a();
    run.stage.tick();
    EXPECT_EQ(run.frame(), 40);  // not 35: the first pass starts at the part start frame
    for (std::size_t k = 1; k <= 8; ++k) EXPECT_TRUE(run.armed(LessonRoot::measure_button_name('a', k))) << k;
    EXPECT_FALSE(run.armed("compas1_blues1c"));

    run.play_to(478);
    EXPECT_EQ(run.frames_over(7), (std::vector<int>{35, 36, 37, 38, 39, 40, 41}));  // entering 479 plays from 35
    run.play_to(478);
    EXPECT_EQ(run.frames_over(6), frames(35, 40));  // and so on every later pass
    // After several passes one click still makes one jump.
    for (std::size_t k = 1; k <= 8; ++k)
        EXPECT_EQ(run.object(LessonRoot::measure_button_name('a', k)).handler_count(), 1u) << k;
}

// The two shapes of lesson loop on their own values.
TEST(LessonPlayer, PartsLoopToTheirReturnFrames) {
    struct Row {
        const char* path;
        char part;
        int loop, back;
    };
    const Row rows[] = {
        {"lecciones/blues1", 'a', 479, 35},   {"lecciones/blues1", 'c', 985, 535},  {"lecciones/blues10", 'a', 345, 20},
        {"lecciones/blues10", 'c', 836, 520}, {"lecciones/blues11", 'a', 485, 35},  {"lecciones/blues11", 'c', 985, 535},
        {"lecciones/blues14", 'a', 245, 20},  {"lecciones/blues14", 'c', 745, 520}, {"lecciones/blues15", 'c', 1380, 735},
        {"lecciones/funk7", 'a', 485, 35},    {"lecciones/funk7", 'c', 979, 535},   {"lecciones/funk9", 'c', 825, 520},
        {"lecciones/funk10", 'a', 325, 25},   {"lecciones/latin10", 'a', 245, 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " part " + row.part);
        LessonRun run(row.path);
        run.press(row.part == 'a' ? "button_play_blues_a" : "button_play_blues_c");
        run.play_to(row.loop - 1);
        run.stage.tick();
        EXPECT_EQ(run.frame(), row.back);
        EXPECT_TRUE(run.playing());
        run.stage.tick();
        EXPECT_EQ(run.frame(), row.back + 1);
    }
}

// Where the return frame is the arming frame, each later pass begins by arming again.
TEST(LessonPlayer, Blues10ReturnsToItsArmingFrame) {
    LessonRun run("lecciones/blues10");
    run.press("button_play_blues_a");
    run.play_to(344);
    run.stage.tick();
    EXPECT_EQ(run.frame(), 20);
    EXPECT_EQ(run.object("compas12_blues1a").handler_count(), 1u);
    run.click("compas12_blues1a");
    EXPECT_EQ(run.frame(), 311);
}

TEST(LessonPlayer, MeasureButtonsJumpWithinTheClick) {
    struct Row {
        const char* path;
        char part;
        std::size_t measure;
        int start;
    };
    const Row rows[] = {
        {"lecciones/blues1", 'a', 1, 95},    {"lecciones/blues1", 'a', 2, 144},    {"lecciones/blues1", 'a', 3, 192},
        {"lecciones/blues1", 'a', 8, 432},   {"lecciones/blues1", 'c', 1, 595},    {"lecciones/blues1", 'c', 2, 644},
        {"lecciones/blues15", 'c', 12, 1322}, {"lecciones/blues10", 'a', 1, 47},   {"lecciones/funk10", 'c', 8, 788},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " part " + row.part + " measure " + std::to_string(row.measure));
        LessonRun run(row.path);
        run.press(row.part == 'a' ? "button_play_blues_a" : "button_play_blues_c");
        const auto& part = row.part == 'a' ? run.description().part_a : run.description().part_c;
        run.play_to(part.arming_frame);
        run.click(LessonRoot::measure_button_name(row.part, row.measure));
        EXPECT_EQ(run.frame(), row.start);
        EXPECT_TRUE(run.playing());
        run.stage.tick();
        EXPECT_EQ(run.frame(), row.start + 1);
    }
}

// Once armed, a part's measure buttons work from anywhere: from the other part and from idle.
TEST(LessonPlayer, ArmedMeasureButtonsWorkFromTheOtherPartAndFromIdle) {
    LessonRun run("lecciones/blues1");
    run.press("button_play_blues_a");
    run.press("button_play_blues_c");
    run.play_to(600);
    run.click("compas2_blues1a");
    EXPECT_EQ(run.frame(), 144);
    run.press("button_stop_blues");
    EXPECT_EQ(run.frame(), 1);
    EXPECT_TRUE(run.armed("compas1_blues1c"));  // idle disarms nothing
    run.click("compas1_blues1c");
    EXPECT_EQ(run.frame(), 595);
    EXPECT_TRUE(run.playing());
}

TEST(LessonPlayer, MeasureButtonOfAPartNotYetArmedDoesNothing) {
    LessonRun run("lecciones/blues1");
    run.click("compas1_blues1a");  // idle, nothing armed
    EXPECT_EQ(run.frame(), 1);
    EXPECT_FALSE(run.playing());

    run.press("button_play_blues_a");
    run.play_to(100);
    run.click("compas1_blues1c");  // part C has not played yet
    EXPECT_EQ(run.frame(), 100);
    run.stage.tick();
    EXPECT_EQ(run.frame(), 101);
}

// funk10 starts part A at 25, five frames before it arms at 30; every pass runs 25 to 29 first.
TEST(LessonPlayer, Funk10StartsBeforeItsArmingFrame) {
    LessonRun run("lecciones/funk10");
    run.press("button_play_blues_a");
    EXPECT_EQ(run.frame(), 25);
    EXPECT_FALSE(run.armed("compas1_blues1a"));
    run.play_to(29);
    EXPECT_FALSE(run.armed("compas1_blues1a"));
    run.stage.tick();
    EXPECT_EQ(run.frame(), 30);
    EXPECT_TRUE(run.armed("compas8_blues1a"));
    run.play_to(324);
    EXPECT_EQ(run.frames_over(6), frames(25, 30));
}

TEST(LessonPlayer, Blues15PartCRunsFrom740To1380AndBackTo735) {
    LessonRun run("lecciones/blues15");
    run.press("button_play_blues_c");
    EXPECT_EQ(run.frame(), 740);
    EXPECT_TRUE(run.armed("compas12_blues1c"));
    run.click("compas12_blues1c");
    EXPECT_EQ(run.frame(), 1322);
    run.play_to(1379);
    EXPECT_EQ(run.frames_over(6), frames(735, 740));
}

TEST(LessonPlayer, LessonHiddenWhilePlayingIsIdleWhenReopened) {
    LessonRun run("lecciones/blues1");
    run.press("button_play_blues_a");
    run.play_to(300);
    run.hide();
    EXPECT_EQ(run.frame(), 1);
    EXPECT_FALSE(run.playing());
    run.stage.tick();
    run.reopen();
    EXPECT_EQ(run.frame(), 1);
    EXPECT_FALSE(run.playing());
    EXPECT_EQ(run.frames_over(24), std::vector<int>(24, 1));
    EXPECT_TRUE(run.armed("compas1_blues1a"));  // the rewind disarms nothing
    run.press("button_play_blues_a");           // and the controls still start it
    EXPECT_EQ(run.frame(), 40);
}

TEST(LessonPlayer, LeftAlonePartPlaysForEver) {
    LessonRun run("lecciones/blues14");
    run.press("button_play_blues_c");
    for (int pass = 0; pass < 20; ++pass) {
        run.play_to(744);
        run.stage.tick();
        ASSERT_EQ(run.frame(), 520);
    }
    EXPECT_TRUE(run.playing());
}

// The piece's notes sound on their beats, on the grid of the part's measures: measure 1 of
// blues lesson 1 starts at frame 95, a frame before the grid (one measure of 48 frames before
// measure 2 at 144), and its notes still sound from frame 96, a beat every 12 frames, each
// written note once at its beat (swung where the piece swings) and with its pitch.
TEST(LessonSound, TheNotesOfAMeasureSoundOnTheirBeats) {
    LessonRun run("lecciones/blues1");
    run.press("button_play_blues_a");
    run.play_to(94);
    run.mixer.played.clear();
    run.play_to(143);
    std::vector<std::pair<double, std::string>> heard, written;
    for (const auto& p : run.mixer.played) {
        EXPECT_EQ(p.sound.instrument, platform::Instrument::piano);
        const int frame = static_cast<int>(p.tick) - 1 + 40;
        heard.emplace_back(frame + p.sound.offset_seconds * 24, p.sound.name);
    }
    const auto& measure = run.description().piece.part_a[0];
    for (const auto& n : measure.notes)
        written.emplace_back(96 + 12 * lessons::played_start(n.start, true, measure.notes).value(),
                             course::pitch_name(n.key));
    std::sort(heard.begin(), heard.end());
    std::sort(written.begin(), written.end());
    ASSERT_EQ(heard.size(), written.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_NEAR(heard[i].first, written[i].first, 1e-6) << written[i].second;
        EXPECT_EQ(heard[i].second, written[i].second);
    }
    EXPECT_GE(heard.front().first, 96) << "nothing a frame early";
}

// Where a beat falls between frames, its notes start on the frame before it with the rest
// of the frame as their offset: the jazz waltz of jazz lesson 3 puts three beats in a
// 32-frame measure.
TEST(LessonSound, ABeatBetweenFramesSoundsWithItsOffset) {
    LessonRun run("lecciones/jazz3");
    run.press("button_play_blues_a");
    const int first = run.description().part_a.measure_starts[0];
    run.play_to(first - 1);
    run.mixer.played.clear();
    run.play_to(first + 31);
    std::vector<double> beats;
    for (const auto& p : run.mixer.played) {
        const int frame = static_cast<int>(p.tick) - 1 + run.description().part_a.part_start_frame;
        beats.push_back((frame - first + p.sound.offset_seconds * 24) * 3 / 32);
        EXPECT_LT(p.sound.offset_seconds, 1.0 / 24);
    }
    // A4 and D3 on beat 0; D5 and the left hand's F3+C4 on beat 1; F5 on beat 2.
    std::sort(beats.begin(), beats.end());
    const std::vector<double> expected{0, 0, 1, 1, 1, 2};
    ASSERT_EQ(beats.size(), expected.size());
    for (std::size_t i = 0; i < beats.size(); ++i) EXPECT_NEAR(beats[i], expected[i], 1e-9) << i;
}

// A jump releases the notes of the measure left and plays the measure entered from its
// first beat; the loop releases the last measure's notes; the notes are the measures' own,
// never the root's.
TEST(LessonSound, AJumpOrALoopReleasesTheMeasureLeft) {
    LessonRun run("lecciones/blues1");
    run.press("button_play_blues_a");
    run.play_to(100);
    ASSERT_FALSE(run.mixer.played.empty());
    const platform::SoundOwner first_measure = run.mixer.played.back().owner;
    EXPECT_NE(first_measure, run.root->serial());
    run.mixer.played.clear();
    run.click("compas3_blues1a");
    EXPECT_EQ(run.mixer.stopped, std::vector<platform::SoundOwner>{first_measure});
    EXPECT_FALSE(run.mixer.played.empty()) << "the measure entered sounds its first beat within the click";
    for (const auto& p : run.mixer.played) EXPECT_NE(p.owner, first_measure);

    run.play_to(478);
    const platform::SoundOwner last_measure = run.mixer.played.back().owner;
    run.mixer.stopped.clear();
    run.stage.tick();  // 479 plays on from 35
    EXPECT_EQ(run.frame(), 35);
    EXPECT_EQ(run.mixer.stopped, std::vector<platform::SoundOwner>{last_measure});
}

// Before measure 1 a count-in on the drum kit: a measure of beats, those after the part's
// start frame, each on its beat's frame, on the grid of the part's measures (measure 1 of
// blues lesson 1 starts at 95, a frame before it).
TEST(LessonSound, TheLeadInCountsIn) {
    struct Row {
        const char* path;
        std::vector<int> frames;
    };
    const Row rows[] = {
        {"lecciones/blues1", {48, 60, 72, 84}},   // 4/4, beats of 12 frames before the grid's 96, from 40
        {"lecciones/funk10", {32, 48}},           // 2/4, beats of 16 frames before 64, from 25
        {"lecciones/blues10", {23, 35}},          // 2/4, beats of 12 frames before 47, from 20
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        LessonRun run(row.path);
        run.press("button_play_blues_a");
        std::vector<int> frames;
        while (run.frame() < run.description().part_a.measure_starts[0] - 1) {
            const std::size_t before = run.mixer.played.size();
            run.stage.tick();
            for (std::size_t i = before; i < run.mixer.played.size(); ++i) {
                EXPECT_EQ(run.mixer.played[i].sound.name, "cuenta");
                EXPECT_EQ(run.mixer.played[i].sound.instrument, platform::Instrument::percussion);
                frames.push_back(run.frame());
            }
        }
        EXPECT_EQ(frames, row.frames);
    }
}

TEST(LessonLook, TellsStyleLessonPartAndMeasure) {
    LessonRun run("lecciones/blues1");
    EXPECT_EQ(run.root->child("lbl_leccion")->look().label, "Blues · lección 1");
    EXPECT_EQ(run.status(), "En reposo: pulsa «Tocar parte A» o «Tocar parte C»");
    run.press("button_play_blues_a");
    EXPECT_EQ(run.status(), "Parte A · entrada");
    run.click("compas3_blues1a");
    EXPECT_EQ(run.status(), "Parte A · compás 3 de 8");
    EXPECT_EQ(run.root->child("marca_compas")->box().x, run.object("compas3_blues1a").box().x);  // marks its button
    run.play_to(478);
    EXPECT_EQ(run.status(), "Parte A · compás 8 de 8");
    run.press("button_play_blues_c");
    run.play_to(595);
    EXPECT_EQ(run.status(), "Parte C · compás 1 de 8");
    run.press("button_stop_blues");
    EXPECT_EQ(run.status(), "En reposo: pulsa «Tocar parte A» o «Tocar parte C»");

    EXPECT_EQ(LessonRun("lecciones/fusion2").root->child("lbl_leccion")->look().label, "Fusión · lección 2");
}

}  // namespace
