// A tick in the steady state allocates nothing: the stage reuses its list of playing clips
// and frame scripts run in place. Counted by the allocation counter this test program is
// built with.
#include <gtest/gtest.h>

#include "platform/button.hpp"
#include "platform/stage.hpp"
#include "support/allocation_count.hpp"

namespace {

// A looping clip with scripts and a placed child that stays within its span.
class Looping : public platform::Clip {
public:
    Looping() : Clip("Looping", 48) {
        place_button("always", 1, 48, {0, 0, 10, 10});
        for (int f = 1; f <= 48; f += 6) script(f, [this] { ++runs; });
    }
    int runs = 0;
};

}  // namespace

TEST(SteadyTick, AllocatesNothing) {
    platform::Stage stage;
    std::vector<std::shared_ptr<Looping>> clips;
    for (int i = 0; i < 20; ++i) {
        auto c = std::make_shared<Looping>();
        stage.add_child(c);
        c->start();
        clips.push_back(c);
        auto idle = platform::make_started<Looping>();
        idle->stop();
        stage.add_child(idle);
    }
    for (int i = 0; i < 100; ++i) stage.tick();  // warm up: the stage's list reaches its size
    const long before = test_support::allocations_so_far();
    for (int i = 0; i < 1000; ++i) stage.tick();
    EXPECT_EQ(test_support::allocations_so_far() - before, 0);
    EXPECT_GT(clips.front()->runs, 100);
}
