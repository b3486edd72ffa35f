#pragma once
// Uniform random numbers in [0, 1).

#include <cstdint>
#include <deque>
#include <random>

namespace platform {

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// From a seedable generator: the same seed gives the same draws on every machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : engine_(seed) {}
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// Answers the values it was given, in order, then 0; for tests of exact draws.
class ScriptedRandom : public Random {
public:
    void push(double value) { values_.push_back(value); }
    double next() override {
        if (values_.empty()) return 0.0;
        double v = values_.front();
        values_.pop_front();
        return v;
    }

private:
    std::deque<double> values_;
};

}  // namespace platform
