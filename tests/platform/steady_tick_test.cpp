// A tick in the steady state allocates nothing: the stage reuses its list of playing clips
// and frame scripts run in place. Counted by replacing the global allocation functions in
// this test program only.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/button.hpp"
#include "platform/stage.hpp"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    const long before = g_allocations.load();
    for (int i = 0; i < 1000; ++i) stage.tick();
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_GT(clips.front()->runs, 100);
}
