/*
 * Pins down how a random number r becomes a note frame out of n: r * n is rounded, with halves
 * going up, and held between 2 and n. One suite checks that rule to the nearest double at its
 * steps, another draws many numbers and compares the counts with the expected chances, and two
 * single tests check what a draw does to the parent clip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "notes/drill_layout.hpp"
#include "notes/next_note_draw.hpp"
#include "platform/clip.hpp"
#include "platform/random.hpp"

namespace {

using notes::next_note_frame;

// The smallest r with r * n >= x, and the largest with r * n < x.
double first_r_reaching(double x, int n) {
    // The quotient is rounded, so r * n may miss x by a hair on either side; the loops move one
    // double at a time until r is the first that reaches x.
    double r = x / n;
    while (r * n < x) r = std::nextafter(r, 1.0);
    while (std::nextafter(r, 0.0) * n >= x) r = std::nextafter(r, 0.0);
    return r;
}
double last_r_below(double x, int n) { return std::nextafter(first_r_reaching(x, n), 0.0); }

class DrawBoundaries : public ::testing::TestWithParam<int> {};

TEST_P(DrawBoundaries, FramesAtTheEdgesOfEachStep) {
    const int n = GetParam();
    EXPECT_EQ(next_note_frame(0.0, n), 2);
    // With n = 13 the step at x = 2.5 lies near r = 0.1923: the double just below it gives frame
    // 2, and that double itself gives 3.
    EXPECT_EQ(next_note_frame(last_r_below(2.5, n), n), 2);
    EXPECT_EQ(next_note_frame(first_r_reaching(2.5, n), n), 3);
    EXPECT_EQ(next_note_frame(last_r_below(n - 0.5, n), n), n - 1);
    EXPECT_EQ(next_note_frame(first_r_reaching(n - 0.5, n), n), n);
    EXPECT_EQ(next_note_frame(std::nextafter(1.0, 0.0), n), n);
    EXPECT_EQ(next_note_frame(0.5 / n, n), 2);  // k = 1 still gives frame 2
}

TEST_P(DrawBoundaries, NoDrawLeavesTheNoteFrames) {
    const int n = GetParam();
    platform::SeededRandom random(7);
    for (int i = 0; i < 20000; ++i) {
        const int frame = next_note_frame(random.next(), n);
        ASSERT_GE(frame, 2);
        ASSERT_LE(frame, n);
    }
    // A random source that strays out of [0, 1) still lands on a note frame.
    EXPECT_EQ(next_note_frame(1.0, n), n);
    EXPECT_EQ(next_note_frame(3.0, n), n);
    EXPECT_EQ(next_note_frame(-0.5, n), 2);
    EXPECT_EQ(next_note_frame(std::nan(""), n), n);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DrawBoundaries, ::testing::Values(13, 25, 50));

struct Expected {
    notes::Layout layout;
    // In the one-set layout frame 2 takes x from 0 up to 2.5, so 2.5 / 13 = 5 / 26; a middle frame
    // takes a width of 1 and the last only 0.5.
    double frame_2, middle_frame, last_frame;  // by frame
    // Sums over the frames that show the note. In the four-set layout E4 has frames 2, 14, 26 and
    // 38: 1/20 + 3/50 = 11/100. D sharp has four middle frames and the last: 4/50 + 1/100 = 9/100.
    double e4, other_note, ds5;                // by note
};

class DrawFrequencies : public ::testing::TestWithParam<Expected> {};

TEST_P(DrawFrequencies, ApproachTheTablesByFrameAndByNote) {
    const auto want = GetParam();
    const int n = notes::last_note_frame(want.layout);
    constexpr int draws = 400000;
    platform::SeededRandom random(20270101);
    std::map<int, int> by_frame;
    std::vector<int> by_note(12, 0);
    std::map<int, int> note_of;
    for (const auto& nf : notes::note_frames(want.layout)) note_of[nf.frame] = nf.note;
    for (int i = 0; i < draws; ++i) {
        const int frame = next_note_frame(random.next(), n);
        ++by_frame[frame];
        ++by_note[static_cast<std::size_t>(note_of.at(frame))];
    }
    // Five standard deviations of a count with chance p.
    auto near = [](int count, double p) {
        // For p = 1/26 the mean is about 15385 and sigma about 122, so a count within about 608 of
        // the mean passes.
        const double sigma = std::sqrt(draws * p * (1 - p));
        return std::abs(count - draws * p) < 5 * sigma;
    };
    EXPECT_TRUE(near(by_frame[2], want.frame_2)) << by_frame[2];
    for (int f = 3; f < n; ++f) EXPECT_TRUE(near(by_frame[f], want.middle_frame)) << "frame " << f << ": " << by_frame[f];
    EXPECT_TRUE(near(by_frame[n], want.last_frame)) << by_frame[n];
    EXPECT_TRUE(near(by_note[0], want.e4)) << by_note[0];
    for (int note = 1; note <= 10; ++note) EXPECT_TRUE(near(by_note[note], want.other_note)) << "note " << note;
    EXPECT_TRUE(near(by_note[11], want.ds5)) << by_note[11];
    // The lookups above gave each frame from 2 to n an entry, so a larger size would mean a frame
    // outside that range.
    EXPECT_EQ(by_frame.size(), static_cast<std::size_t>(n - 1));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DrawFrequencies,
                         ::testing::Values(Expected{notes::Layout::one_set, 5.0 / 26, 1.0 / 13, 1.0 / 26, 5.0 / 26,
                                                    1.0 / 13, 1.0 / 26},
                                           Expected{notes::Layout::two_set, 1.0 / 10, 1.0 / 25, 1.0 / 50, 7.0 / 50,
                                                    2.0 / 25, 3.0 / 50},
                                           Expected{notes::Layout::four_set, 1.0 / 20, 1.0 / 50, 1.0 / 100,
                                                    11.0 / 100, 2.0 / 25, 9.0 / 100}));

TEST(NextNoteDraw, WithoutAParentDoesNothingAndTakesNoNumber) {
    auto drawer = platform::make_started<platform::Clip>("A4copy12_614", 10);
    platform::ScriptedRandom random;
    random.push(0.9);
    notes::draw_next_note(*drawer, random, 13);
    // 0.9 is still first in the queue, so the draw took nothing.
    EXPECT_EQ(random.next(), 0.9);
}

TEST(NextNoteDraw, SendsTheParentToTheDrawnFrame) {
    auto drill = platform::make_started<platform::Clip>("drill", 60);
    auto drawer = std::make_shared<platform::Clip>("A4biscopy_549", 10);
    drill->add_child(drawer);
    platform::ScriptedRandom random;
    random.push(0.999);
    notes::draw_next_note(*drawer, random, 50);
    // 0.999 * 50 = 49.95 rounds to 50.
    EXPECT_EQ(drill->current_frame(), 50);
    EXPECT_FALSE(drill->playing());
}

}  // namespace
