// Display objects are told apart by their serial numbers, which no two objects of a run
// share, also where an address would (an object made where a freed one lay).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "platform/button.hpp"
#include "platform/clip.hpp"
#include "platform/picture.hpp"
#include "platform/text_field.hpp"

namespace {

std::shared_ptr<platform::DisplayObject> made(int kind) {
    switch (kind % 4) {
        case 0: return std::make_shared<platform::Clip>("c", 2);
        case 1: return std::make_shared<platform::Button>("b");
        case 2: return std::make_shared<platform::Picture>("p");
        default: return std::make_shared<platform::TextField>("t");
    }
}

}  // namespace

TEST(SerialNumber, EveryObjectMadeHasOneOfItsOwnEvenWhereAFreedOneLay) {
    std::set<std::uint64_t> serials;
    for (int i = 0; i < 200; ++i) {
        const auto object = made(i);  // freed at the end of each round
        EXPECT_NE(object->serial(), 0u) << "0 names no object";
        EXPECT_TRUE(serials.insert(object->serial()).second) << "object " << i << " repeats a serial";
    }
    // Objects alive side by side, too.
    const auto a = made(0), b = made(0);
    EXPECT_NE(a->serial(), b->serial());
}
