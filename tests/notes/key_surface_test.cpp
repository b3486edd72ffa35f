#include <gtest/gtest.h>

#include <string>

#include "keyboard_points.hpp"
#include "notes/key_surface.hpp"

namespace {

bool on_surface(const notes::KeySurface& s, double x, double y) {
    return s.foot.contains(x, y) || s.neck.contains(x, y);
}

struct Keyboard {
    const char* what;
    int lowest, highest;
    platform::Box area;
};
void PrintTo(const Keyboard& k, std::ostream* os) { *os << k.what; }

class KeySurfaces : public ::testing::TestWithParam<Keyboard> {};

// Each point the learner sees on a key lies on that key's surface and on no other, so a
// press lands on the key it was meant for, black keys over the white ones included.
TEST_P(KeySurfaces, EveryPointOfAKeyIsOnItsSurfaceAndNoOther) {
    const auto& k = GetParam();
    const course::KeyboardLayout layout(k.lowest, k.highest, k.area);
    const auto points = notes_test::points_on_keys(layout, 3);
    ASSERT_GT(points.size(), 1000u);
    for (const auto& p : points)
        for (int key = layout.lowest(); key <= layout.highest(); ++key)
            ASSERT_EQ(on_surface(notes::surface_of(layout, key), p.x, p.y), key == p.key)
                << k.what << ": key " << key << " at " << p.x << "," << p.y << " (drawn: " << p.key << ")";
}

// The surface holds nothing the learner does not see of the key: no point off the keyboard's
// keys lies on any surface.
TEST_P(KeySurfaces, NoSurfaceReachesPastItsKey) {
    const auto& k = GetParam();
    const course::KeyboardLayout layout(k.lowest, k.highest, k.area);
    for (int key = layout.lowest(); key <= layout.highest(); ++key) {
        const auto s = notes::surface_of(layout, key);
        const auto box = layout.key_box(key);
        for (const auto& part : {s.foot, s.neck}) {
            if (part.w == 0) continue;
            EXPECT_GE(part.x, box.x) << key;
            EXPECT_GE(part.y, box.y) << key;
            EXPECT_LE(part.x + part.w, box.x + box.w) << key;
            EXPECT_LE(part.y + part.h, box.y + box.h) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboards, KeySurfaces,
                         ::testing::Values(Keyboard{"drill, E4 to E5", 64, 76, {240, 336, 800, 290}},
                                           Keyboard{"one octave from C", 48, 59, {0, 0, 560, 165}},
                                           Keyboard{"an octave and its C", 60, 72, {10, 20, 640, 165}}),
                         [](const auto& info) { return std::to_string(info.param.lowest); });

TEST(KeySurface, AWhiteKeyHasANeckOnlyWhereABlackKeyStandsBesideIt) {
    const course::KeyboardLayout layout(64, 76, {0, 0, 800, 300});
    struct Case {
        int key;
        bool neck;
    };
    // E4 (nothing beside it on this keyboard), F4 (F#4 on its right), G4 (between two), B4
    // (A#4 on its left), C5 (C#5 on its right), E5 (D#5 on its left).
    for (const auto& c : {Case{64, false}, Case{65, true}, Case{67, true}, Case{71, true}, Case{72, true},
                          Case{76, true}}) {
        const auto s = notes::surface_of(layout, c.key);
        EXPECT_EQ(s.neck.w > 0, c.neck) << c.key;
        if (!c.neck) {
            EXPECT_EQ(s.foot.h, layout.key_box(c.key).h) << c.key << ": shown whole";
        }
    }
    EXPECT_EQ(notes::surface_of(layout, 66).foot.h, layout.key_box(66).h) << "a black key is shown whole";
}

}  // namespace
