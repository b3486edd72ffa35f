// What an assignment sounds, from its description: the backing of its style at the beat of
// its targets, the cues on that beat, a phrase of hits and the low drum of a miss.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assignment_run.hpp"
#include "assignments/assignment_sounds.hpp"
#include "course/note_sounds.hpp"

namespace {

using assignments::AssignmentSounds;
using platform::Instrument;

// A sound of the backing at its time in frames.
struct Heard {
    double frame = 0;
    platform::Sound sound;
};

std::vector<Heard> backing_of_run(const AssignmentSounds& sounds, int first, int last) {
    std::vector<Heard> heard;
    for (int f = first; f <= last; ++f)
        for (const platform::Sound& s : sounds.backing_of_frame(f))
            heard.push_back({f + s.offset_seconds * platform::frames_per_second, s});
    return heard;
}

std::set<std::string> drum_names(const std::vector<Heard>& heard) {
    std::set<std::string> names;
    for (const Heard& h : heard)
        if (h.sound.instrument == Instrument::percussion) names.insert(h.sound.name);
    return names;
}

std::vector<int> bass_keys(const std::vector<Heard>& heard, double from, double to) {
    std::vector<int> keys;
    for (const Heard& h : heard)
        if (h.sound.instrument == Instrument::bass && h.frame >= from && h.frame < to) keys.push_back(h.sound.key);
    return keys;
}

TEST(AssignmentSounds, EachStylePlaysItsOwnKitAndABass) {
    struct Row {
        const char* path;
        std::set<std::string> drums;
    };
    const Row rows[] = {
        {"tareas/tarrock3", {"charles", "bombo", "caja"}},
        {"tareas/tarblues1", {"charles", "bombo", "caja"}},
        {"tareas/tarfunk2", {"charles", "charles abierto", "bombo", "caja"}},
        {"tareas/tarlatin2", {"cencerro", "conga aguda", "conga grave", "bombo"}},
        {"tareas/tarjazz2", {"ride", "charles de pie", "bombo", "caja"}},
        {"tareas/tarfusion2", {"charles", "bombo", "caja"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        assignments_test::AssignmentRun run(row.path);
        const auto& d = run.description();
        const auto heard = backing_of_run(run.root->sounds(), d.start_frame, d.end_frame - 1);
        EXPECT_EQ(drum_names(heard), row.drums);
        EXPECT_FALSE(bass_keys(heard, d.start_frame, d.end_frame).empty());
        for (const Heard& h : heard) {
            EXPECT_GE(h.frame, d.start_frame);
            EXPECT_LT(h.frame, d.end_frame);
            EXPECT_NE(h.sound.instrument, Instrument::piano) << h.sound.name;  // the piano is the hits'
            EXPECT_NE(h.sound.key, course::drum::claves) << "the cue's own sound";
        }
    }
}

// The bar the run starts in keeps time on the cymbals alone; the bars after it play the kit
// and the bass, laid so that the first target is in the first beat of a bar.
TEST(AssignmentSounds, TheFirstBarKeepsTimeAloneAndTheBarsHoldTheFirstTarget) {
    assignments_test::AssignmentRun run("tareas/tarrock1");  // a target a bar at 120 from frame 95
    const AssignmentSounds& sounds = run.root->sounds();
    EXPECT_DOUBLE_EQ(sounds.grid().first_downbeat, 95);
    const auto heard = backing_of_run(sounds, 1, 484);
    ASSERT_FALSE(heard.empty());
    // Bars of 48 frames: 47 to 95 is the bar of frame 25, 95 on the first full bar.
    for (const Heard& h : heard)
        if (h.frame < 47) {
            EXPECT_EQ(h.sound.name, "charles") << h.frame;
        }
    EXPECT_DOUBLE_EQ(heard.front().frame, 29);  // the first eighth of the grid from frame 25 on
    // The loop of chords, a bar each: A, A, D, E and round again.
    const std::vector<int> roots = {45, 45, 50, 52, 45};
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const double from = 47 + 48.0 * static_cast<double>(bar);
        const auto keys = bass_keys(heard, from, from + 48);
        ASSERT_EQ(keys.size(), 8u) << "bar " << bar;
        EXPECT_TRUE(std::all_of(keys.begin(), keys.end(), [&](int k) { return k == roots[bar]; })) << "bar " << bar;
    }
}

// The cymbals keep an even pulse: eighths of straight beats, and the shuffle (the beat and
// its last triplet) where a swung style's targets lie on triplets.
TEST(AssignmentSounds, TheTimeKeepingIsEven) {
    struct Row {
        const char* path;
        const char* cymbal;
        std::vector<double> gaps;  // between hits, in frames, repeating
    };
    const Row rows[] = {
        {"tareas/tarrock1", "charles", {6}},         // eighths at 120
        {"tareas/tarrock6", "charles", {8}},         // eighths at 90
        {"tareas/tarblues1", "charles", {12, 6}},    // the shuffle at 80
        {"tareas/tarblues10", "charles", {6}},       // straight: its targets lie on sixteenths
        {"tareas/tarfunk9", "charles", {4}},         // sixteenths at 90 (the open hat among them)
        {"tareas/tarlatin1", "cencerro", {12}},      // the bell on the beat
        {"tareas/tarjazz1", "ride", {18, 12, 6, 18, 12, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        assignments_test::AssignmentRun run(row.path);
        const auto& d = run.description();
        std::vector<double> times;
        for (const Heard& h : backing_of_run(run.root->sounds(), d.start_frame, d.end_frame - 1))
            if (h.sound.name == row.cymbal || (std::string(row.cymbal) == "charles" && h.sound.name == "charles abierto"))
                times.push_back(h.frame);
        ASSERT_GT(times.size(), 20u);
        // Start the pattern on a downbeat of the grid.
        const double downbeat = run.root->sounds().grid().first_downbeat;
        const double bar = 4.0 * run.root->sounds().grid().frames_per_beat;
        std::size_t first = 0;
        const auto off_downbeat = [&](double t) {
            const double r = std::fmod(t - downbeat + 100 * bar, bar);
            return std::min(r, bar - r);
        };
        while (off_downbeat(times[first]) > 1e-6) ++first;
        for (std::size_t i = first + 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[i - 1], row.gaps[(i - first - 1) % row.gaps.size()], 1e-6) << "hit " << i;
    }
}

// A cue sounds on the grid point nearest its arming frame, also where that lies in the frame
// before it (tarlatin4 and tarjazz3 arm most of their targets a frame after the beat), and
// never before the run's start frame; each target's cue once.
TEST(AssignmentSounds, CuesFallOnTheGridPointNearestTheirArming) {
    for (const char* path : {"tareas/tarrock1", "tareas/tarlatin1", "tareas/tarfunk2", "tareas/tarjazz5",
                             "tareas/tarlatin4", "tareas/tarjazz3"}) {
        SCOPED_TRACE(path);
        assignments_test::AssignmentRun run(path);
        const AssignmentSounds& sounds = run.root->sounds();
        const auto& d = run.description();
        std::map<std::string, double> heard;
        for (int f = d.start_frame; f < d.end_frame; ++f)
            for (const platform::Sound& cue : sounds.cues_of_frame(f)) {
                EXPECT_EQ(cue.key, course::drum::claves);
                EXPECT_TRUE(heard.emplace(cue.name, f + cue.offset_seconds * platform::frames_per_second).second)
                    << cue.name << " twice";
            }
        ASSERT_EQ(heard.size(), d.targets.size());
        for (const auto& target : d.targets) {
            const double point = sounds.grid().nearest_point(target.arming_frame);
            EXPECT_NEAR(heard["aviso " + target.name], std::max(point, static_cast<double>(d.start_frame)), 1e-9)
                << target.name;
            EXPECT_LE(std::abs(point - target.arming_frame), sounds.grid().step() / 2.0) << target.name;
        }
    }
}

// Hit one by one in arming order, the targets play a phrase on the piano that ends on the
// style's chord; a miss is a short low drum.
TEST(AssignmentSounds, HitsPlayAPhraseThatEndsOnAChord) {
    for (const char* path : {"tareas/tarblues1", "tareas/tarrock1", "tareas/tarfusion1", "tareas/tarjazz3"}) {
        SCOPED_TRACE(path);
        assignments_test::AssignmentRun run(path);
        const AssignmentSounds& sounds = run.root->sounds();
        const std::size_t count = run.description().targets.size();
        std::vector<int> melody;
        for (std::size_t order = 0; order + 1 < count; ++order) {
            const auto notes = sounds.hit(order);
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].instrument, Instrument::piano);
            EXPECT_EQ(notes[0].name, course::pitch_name(notes[0].key));
            EXPECT_LE(notes[0].seconds, 0.5);
            melody.push_back(notes[0].key);
        }
        // A melody: it moves among several notes, by steps no wider than a fifth.
        EXPECT_GE(std::set<int>(melody.begin(), melody.end()).size(), 4u);
        for (std::size_t i = 1; i < melody.size(); ++i) EXPECT_LE(std::abs(melody[i] - melody[i - 1]), 7);
        const auto chord = sounds.hit(count - 1);
        EXPECT_GE(chord.size(), 3u);
        for (const auto& note : chord) EXPECT_EQ(note.instrument, Instrument::piano);
    }
    const platform::Sound miss = AssignmentSounds::miss();
    EXPECT_EQ(miss.instrument, Instrument::percussion);
    EXPECT_EQ(miss.name, "fallo");
    const std::set<int> low_toms = {41, 43, 45};  // General MIDI's floor and low toms
    EXPECT_TRUE(low_toms.count(miss.key)) << miss.key;
    EXPECT_LE(miss.seconds, 0.3);
}

}  // namespace
