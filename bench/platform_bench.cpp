// The platform's own costs: a tick follows the clips that play, a click its path.
#include <benchmark/benchmark.h>

#include "platform/button.hpp"
#include "platform/stage.hpp"

namespace {

class Looping : public platform::Clip {
public:
    explicit Looping(int total) : Clip("Looping", total) { script(total, [] {}); }
};

// `idle` stopped clips with a button each, and then `playing` looping clips above them, all
// on the tree.
void build(platform::Stage& stage, int idle, int playing) {
    for (int i = 0; i < idle; ++i) {
        auto c = platform::make_started<Looping>(10);
        c->stop();
        c->add_child(std::make_shared<platform::Button>("b"));
        stage.add_child(c);
    }
    for (int i = 0; i < playing; ++i) stage.add_child(platform::make_started<Looping>(100));
}

void TickFollowsPlayingClips(benchmark::State& state) {
    platform::Stage stage;
    build(stage, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) stage.tick();
}
BENCHMARK(TickFollowsPlayingClips)
    ->ArgNames({"stopped", "playing"})
    ->Args({0, 1})
    ->Args({2000, 1})
    ->Args({0, 4})
    ->Args({2000, 4})
    ->Args({2000, 40});

void ClickAlongADeepPath(benchmark::State& state) {
    platform::Stage stage;
    platform::DisplayObject* at = &stage;
    for (int depth = 0; depth < 12; ++depth) {
        auto c = platform::make_started<Looping>(10);
        c->stop();
        c->arm("count", [] {});
        at->add_child(c);
        at = c.get();
    }
    auto button = std::make_shared<platform::Button>("b");
    button->arm("count", [] {});
    at->add_child(button);
    for (auto _ : state) stage.click(*button);
}
BENCHMARK(ClickAlongADeepPath);

}  // namespace
