// The drills' keyboard as the learner meets it: every point of a key takes the press for
// that key, a pressed key lights (green for the note shown, red for any other) and a wrong
// key sounds its pitch; the drills that count errors say «Tecla equivocada» for more than a
// second.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "drill_run.hpp"
#include "keyboard_points.hpp"
#include "notes/drill_keyboard.hpp"
#include "notes/key_light.hpp"
#include "notes/next_note_draw.hpp"
#include "notes/note_names.hpp"

namespace {

using notes::DrillKind;
using notes_test::NoteDrills;
using notes_test::reaches;

constexpr int G4 = 67, E4 = 64, E5 = 76;

const notes::NoteFrame& shown_note(const notes::NoteDrill& drill) {
    return notes::note_frames(drill.parameters().layout).at(static_cast<std::size_t>(drill.current_frame() - 2));
}

struct Shown {
    const char* drill;
    int frame;
};
void PrintTo(const Shown& s, std::ostream* os) { *os << s.drill << " at frame " << s.frame; }

class KeyboardOfADrill : public NoteDrills, public ::testing::WithParamInterface<Shown> {};

// The whole keyboard, point by point: on the key of the note shown a press reaches its note
// button; on any other key it reaches that key's own pressable key, and in a drill that
// counts errors the error control behind it; never the note button.
TEST_P(KeyboardOfADrill, APressLandsOnTheKeyDrawnWhereItLands) {
    const auto& c = GetParam();
    auto& drill = launch(c.drill);
    click(drill_name + "/btn_play_ej_esp_1");
    drill.go_to_and_stop(c.frame);  // as a draw would
    const auto& nf = shown_note(drill);
    const auto* button = &at(drill_name + "/" + nf.button_name);
    const bool counts_errors = drill.parameters().kind == DrillKind::sin;
    const auto* error_control = counts_errors ? &at(drill_name + "/btn_error_ej_esp_1") : nullptr;
    const auto points = notes_test::points_on_keys(notes::look::keyboard_in_drill(), 5);
    ASSERT_GT(points.size(), 5000u);
    int on_the_note = 0;
    for (const auto& p : points) {
        const auto* hit = hit_in_drill(drill, p.x, p.y);
        ASSERT_NE(hit, nullptr) << p.x << "," << p.y;
        if (p.key == notes::note_key(nf.note)) {
            ++on_the_note;
            ASSERT_TRUE(reaches(hit, button)) << p.x << "," << p.y << " reaches " << hit->name();
            continue;
        }
        ASSERT_FALSE(reaches(hit, button)) << p.x << "," << p.y;
        ASSERT_EQ(hit->name(), "pulsar_" + notes::DrillKeyboard::key_suffix(p.key)) << p.x << "," << p.y;
        if (counts_errors) {
            ASSERT_TRUE(reaches(hit, error_control)) << p.x << "," << p.y;
        }
    }
    EXPECT_GT(on_the_note, 100);

    // A wrong key and then the right one, as the learner presses them.
    press_key(drill, nf.note == 3 ? E4 : G4);
    press_key(drill, notes::note_key(nf.note));
    EXPECT_EQ(drill.score(), counts_errors ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Drills, KeyboardOfADrill,
                         ::testing::Values(Shown{"mc_ej_esp_sin6", 10},   // C5
                                           Shown{"mc_ej_esp_sin7", 2},    // E4
                                           Shown{"mc_ej_esp_sin1", 16},   // F#4 of the second set
                                           Shown{"mc_ej_esp_sin3", 35},   // C#5 of the third set
                                           Shown{"mc_ej_esp_con1", 16},   // F#4 of the second set
                                           Shown{"mc_ej_esp_con4", 13}),  // D#5
                         [](const auto& info) {
                             return std::string(info.param.drill) + "_" + std::to_string(info.param.frame);
                         });

TEST_F(NoteDrills, TheStartScreenCoversTheKeyboard) {
    auto& drill = launch("mc_ej_esp_sin6");
    const auto point = notes::point_of(notes::surface_of(notes::look::keyboard_in_drill(), G4));
    EXPECT_EQ(hit_in_drill(drill, point.x, point.y), &drill);
}

class EveryDrillsKeys : public NoteDrills, public ::testing::WithParamInterface<notes::DrillParameters> {
protected:
    const notes::KeyLight& light(notes::NoteDrill& drill, int key) {
        auto* keyboard = notes::DrillKeyboard::in(drill);
        EXPECT_NE(keyboard, nullptr);
        auto* lamp = keyboard ? keyboard->child_as<notes::KeyLight>("luz_" + notes::DrillKeyboard::key_suffix(key))
                              : nullptr;
        if (!lamp) throw std::logic_error("no light");
        return *lamp;
    }
};

TEST_P(EveryDrillsKeys, AWrongKeyLightsRedForHalfASecond) {
    auto& drill = launch(GetParam().class_name);
    click(drill_name + "/btn_play_ej_esp_1");
    random.push(0.0);  // an error clip's draw keeps E4
    press_key(drill, G4);
    EXPECT_EQ(light(drill, G4).colour(), course::palette::error);
    EXPECT_EQ(light(drill, E4).colour(), course::palette::none);
    ticks(notes::look::key_light_frames - 1);
    EXPECT_EQ(light(drill, G4).colour(), course::palette::error);
    ticks(1);
    EXPECT_EQ(light(drill, G4).colour(), course::palette::none);
}

TEST_P(EveryDrillsKeys, TheRightKeyLightsGreenForHalfASecondPastTheNextNote) {
    const auto& p = GetParam();
    auto& drill = launch(p.class_name);
    click(drill_name + "/btn_play_ej_esp_1");
    random.push(0.5);
    press_key(drill, E4);
    EXPECT_EQ(drill.score(), 1);
    EXPECT_EQ(light(drill, E4).colour(), course::palette::success);
    ticks(8);
    EXPECT_EQ(drill.current_frame(), notes::next_note_frame(0.5, notes::last_note_frame(p.layout)));
    EXPECT_EQ(light(drill, E4).colour(), course::palette::success) << "still lit over the next note";
    ticks(notes::look::key_light_frames - 9);
    EXPECT_EQ(light(drill, E4).colour(), course::palette::success);
    ticks(1);
    EXPECT_EQ(light(drill, E4).colour(), course::palette::none);
}

// A key pressed again while it is lit lights afresh, in the colour of the new press.
TEST_P(EveryDrillsKeys, AKeyPressedAgainLightsAfresh) {
    auto& drill = launch(GetParam().class_name);
    click(drill_name + "/btn_play_ej_esp_1");
    random.push(0.0);
    press_key(drill, G4);
    ticks(6);
    drill.go_to_and_stop(5);  // G4 comes up, as a draw would
    press_key(drill, G4);
    EXPECT_EQ(light(drill, G4).colour(), course::palette::success);
    ticks(notes::look::key_light_frames - 1);
    EXPECT_EQ(light(drill, G4).colour(), course::palette::success);
}

INSTANTIATE_TEST_SUITE_P(Drills, EveryDrillsKeys, ::testing::ValuesIn(notes::drill_table()),
                         [](const auto& info) { return std::string(info.param.class_name); });

// A keyboard sounds what is pressed on it: a wrong key its own pitch, the right key its
// note (the note clip's run). Nothing else sounds, and no point moves but as the rules say.
TEST_F(NoteDrills, AWrongKeySoundsItsPitchAndTheRightKeyItsNote) {
    for (const char* name : {"mc_ej_esp_con4", "mc_ej_esp_sin4", "mc_ej_esp_sin3"}) {
        auto& drill = launch(name);
        click(drill_name + "/btn_play_ej_esp_1");
        mixer.take();
        random.push(0.0);
        for (int key : {G4, E5, 70}) {  // G, the E above and A#
            press_key(drill, key);
            EXPECT_EQ(mixer.take(), std::vector<std::string>{"play " + course::pitch_name(key)}) << name;
        }
        press_key(drill, E4);
        EXPECT_EQ(mixer.take(), std::vector<std::string>{"play E4"}) << name;
        EXPECT_EQ(drill.score(), drill.parameters().kind == DrillKind::sin ? -2 : 1) << name;
        click(drill_name + "/btn_cerrar_ej");
    }
}

class EverySinDrill : public NoteDrills, public ::testing::WithParamInterface<notes::DrillParameters> {};

std::vector<notes::DrillParameters> sin_drills() {
    std::vector<notes::DrillParameters> out;
    for (const auto& d : notes::drill_table())
        if (d.kind == DrillKind::sin) out.push_back(d);
    return out;
}

// «Tecla equivocada» stays more than a second after a wrong key, over the next note where
// the error control draws one, then goes.
TEST_P(EverySinDrill, AWrongKeySaysSoForMoreThanASecond) {
    const auto& p = GetParam();
    auto& drill = launch(p.class_name);
    click(drill_name + "/btn_play_ej_esp_1");
    const std::string notice = drill_name + "/btn_error_ej_esp_1/aviso_error";
    EXPECT_FALSE(exists(notice));
    random.push(0.5);
    press_key(drill, G4);
    ASSERT_TRUE(exists(notice));
    EXPECT_EQ(at(notice).look().label, "Tecla equivocada");
    for (int t = 1; t <= 24; ++t) {
        ticks(1);
        ASSERT_TRUE(exists(notice)) << t << " frames after the wrong key";
        EXPECT_TRUE(at(notice).visible());
    }
    const bool draws = p.error_control == notes::ErrorControl::error_clip;
    EXPECT_EQ(drill.current_frame(), draws ? notes::next_note_frame(0.5, notes::last_note_frame(p.layout)) : 2);
    ticks(notes::look::error_notice_frames - 24);
    EXPECT_FALSE(exists(notice));
    EXPECT_EQ(drill.score(), -1);
}

// A second wrong key while the notice shows keeps it on for the full time from that key.
TEST_P(EverySinDrill, AnotherWrongKeyKeepsTheNoticeOn) {
    auto& drill = launch(GetParam().class_name);
    click(drill_name + "/btn_play_ej_esp_1");
    const std::string notice = drill_name + "/btn_error_ej_esp_1/aviso_error";
    press_key(drill, G4);
    ticks(20);
    drill.go_to_and_stop(2);  // wherever the draw went, E4 again
    press_key(drill, G4);
    ticks(notes::look::error_notice_frames - 1);
    EXPECT_TRUE(exists(notice));
    ticks(1);
    EXPECT_FALSE(exists(notice));
    EXPECT_EQ(drill.score(), -2);
}

INSTANTIATE_TEST_SUITE_P(Drills, EverySinDrill, ::testing::ValuesIn(sin_drills()),
                         [](const auto& info) { return std::string(info.param.class_name); });

}  // namespace
