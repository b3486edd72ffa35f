#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drill_fixture.hpp"
#include "notes/drill_look.hpp"
#include "notes/error_clip.hpp"
#include "notes/note_clip.hpp"
#include "platform/object_path.hpp"

namespace {

using notes::NoteClip;
using notes::NoteClipVariant;

// Stands in for a drill: stopped, and logs every frame it is sent to.
class DrillStandIn : public platform::Clip {
public:
    DrillStandIn() : Clip("drill", 60) {
        script(1, [this] { stop(); });
        // Frame 1 is not logged, so an empty list means that no draw has come.
        for (int f = 2; f <= 60; ++f) script(f, [this, f] { entered.push_back(f); });
    }
    std::vector<int> entered;
};

class NoteClips : public notes_test::DrillFixture {
protected:
    NoteClips() {
        // The member drill is declared further down, but its initializer has run before this body.
        stage.add_child(drill);
        drill->start();
    }
    std::shared_ptr<NoteClip> add_note_clip(int n, NoteClipVariant variant) {
        // Note 5 counts semitones from E4 as 0, which makes it A4.
        auto clip = std::make_shared<NoteClip>(notes::note_clip_class(n, variant), context, 5);
        drill->add_child(clip);
        clip->start();
        return clip;
    }
    std::shared_ptr<DrillStandIn> drill = std::make_shared<DrillStandIn>();
};

TEST_F(NoteClips, EachClassHasItsDrawAndVariant) {
    for (const auto& c : notes::note_clip_classes) {
        auto clip = classes.make_clip(c.name, context);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->class_name(), c.name);
        // Comparing addresses shows that the draw size and variant lead back to this very table
        // entry; two entries with the same pair could not both pass.
        EXPECT_EQ(&notes::note_clip_class(c.last_note_frame, c.variant), &c);
    }
    for (const auto& c : notes::error_clip_classes) EXPECT_TRUE(classes.has_clip(c.name)) << c.name;
}

TEST_F(NoteClips, ANewClipRestsAtFrameOne) {
    auto clip = add_note_clip(13, NoteClipVariant::auto_advance);
    ticks(60);
    EXPECT_EQ(clip->current_frame(), 1);
    EXPECT_FALSE(clip->playing());
    EXPECT_TRUE(drill->entered.empty());
}

TEST_F(NoteClips, ThreeStartsWithinEightFramesDrawOnceEightFramesAfterTheLast) {
    for (auto variant : {NoteClipVariant::basic, NoteClipVariant::auto_advance}) {
        // The second variant draws frame 7 while the drill still stands there, so it is logged
        // only because a frame drawn again runs its script again.
        drill->entered.clear();
        auto clip = add_note_clip(13, variant);
        random.push(0.5);  // x = 6.5: frame 7
        clip->go_to_and_play(2);
        ticks(3);
        clip->go_to_and_play(2);
        ticks(3);
        clip->go_to_and_play(2);
        // The first start would have drawn 2 ticks into this wait and the second 5 ticks into it;
        // each new start has to cancel the draw before it.
        ticks(7);
        EXPECT_TRUE(drill->entered.empty());
        ticks(1);
        EXPECT_EQ(drill->entered, std::vector<int>{7});
        ticks(60);
        EXPECT_EQ(drill->entered, std::vector<int>{7}) << "one draw only";
        EXPECT_FALSE(clip->playing());
        EXPECT_EQ(clip->current_frame(), variant == NoteClipVariant::basic ? 1 : 10);
        clip->remove_from_parent();
    }
}

TEST_F(NoteClips, AnAutoAdvancePresentationDrawsThirtySixFramesAfterItBegan) {
    auto clip = add_note_clip(25, NoteClipVariant::auto_advance);
    random.push(0.99);  // x = 24.75: frame 25
    clip->go_to_and_play(11);
    ticks(35);
    EXPECT_TRUE(drill->entered.empty());
    // Frame 11 plus 36 ticks is frame 47, where the draw sits.
    ticks(1);
    EXPECT_EQ(drill->entered, std::vector<int>{25});
    ticks(60);
    EXPECT_EQ(drill->entered, std::vector<int>{25});
    EXPECT_EQ(clip->current_frame(), 1);
    EXPECT_FALSE(clip->playing());
}

TEST_F(NoteClips, ARightAnswerDuringAPresentationDrawsAtFrameTenAndNotAtFortySeven) {
    auto clip = add_note_clip(13, NoteClipVariant::auto_advance);
    random.push(0.3);  // x = 3.9: frame 4
    clip->go_to_and_play(11);
    // Twenty ticks reach frame 31, 16 short of the presentation's draw. The jump to 2 leaves that
    // run, and the clip then rests at 10, so 47 is never reached.
    ticks(20);
    clip->go_to_and_play(2);
    ticks(8);
    EXPECT_EQ(drill->entered, std::vector<int>{4});
    ticks(80);
    EXPECT_EQ(drill->entered, std::vector<int>{4});
    EXPECT_EQ(clip->current_frame(), 10);
}

TEST_F(NoteClips, ABasicPresentationEndsAtFrameOneWithNoDraw) {
    auto clip = add_note_clip(50, NoteClipVariant::basic);
    clip->go_to_and_play(11);
    ticks(NoteClip::basic_frames);
    EXPECT_EQ(clip->current_frame(), 1);
    EXPECT_FALSE(clip->playing());
    EXPECT_TRUE(drill->entered.empty());
}

TEST_F(NoteClips, EachRunSoundsTheNote) {
    auto clip = add_note_clip(13, NoteClipVariant::basic);
    mixer.take();
    clip->go_to_and_play(11);
    clip->go_to_and_play(2);
    EXPECT_EQ(mixer.take(), (std::vector<std::string>{"play A4", "play A4"}));
}

TEST_F(NoteClips, AClipThatHasLeftItsDrillDrawsNothing) {
    auto clip = add_note_clip(13, NoteClipVariant::auto_advance);
    random.push(0.5);
    clip->go_to_and_play(2);
    // The local pointer keeps the clip alive once the drill has let go of it.
    drill->remove_child(clip.get());
    clip->go_to_and_play(10);  // its draw runs with no parent
    EXPECT_TRUE(drill->entered.empty());
    EXPECT_FALSE(clip->playing());
    EXPECT_EQ(random.next(), 0.5);
}

TEST_F(NoteClips, TwoClicksOnAnErrorClipThreeFramesApartDrawOnceFiveFramesAfterTheSecond) {
    auto error = std::make_shared<notes::ErrorClip>(notes::error_clip_classes[0], context);
    drill->add_child(error);
    error->start();
    random.push(0.0);
    click("drill/CLIPERROR_625/btn_play");
    ticks(3);
    click("drill/CLIPERROR_625/btn_play");
    // This is 7 frames after the first click and 4 after the second, so the first click's draw has
    // been dropped.
    ticks(4);
    EXPECT_TRUE(drill->entered.empty());
    ticks(1);
    EXPECT_EQ(drill->entered, std::vector<int>{2});
    ticks(30);
    EXPECT_EQ(drill->entered, std::vector<int>{2});
    EXPECT_EQ(error->current_frame(), 1);
    EXPECT_FALSE(error->playing());
}

TEST_F(NoteClips, AnErrorClipSaysTheKeyWasWrongPastItsDrawForMoreThanASecond) {
    auto error = std::make_shared<notes::ErrorClip>(notes::error_clip_classes[1], context);
    drill->add_child(error);
    error->start();
    EXPECT_EQ(error->child("aviso_error"), nullptr);
    random.push(0.0);
    click("drill/CLIPERROR_392/btn_play");
    ASSERT_NE(error->child("aviso_error"), nullptr);
    EXPECT_EQ(error->child("aviso_error")->look().label, "Tecla equivocada");
    ticks(5);
    EXPECT_EQ(drill->entered, std::vector<int>{2});
    // The draw at 5 does not take the notice away: it stands until one tick before
    // error_notice_frames and is gone at that tick.
    for (int t = 5; t < notes::look::error_notice_frames; ++t) {
        EXPECT_NE(error->child("aviso_error"), nullptr) << t << " frames after the click";
        ticks(1);
    }
    EXPECT_EQ(error->child("aviso_error"), nullptr);
    EXPECT_EQ(error->current_frame(), 1);
    EXPECT_FALSE(error->playing());
    EXPECT_EQ(drill->entered, std::vector<int>{2}) << "one draw";
}

}  // namespace
