// What a learner hears of an assignment, from a run of the whole course rendered through the
// SoundFont, each kind of sound rendered alone so that it can be measured on its own: every
// target's cue on the backing's grid, a hit clearly over the backing, a miss never louder than
// a hit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assignments/assignment_root.hpp"
#include "platform/clip.hpp"
#include "sound/recorded_run.hpp"

namespace {

using namespace sound_test;

struct AssignmentHeard : RecordedRun {
    std::string root;

    // Opens assignment slot `slot` on the lessons page and starts its run.
    void start_assignment(int slot) {
        click("btn_funk");
        const std::string name = "CLIPTAR" + std::to_string(slot) + "_" + std::to_string(slot + 104);
        click(name + "/btn_funk_jalar");
        root = name + "/loader/root";
        ASSERT_TRUE(at(root)) << root;
        click(root + "/button_30");
    }
    int frame() { return static_cast<platform::Clip*>(at(root))->current_frame(); }
    void play_to(int target_frame) {
        for (int guard = 0; frame() < target_frame && guard < 2000; ++guard) ticks(1);
    }
    // The sample at which the run's clock stands now.
    std::uint64_t now() const {
        return static_cast<std::uint64_t>(course->stage().ticks()) * samples_per_second / 24;
    }

    // The sounds of the run that `keep` takes, rendered alone, `seconds` from `from`.
    std::vector<float> rendered(const std::function<bool(const platform::Sound&)>& keep, std::uint64_t from,
                                double seconds) const {
        std::vector<app::NoteEvent> notes;
        const auto& played = recording->played();
        for (std::size_t i = 0; i < played.size(); ++i) {
            app::NoteEvent note = recording->notes()[i];
            if (!keep(played[i].sound) || note.start_sample < from) continue;
            note.start_sample -= from;
            notes.push_back(note);
        }
        auto synthesizer = loaded_soundfont_synthesizer();
        const auto out = app::render_offline(*synthesizer, notes, {}, seconds);
        return left(out, 0, out.size() / 2);
    }
};

bool is_cue(const platform::Sound& s) { return s.name.rfind("aviso ", 0) == 0; }
bool is_hit(const platform::Sound& s) { return s.instrument == platform::Instrument::piano; }
bool is_miss(const platform::Sound& s) { return s.name == "fallo"; }
bool is_backing(const platform::Sound& s) { return !is_cue(s) && !is_hit(s) && !is_miss(s); }

// Latin assignment 4 arms six of its ten targets a frame after the beat its backing plays:
// each cue is heard within 5 ms of a point of the backing's grid (its bell on every beat, and
// the eighths half-way between).
TEST_F(AssignmentHeard, TheCuesOfLatinAssignmentFourFallOnTheBackingsGrid) {
    start_assignment(49);
    play_to(485);
    const std::uint64_t end = now();
    const double seconds = static_cast<double>(end) / samples_per_second + 1;
    const auto cues = rendered(is_cue, 0, seconds);
    const auto bell = rendered([](const platform::Sound& s) { return s.name == "cencerro"; }, 0, seconds);

    // The bell's strokes as heard, each found after the one before it.
    std::vector<double> beats;
    for (const auto& p : recording->played())
        if (p.sound.name == "cencerro") {
            const double expected = static_cast<double>(recording->notes()[&p - recording->played().data()].start_sample);
            const std::size_t onset = onset_after(bell, static_cast<std::size_t>(std::max(0.0, expected - at_seconds(0.06))));
            ASSERT_LT(onset, bell.size());
            beats.push_back(static_cast<double>(onset));
        }
    ASSERT_GT(beats.size(), 30u);
    std::vector<double> grid;
    for (std::size_t i = 0; i + 1 < beats.size(); ++i) {
        grid.push_back(beats[i]);
        grid.push_back((beats[i] + beats[i + 1]) / 2);
    }

    const std::vector<int> arming = {100, 131, 167, 239, 268, 316, 347, 383, 412, 455};
    ASSERT_EQ(std::count_if(recording->played().begin(), recording->played().end(),
                            [](const auto& p) { return is_cue(p.sound); }),
              static_cast<long>(arming.size()));
    // The run's frame 1 is the assignment's start frame, 25.
    for (int frame : arming) {
        const double armed = (frame - 25 + 1) * samples_per_second / 24.0;
        // A grid point lies at most a quarter of a beat (125 ms) from the arming frame.
        const std::size_t onset = onset_after(cues, static_cast<std::size_t>(armed - at_seconds(0.15)));
        ASSERT_LT(onset, cues.size()) << "no cue for the target armed at " << frame;
        double nearest = 1e9;
        for (double point : grid) nearest = std::min(nearest, std::abs(static_cast<double>(onset) - point));
        EXPECT_LT(nearest / samples_per_second, 0.005) << "the cue of the target armed at " << frame;
    }
}

// In one assignment of each style, a hit on a target in the middle of the run and on the last
// (its chord) stands at least 3 dB over the backing over its first 400 ms, and a miss is no
// louder than that middle hit.
struct AssignmentLevels : AssignmentHeard, ::testing::WithParamInterface<int> {};

TEST_P(AssignmentLevels, AHitIsHeardOverTheBackingAndAMissIsNoLouder) {
    start_assignment(GetParam());
    const auto* assignment = dynamic_cast<const assignments::AssignmentRoot*>(at(root));
    ASSERT_TRUE(assignment);
    const auto& targets = assignment->description().targets;
    const auto& middle = targets[targets.size() / 2];
    play_to(middle.arming_frame + 2);
    const std::uint64_t hit_at = now();
    click(root + "/" + middle.name);
    play_to(middle.arming_frame + 20);
    const std::uint64_t miss_at = now();
    click(root + "/mc_fallo");
    play_to(targets.back().arming_frame + 2);
    const std::uint64_t chord_at = now();
    click(root + "/" + targets.back().name);
    ticks(24);

    // The level over 400 ms from `at`, of the sounds `keep` takes alone, with the two seconds
    // before it rendered too (what still rings from them).
    const auto level = [&](const std::function<bool(const platform::Sound&)>& keep, std::uint64_t at) {
        const std::uint64_t from = at > at_seconds(2) ? at - at_seconds(2) : 0;
        const auto heard = rendered(keep, from, 2.5);
        const std::size_t start = at - from;
        return decibels(rms(std::vector<float>(heard.begin() + start, heard.begin() + start + at_seconds(0.4))));
    };
    const double hit = level(is_hit, hit_at), backing_under_hit = level(is_backing, hit_at);
    const double chord = level(is_hit, chord_at), backing_under_chord = level(is_backing, chord_at);
    const double miss = level(is_miss, miss_at);
    EXPECT_GE(hit - backing_under_hit, 3.0) << "hit " << hit << " dB, backing " << backing_under_hit << " dB";
    EXPECT_GE(chord - backing_under_chord, 3.0) << "last hit " << chord << " dB, backing " << backing_under_chord << " dB";
    EXPECT_LE(miss, hit) << "miss " << miss << " dB, hit " << hit << " dB";
}

// The first assignment of each style.
INSTANTIATE_TEST_SUITE_P(EachStyle, AssignmentLevels, ::testing::Values(1, 16, 31, 46, 61, 66));

}  // namespace
