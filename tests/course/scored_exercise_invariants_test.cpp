// The scored exercise trusts its checked description; a setting whose frames leave the
// timeline or come out of order breaks an invariant at once rather than arming nothing.
#include <gtest/gtest.h>

#include <string>

#include "course/scored_exercise.hpp"
#include "support/recording_platform.hpp"

namespace {

course::ScoredExerciseRules rules_with(int miss_area_frame, int first_target, int second_target, int end_frame) {
    course::ScoredExerciseRules rules;
    rules.class_name = "Exercise";
    // The frames in the cases below are measured against this length: a miss area at 45 lies past
    // it.
    rules.total_frames = 40;
    rules.miss_area_frame = miss_area_frame;
    rules.targets = {{"clip_1", first_target}, {"clip_2", second_target}};
    rules.end_frame = end_frame;
    return rules;
}

}  // namespace

TEST(ScoredExerciseInvariants, FramesOutsideTheTimelineOrOutOfOrderAreCaught) {
#ifdef NDEBUG
    // The skip returns from the test here. Without assertions nothing would abort, and the death
    // checks below would fail.
    GTEST_SKIP() << "assertions are off in this build";
#endif
    // In this style the child process starts the test program afresh and runs this test again up
    // to the death statement, which avoids forking a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        course::ScoredExerciseRules rules;
        const char* broken;  // null: it holds
    };
    // A target may share the miss area's frame (10 and 10) but must come before the end frame (30
    // with an end of 30 is refused). In the last row the targets also sit on the end frame, so the
    // expected message shows that the end frame is checked first.
    const Case cases[] = {
        {"in order", rules_with(5, 10, 20, 30), nullptr},
        {"a target on the miss area's frame", rules_with(10, 10, 20, 30), nullptr},
        {"a target before the miss area", rules_with(12, 10, 20, 30), "a target's frame lies inside the timeline"},
        {"targets out of order", rules_with(5, 20, 10, 30), "a target's frame lies inside the timeline"},
        {"a target at the end frame", rules_with(5, 10, 30, 30), "a target's frame lies inside the timeline"},
        {"the miss area past the timeline", rules_with(45, 10, 20, 30), "the miss area's frame lies inside the timeline"},
        {"the end past the timeline", rules_with(5, 10, 20, 50), nullptr},  // the timeline grows to the end frame
        {"the end on frame 1", rules_with(1, 1, 1, 1), "the end frame lies inside the timeline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The platform and the exercise are built inside the lambda, so each case starts from
        // fresh ones and a death case builds them in the child process.
        const auto make = [&c] {
            test_support::RecordingPlatform<> platform;
            course::ScoredExercise exercise(platform.context, c.rules);
            return exercise.total_frames();
        };
        // When the rules hold, the timeline must reach the end frame: an end at 50 needs at least
        // 50 frames although the rules declare 40.
        if (c.broken) EXPECT_DEATH(make(), std::string("invariant broken: ") + c.broken);
        else EXPECT_GE(make(), c.rules.end_frame);
    }
}
