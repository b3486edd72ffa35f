// A measure's player sounds each note from one of its own frames; a measure whose note
// starts outside it breaks an invariant at once instead of dropping the note.
#include <gtest/gtest.h>

#include <memory>

#include "course/keyboard_drawing.hpp"
#include "lessons/measure_player.hpp"
#include "platform/sound_mixer.hpp"

TEST(MeasurePlayerInvariants, ANoteOutsideItsMeasureIsCaught) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        double start;  // frames after the measure's start; the measure lasts 12 frames
        bool holds;
    };
    for (const Case c : {Case{0, true}, {11.9, true}, {12, false}, {-0.5, false}}) {
        SCOPED_TRACE(c.start);
        const auto make = [&c] {
            platform::RecordingMixer mixer;
            auto measure = std::make_shared<lessons::TimedMeasure>();
            measure->frames = 12;
            measure->frames_per_beat = 3;
            measure->beats = 4;
            measure->notes.push_back({60, 90, lessons::Hand::right, c.start, c.start + 1});
            const course::KeyboardLayout keyboard(48, 72, {0, 0, 600, 100});
            lessons::MeasurePlayer player(&mixer, measure, nullptr, keyboard, {{0, 0, 600, 200}, {0, 0, 200, 30}},
                                          lessons::MeasurePlayer::Motion::plays);
            return player.total_frames();
        };
        if (c.holds) EXPECT_EQ(make(), 12);
        else EXPECT_DEATH(make(), "invariant broken: a measure's notes start inside it");
    }
}
