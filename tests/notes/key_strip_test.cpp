/*
 * Drives key strips through clicks and ticks on a stage, then reads back the frame reached, the
 * tones played and the object found under a point. The Strip fixture holds one stage and one
 * recording mixer, and its make must run before press, which looks keys up on the current strip.
 * Tests that loop over strip classes take each strip off the stage before making the next. Two
 * helpers serve single tests: a mixer that notes owners and piano keys, and a search for a label
 * inside a button.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "keyboard_points.hpp"
#include "notes/key_strip.hpp"
#include "platform/stage.hpp"

using notes::KeyStrip;

namespace {

// Indexed by semitones above C, so twelve names also serve the thirteen-key strip, whose last key
// starts the list again.
const notes::NoteNames letter_names = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

struct Strip : ::testing::Test {
    platform::Stage stage;
    platform::RecordingMixer mixer;
    const platform::SoundOwner owner_tag = 7;
    std::shared_ptr<KeyStrip> strip;

    // Replacing the pointer doesn't take an earlier strip off the stage; the caller does that with
    // remove_from_parent.
    void make(std::string_view strip_class, int octave = 4) {
        strip = std::make_shared<KeyStrip>(strip_class, letter_names, octave, mixer, owner_tag);
        stage.add_child(strip);
        strip->start();
    }
    void press(const std::string& key) {
        auto* button = strip->child(key);
        // A failed ASSERT here leaves only this helper, so the null button is never clicked but
        // the calling test carries on.
        ASSERT_NE(button, nullptr) << key;
        stage.click(*button);
    }
};

// Records which owner each tone was played for.
struct OwnerMixer : platform::SoundMixer {
    // Both lists grow together in play, so one index describes one tone in each.
    std::vector<platform::SoundOwner> owners;
    std::vector<int> keys;
    void play(const platform::Sound& sound, platform::SoundOwner owner) override {
        owners.push_back(owner);
        // A sound that isn't piano is noted as -1, which can't match an expected pitch.
        keys.push_back(sound.instrument == platform::Instrument::piano ? sound.key : -1);
    }
    void stop_owned_by(platform::SoundOwner) override {}
    void stop_all() override {}
};

// The first object inside `object` that carries a label.
const platform::DisplayObject* labelled_inside(const platform::DisplayObject& object) {
    // Goes depth first, testing a child's own label before looking inside it. The label of the
    // object passed in is not considered, and null means nothing below it has one.
    for (const auto& child : object.children()) {
        if (!child->look().label.empty()) return child.get();
        if (const auto* found = labelled_inside(*child)) return found;
    }
    return nullptr;
}

}  // namespace

TEST_F(Strip, FrameOneRestsWithEveryKeyArmedInKeyOrder) {
    for (auto [strip_class, keys] : {std::pair{KeyStrip::one_octave, 12}, std::pair{KeyStrip::one_octave_and_c, 13}}) {
        make(strip_class);
        EXPECT_EQ(strip->current_frame(), 1);
        EXPECT_FALSE(strip->playing());
        // Five frames belong to each key: 60 for twelve keys, 65 for thirteen.
        EXPECT_EQ(strip->total_frames(), 5 * keys);
        std::vector<std::string> present;
        for (const auto& child : strip->children())
            if (child->kind() == platform::Kind::button) {
                present.push_back(child->name());
                EXPECT_EQ(child->handler_count(), 1u) << child->name();
            }
        EXPECT_EQ(present, std::vector<std::string>(KeyStrip::key_names.begin(), KeyStrip::key_names.begin() + keys));
        stage.tick();
        EXPECT_EQ(strip->current_frame(), 1) << "a strip does not move by itself";
        strip->remove_from_parent();
    }
}

TEST_F(Strip, AKeyShowsItsFirstFrameOnceAndStopsOnItsSecond) {
    struct Case {
        std::string_view strip_class;
        const char* key;
        int plays_from;
        int stops_at;
        const char* sound;
    };
    // Counting keys from 0, key k plays from frame 5k + 4 and stops at 5k + 5. For button_9, k is
    // 4, giving 24 and 25.
    const std::vector<Case> cases = {
        {KeyStrip::one_octave, "button_3", 4, 5, "play C4"},
        {KeyStrip::one_octave, "button_9", 24, 25, "play E4"},
        {KeyStrip::one_octave, "button_16", 59, 60, "play B4"},
        {KeyStrip::one_octave_and_c, "button_16", 59, 60, "play B4"},
        {KeyStrip::one_octave_and_c, "button_17", 64, 65, "play C5"},
    };
    for (const auto& c : cases) {
        make(c.strip_class);
        press(c.key);
        // Read before any tick, so the click itself must have moved the strip.
        EXPECT_EQ(strip->current_frame(), c.plays_from) << c.key;
        EXPECT_TRUE(strip->playing()) << c.key;
        ASSERT_NE(strip->child("nota_pulsada"), nullptr);
        stage.tick();
        EXPECT_EQ(strip->current_frame(), c.stops_at) << c.key;
        EXPECT_FALSE(strip->playing()) << c.key;
        stage.tick();
        EXPECT_EQ(strip->current_frame(), c.stops_at) << c.key;
        // Taken after both ticks, so a tone repeated on the second frame would show up as an extra
        // entry.
        EXPECT_EQ(mixer.take(), std::vector<std::string>{c.sound}) << c.key;
        strip->remove_from_parent();
    }
}

TEST_F(Strip, TheLastKeyClickedWinsAndTheSameKeyReplays) {
    make(KeyStrip::one_octave);
    press("button_10");
    stage.tick();
    EXPECT_EQ(strip->current_frame(), 30);
    press("button_5");
    EXPECT_EQ(strip->current_frame(), 14);
    EXPECT_EQ(strip->child("nota_pulsada")->look().label, "D");
    stage.tick();
    EXPECT_EQ(strip->current_frame(), 15);
    EXPECT_FALSE(strip->playing());
    // The strip already rests on this key's stop frame, 15; a new press must still go back to 14
    // and sound again.
    press("button_5");
    EXPECT_EQ(strip->current_frame(), 14);
    stage.tick();
    EXPECT_EQ(strip->current_frame(), 15);
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"play F4", "play D4", "play D4"}));
}

TEST_F(Strip, TheOneOctaveStripHasNoThirteenthKey) {
    make(KeyStrip::one_octave);
    EXPECT_EQ(strip->child("button_17"), nullptr);
    EXPECT_EQ(strip->child("button_7"), nullptr);
    EXPECT_EQ(strip->child("button_8"), nullptr);
}

TEST(KeyStripSound, KeysSoundTheirPitchForTheirOwner) {
    platform::Stage stage;
    OwnerMixer mixer;
    const platform::SoundOwner owner_tag = 7;
    auto strip = std::make_shared<KeyStrip>(KeyStrip::one_octave_and_c, letter_names, 3, mixer, owner_tag);
    stage.add_child(strip);
    strip->start();
    for (const char* key : {"button_3", "button_14", "button_17"}) stage.click(*strip->child(key));
    // Octave 3 starts at 48; button_14 is nine semitones up, 57, and button_17 twelve up, 60.
    EXPECT_EQ(mixer.keys, (std::vector<int>{48, 57, 60}));  // piano C3, A3, C4
    // The key check above also proves this loop isn't empty, since owners has as many entries as
    // keys.
    for (auto owner : mixer.owners) EXPECT_EQ(owner, owner_tag);
}

// Every point of the drawn keyboard reaches the button of the key drawn there, black keys
// over the white ones: a press plays the key the learner sees under the pointer.
TEST_F(Strip, APressAnywhereOnAKeyPlaysThatKey) {
    for (auto strip_class : {KeyStrip::one_octave, KeyStrip::one_octave_and_c}) {
        make(strip_class, 3);
        strip->set_position(40, strip->box().y);  // where a page puts it
        // Each call changes one coordinate and keeps the other, leaving the strip at 40, 260, the
        // offset added to every point below.
        strip->set_position(strip->box().x, 260);
        const auto keyboard = KeyStrip::keyboard_of(strip_class, 3);
        const auto points = notes_test::points_on_keys(keyboard, 4);
        ASSERT_GT(points.size(), 3000u);
        for (const auto& p : points) {
            // The distance from the lowest key is the index into key_names: nine semitones up
            // gives button_14.
            const auto* button = strip->child(KeyStrip::key_names[static_cast<std::size_t>(p.key - keyboard.lowest())]);
            ASSERT_EQ(stage.hit_test(40 + p.x, 260 + p.y), button) << strip_class << " at " << p.x << "," << p.y;
        }
        strip->remove_from_parent();
    }
}

// Each key carries the chart's name for it on the part of the key that shows, in print the
// learner can read: white keys on their foot below the black keys, black keys at their foot.
TEST_F(Strip, EachKeyShowsItsNameOnItsOwnKey) {
    make(KeyStrip::one_octave_and_c, 4);
    const auto keyboard = KeyStrip::keyboard_of(KeyStrip::one_octave_and_c, 4);
    for (int k = 0; k < 13; ++k) {
        const auto* button = strip->child(KeyStrip::key_names[static_cast<std::size_t>(k)]);
        const auto* label = labelled_inside(*button);
        ASSERT_NE(label, nullptr) << k;
        // The thirteenth key wraps round: 12 % 12 is 0, so it shows "C" again.
        EXPECT_EQ(label->look().label, letter_names[static_cast<std::size_t>(k % 12)]) << k;
        EXPECT_GE(label->look().text_size, 16) << k;
        const auto box = label->box_on_stage();
        // Stage coordinates are used directly as keyboard coordinates, so the strip has to stay
        // where make put it.
        const auto centre_key = notes_test::key_drawn_at(keyboard, box.x + box.w / 2, box.y + box.h / 2);
        EXPECT_EQ(centre_key, keyboard.lowest() + k) << "the name of key " << k << " stands on its key";
        EXPECT_LE(box.y + box.h, keyboard.area().y + keyboard.area().h) << k;
    }
}
