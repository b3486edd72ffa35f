// What a run of an assignment shows and sounds besides its score: targets lit as they are
// armed, a miss marked where it was clicked, the backing from the start frame to the end
// frame, the help lines and the end of the run.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assignment_run.hpp"
#include "course/exercise_controls.hpp"
#include "course/palette.hpp"
#include "platform/picture.hpp"

namespace {

using course::MissAreaClip;
using course::MissCell;
using course::MissMark;
using course::TargetClip;
using assignments_test::AssignmentRun;
using Mark = TargetClip::Mark;

const TargetClip& pad(const AssignmentRun& run, std::string_view name) {
    return dynamic_cast<const TargetClip&>(run.control(name));
}

const MissMark& mark(const AssignmentRun& run) {
    return dynamic_cast<const MissMark&>(*run.control("mc_fallo").child("marca_fallo"));
}

std::size_t played(const AssignmentRun& run, std::string_view name) {
    const auto& log = run.mixer.log();
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), "play " + std::string(name)));
}

std::size_t count_of(const AssignmentRun& run, std::string_view entry) {
    const auto& log = run.mixer.log();
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), std::string(entry)));
}

// The glow behind the pad lit last: where it stands, in the root's coordinates, or nothing.
std::string glow_behind(const AssignmentRun& run) {
    const platform::DisplayObject& area = run.control("mc_fallo");
    const platform::DisplayObject* glow = area.child("halo");
    if (!glow || !glow->visible()) return "";
    const double cx = area.box().x + glow->box().x + glow->box().w / 2, cy = area.box().y + glow->box().y + glow->box().h / 2;
    for (const auto& target : run.description().targets) {
        const platform::Box b = run.control(target.name).box();
        if (b.x + b.w / 2 == cx && b.y + b.h / 2 == cy && glow->box().w > b.w) return target.name;
    }
    return "somewhere";
}

TEST(AssignmentTargets, LightUpWhenArmedAndStayLitUntilHit) {
    AssignmentRun run("tareas/tarfunk9");  // clip_2 at 66, clip_3 at 106, clip_1 at 122
    EXPECT_EQ(pad(run, "clip_2").mark(), Mark::waiting);
    run.start();
    run.play_to(65);
    EXPECT_EQ(pad(run, "clip_2").mark(), Mark::waiting);
    EXPECT_EQ(played(run, "aviso clip_2"), 0u);
    run.play_to(66);
    EXPECT_EQ(pad(run, "clip_2").mark(), Mark::live);
    EXPECT_EQ(pad(run, "clip_2").look().fill, TargetClip::live_fill);
    EXPECT_EQ(played(run, "aviso clip_2"), 1u);
    EXPECT_EQ(pad(run, "clip_1").mark(), Mark::waiting);  // numbered first, armed third
    EXPECT_EQ(glow_behind(run), "clip_2");

    run.play_to(122);
    EXPECT_EQ(pad(run, "clip_2").mark(), Mark::live);  // not hit: still lit
    EXPECT_EQ(pad(run, "clip_1").mark(), Mark::live);
    EXPECT_EQ(glow_behind(run), "clip_1");  // the one lit last
    run.click("clip_2");
    EXPECT_EQ(glow_behind(run), "clip_1");
    EXPECT_EQ(pad(run, "clip_2").mark(), Mark::hit);
    EXPECT_EQ(pad(run, "clip_2").look().fill, TargetClip::hit_fill);
    EXPECT_NE(pad(run, "clip_2").look().label.find("2"), std::string::npos);
    EXPECT_NE(pad(run, "clip_2").look().fill, pad(run, "clip_3").look().fill);
    EXPECT_NE(pad(run, "clip_3").look().fill, pad(run, "clip_9").look().fill);  // live and waiting
    run.click("clip_1");
    EXPECT_EQ(glow_behind(run), "");
    run.play_to(146);  // clip_4
    EXPECT_EQ(glow_behind(run), "clip_4");
    run.back_to_start();
    EXPECT_EQ(glow_behind(run), "");
}

// A new run, from the start screen or by the start button during a run, starts with every
// pad waiting: a target hit in an earlier run keeps its hit frame but lights again when its
// arming frame comes; hit before it comes (it is still armed), it stays hit.
TEST(AssignmentTargets, ANewRunClearsTheMarks) {
    for (const bool through_start_screen : {true, false}) {
        SCOPED_TRACE(through_start_screen ? "back to start, then start" : "start during the run");
        AssignmentRun run("tareas/tarblues1");  // clip_1 at 119, clip_2 at 137, clip_3 at 191
        run.start();
        run.play_to(191);
        run.click("clip_1");
        ASSERT_EQ(pad(run, "clip_3").mark(), Mark::live);
        if (through_start_screen) {
            run.back_to_start();
            EXPECT_EQ(pad(run, "clip_1").mark(), Mark::waiting);
            EXPECT_EQ(pad(run, "clip_3").mark(), Mark::waiting);
        }
        run.start();
        EXPECT_EQ(run.frame_of("clip_1"), 2);
        for (const char* name : {"clip_1", "clip_2", "clip_3"}) EXPECT_EQ(pad(run, name).mark(), Mark::waiting) << name;
        run.click("clip_2");  // armed in the first run: a hit before its arming frame
        run.play_to(191);
        EXPECT_EQ(pad(run, "clip_1").mark(), Mark::live);
        EXPECT_EQ(pad(run, "clip_2").mark(), Mark::hit);
        EXPECT_EQ(pad(run, "clip_3").mark(), Mark::live);
    }
}

TEST(AssignmentTargets, StandInArmingOrderOnPadsThatDoNotOverlap) {
    for (const char* path : {"tareas/tarrock1", "tareas/tarlatin5", "tareas/tarrock13"}) {
        SCOPED_TRACE(path);
        AssignmentRun run(path);
        const auto& targets = run.description().targets;
        const platform::Box area = run.control("mc_fallo").box();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const platform::Box b = run.control(targets[i].name).box();
            EXPECT_GE(b.w, 100);
            EXPECT_EQ(b.w, b.h);
            EXPECT_GE(b.x, area.x);
            EXPECT_GE(b.y, area.y);
            EXPECT_LE(b.x + b.w, area.x + area.w);
            EXPECT_LE(b.y + b.h, area.y + area.h);
            if (i == 0) continue;
            const platform::Box a = run.control(targets[i - 1].name).box();
            const bool same_row = a.y == b.y;
            EXPECT_TRUE(same_row ? b.x >= a.x + a.w : b.y >= a.y + a.h) << targets[i].name;  // reading order
        }
    }
}

// A click under the pointer lands on a cell of the miss area, and the area's mark flashes
// over that cell; a click that names the miss area itself flashes the whole area. Either
// sounds the miss.
TEST(AssignmentMisses, AreMarkedWhereTheyWereClicked) {
    AssignmentRun run("tareas/tarrock10");  // miss area armed at 33
    const platform::Box area = run.control("mc_fallo").box();
    // Between the two rows of pads, in the middle.
    const double x = area.x + area.w / 2, y = area.y + area.h / 2;
    platform::DisplayObject* under = run.stage.hit_test(x, y);
    ASSERT_NE(under, nullptr);
    auto* cell = dynamic_cast<MissCell*>(under);
    ASSERT_NE(cell, nullptr) << under->name();
    EXPECT_EQ(cell->parent(), &run.control("mc_fallo"));

    run.start();
    run.play_to(32);
    run.stage.click(*cell);  // not armed yet: no miss, no mark
    EXPECT_EQ(run.root->score(), 0.0);
    EXPECT_EQ(mark(run).current_frame(), 1);
    run.play_to(33);
    // That click left nothing behind: a miss that names the area itself marks the area.
    run.click("mc_fallo");
    const auto& area_clip = static_cast<const MissAreaClip&>(run.control("mc_fallo"));
    EXPECT_EQ(area_clip.current_frame(), 2);
    EXPECT_EQ(mark(run).current_frame(), 1);
    for (int i = 0; i < 6; ++i) run.stage.tick();
    EXPECT_EQ(area_clip.current_frame(), 1);
    EXPECT_EQ(area_clip.look().fill, course::palette::panel);
    run.mixer.take();

    auto* corner = run.control("mc_fallo").child("punto_1_1");  // far from the middle
    run.stage.click(*corner);
    EXPECT_EQ(mark(run).box(), corner->box());
    EXPECT_EQ(mark(run).current_frame(), 2);
    // The next miss takes the mark to where it was clicked.
    run.stage.click(*cell);
    EXPECT_EQ(run.root->score(), -3.0);
    EXPECT_EQ(mark(run).box(), cell->box());
    EXPECT_EQ(mark(run).current_frame(), 2);
    EXPECT_TRUE(mark(run).playing());
    EXPECT_EQ(mark(run).look().fill & 0xFFFFFF00u, course::palette::error & 0xFFFFFF00u);
    EXPECT_EQ(area_clip.current_frame(), 1);
    EXPECT_EQ(played(run, "fallo"), 2u);

    // The mark fades within a third of a second and waits again.
    for (int i = 0; i < 8; ++i) run.stage.tick();
    EXPECT_EQ(mark(run).current_frame(), 1);
    EXPECT_FALSE(mark(run).playing());
    EXPECT_EQ(mark(run).look().fill, course::palette::none);
}

TEST(AssignmentMisses, CellsCoverTheMissAreaAndPadsLieAboveThem) {
    AssignmentRun run("tareas/tarjazz1");
    const platform::Box area = run.control("mc_fallo").box();
    for (double x = area.x + 5; x < area.x + area.w; x += 97)
        for (double y = area.y + 5; y < area.y + area.h; y += 61) {
            platform::DisplayObject* under = run.stage.hit_test(x, y);
            ASSERT_NE(under, nullptr);
            const bool pad = dynamic_cast<TargetClip*>(under) != nullptr;
            const bool cell = dynamic_cast<MissCell*>(under) != nullptr;
            EXPECT_TRUE(pad || cell) << under->name() << " at " << x << "," << y;
            const platform::Box c = run.control("clip_1").box();
            if (c.contains(x, y)) {
                EXPECT_TRUE(pad);
            }
        }
}

// The backing plays from the start frame and stops at the end frame; the start screen, the
// start button during a run and the slot's rewind release it.
TEST(AssignmentBacking, PlaysWhileTheRunPlays) {
    AssignmentRun run("tareas/tarfusion1");  // 15 to 255
    for (int i = 0; i < 30; ++i) run.stage.tick();
    EXPECT_TRUE(run.mixer.log().empty()) << "the start screen is silent";

    run.start();
    run.play_to(60);
    const auto& played_sounds = run.mixer.played();
    const auto bass = std::count_if(played_sounds.begin(), played_sounds.end(),
                                    [](const auto& p) { return p.sound.instrument == platform::Instrument::bass; });
    EXPECT_GT(bass, 0);
    EXPECT_GT(played(run, "charles"), 10u);
    for (const auto& p : played_sounds) EXPECT_EQ(p.owner, run.root->serial());
    EXPECT_EQ(count_of(run, "stop owned"), 0u);

    // The start button during the run: released at the next frame, and on from the start.
    run.start();
    run.stage.tick();
    EXPECT_EQ(count_of(run, "stop owned"), 1u);
    run.mixer.take();
    run.play_to(40);
    EXPECT_GT(played(run, "charles"), 3u);

    run.play_out();
    EXPECT_EQ(run.frame(), 255);
    EXPECT_EQ(count_of(run, "stop owned"), 1u);  // the end frame takes the backing off
    run.mixer.take();
    for (int i = 0; i < 30; ++i) run.stage.tick();
    EXPECT_TRUE(run.mixer.log().empty()) << "nothing after the end frame";

    run.start();
    run.play_to(30);
    run.back_to_start();
    EXPECT_EQ(count_of(run, "stop owned"), 1u);
    run.mixer.take();
    run.start();
    run.play_to(30);
    run.close_and_reopen();
    EXPECT_EQ(count_of(run, "stop all"), 1u);
    EXPECT_EQ(count_of(run, "stop owned"), 1u);
}

TEST(AssignmentHits, SoundTheTargetsNoteAndMissesTheLowDrum) {
    AssignmentRun run("tareas/tarrock3");
    run.start();
    run.play_to(run.description().targets[1].arming_frame);
    run.mixer.take();
    run.click("clip_1");
    run.click("clip_2");
    run.click("clip_2");
    const auto first = run.root->sounds().hit(0), second = run.root->sounds().hit(1);
    std::vector<std::string> notes;
    for (const auto& p : run.mixer.played())
        if (p.sound.instrument == platform::Instrument::piano) notes.push_back(p.sound.name);
    EXPECT_EQ(notes, (std::vector<std::string>{first[0].name, second[0].name, second[0].name}));
    EXPECT_NE(first[0].key, second[0].key);
}

TEST(AssignmentEnd, SaysTheRunIsOverWithItsPoints) {
    EXPECT_EQ(assignments::AssignmentRoot::end_of_run_text(7.5), "Fin de la tarea: 7.5 puntos");

    AssignmentRun run("tareas/tarblues14");  // 15 to 245
    run.start();
    run.play_to(244);
    EXPECT_EQ(run.root->child("lbl_fin"), nullptr);
    run.click("clip_1");
    run.play_out();
    ASSERT_NE(run.root->child("lbl_fin"), nullptr);
    EXPECT_EQ(run.control("lbl_fin").look().label, "Fin de la tarea: 1 punto");
    EXPECT_GE(run.control("lbl_fin").look().text_size, 24);
    EXPECT_EQ(run.root->child("lbl_en_curso"), nullptr);
    // Clicks after the end still count, and the line follows them.
    run.click("clip_10");
    EXPECT_EQ(run.control("lbl_fin").look().label, "Fin de la tarea: 2 puntos");
    for (int miss = 0; miss < 3; ++miss) run.click("mc_fallo");
    EXPECT_EQ(run.control("lbl_fin").look().label, "Fin de la tarea: -1 punto");
    run.back_to_start();
    EXPECT_EQ(run.root->child("lbl_fin"), nullptr);
}

// The lines under the buttons help, in the help colour and readable, on every frame; the
// miss area carries no text. They say that the read-out keeps the last points until the next
// hit or miss, which is what it does.
TEST(AssignmentHelp, TellsWhatToDoAndWhatTheReadoutKeeps) {
    AssignmentRun run("tareas/tarlatin9");
    const auto lines_on_view = [&run] {
        std::vector<std::string> names;
        for (const char* name : {"lbl_inicio", "lbl_inicio_puntos", "lbl_en_curso", "lbl_en_curso_puntos", "lbl_fin",
                                 "lbl_fin_ayuda"})
            if (run.root->child(name)) names.push_back(name);
        return names;
    };
    const auto expect_help = [&run](const char* name) {
        const auto& look = run.control(name).look();
        EXPECT_EQ(look.ink, course::palette::help) << name;
        EXPECT_GE(look.text_size, 16) << name;
        EXPECT_EQ(run.control(name).box().h >= look.text_size + 8, true) << name;
    };
    EXPECT_TRUE(run.control("mc_fallo").look().label.empty());
    EXPECT_EQ(lines_on_view(), (std::vector<std::string>{"lbl_inicio", "lbl_inicio_puntos"}));
    expect_help("lbl_inicio");
    expect_help("lbl_inicio_puntos");
    EXPECT_NE(run.control("lbl_inicio_puntos").look().label.find("acierto o fallo"), std::string::npos);

    run.start();
    EXPECT_EQ(lines_on_view(), (std::vector<std::string>{"lbl_en_curso", "lbl_en_curso_puntos"}));
    expect_help("lbl_en_curso");
    expect_help("lbl_en_curso_puntos");
    EXPECT_NE(run.control("lbl_en_curso_puntos").look().label.find("acierto o fallo"), std::string::npos);

    run.play_out();
    EXPECT_EQ(lines_on_view(), (std::vector<std::string>{"lbl_fin", "lbl_fin_ayuda"}));
    expect_help("lbl_fin_ayuda");
    run.back_to_start();
    EXPECT_EQ(lines_on_view(), (std::vector<std::string>{"lbl_inicio", "lbl_inicio_puntos"}));
}

}  // namespace
