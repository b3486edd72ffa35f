// The platform's invariants are checked in code: a broken one names its file, line and
// what was expected on standard error, and ends the program.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/assertion.hpp"
#include "platform/button.hpp"
#include "platform/stage.hpp"
#include "recording_clip.hpp"

namespace {

struct Invariants : ::testing::Test {
    void SetUp() override {
#ifdef NDEBUG
        GTEST_SKIP() << "assertions are off in this build";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

}  // namespace

TEST_F(Invariants, ABrokenOneSaysWhereAndWhatThenAborts) {
    const int frames = 3;
    EXPECT_DEATH(PIANO_ASSERT(frames > 5, "a clip of more than five frames"),
                 "assertion_test\\.cpp:[0-9]+: invariant broken: a clip of more than five frames \\(frames > 5\\)");
    PIANO_ASSERT(frames == 3, "a condition that holds lets the program go on");
}

// A handler that swallows what a frame script threw leaves the tick it ran unfinished:
// the click that ran the handler finds its events unbalanced.
TEST_F(Invariants, AnEventLeftUnfinishedInsideAClickIsCaught) {
    std::vector<std::string> log;
    platform::Stage stage;
    auto clip = std::make_shared<platform_test::RecordingClip>(
        "thrower", 3, log, std::vector<int>{2},
        std::map<int, std::function<void(platform_test::RecordingClip&)>>{
            {2, [](platform_test::RecordingClip&) { throw std::runtime_error("frame 2"); }}});
    stage.add_child(clip);
    clip->start();
    auto button = std::make_shared<platform::Button>("b");
    stage.add_child(button);
    button->arm("tick", [&stage] {
        try {
            stage.tick();
        } catch (const std::runtime_error&) {
        }
    });
    EXPECT_DEATH(stage.click(*button), "invariant broken: every event begun inside this one has ended");
}
