// What both engines do alike: pitch, releases, the gain stage.
#include <gtest/gtest.h>

#include <cmath>

#include "app/offline_render.hpp"
#include "sound/engines.hpp"
#include "sound/signal_measures.hpp"

namespace {

using namespace sound_test;
using app::Instrument;
using app::NoteEvent;
using app::ReleasePoint;

struct EveryEngine : ::testing::TestWithParam<std::string> {
    std::unique_ptr<app::Synthesizer> synth = engine(GetParam());
};

std::string engine_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

const platform::SoundOwner owner_a = 1, owner_b = 2;  // two owners of notes

NoteEvent piano(int key, double seconds, std::uint64_t start = 0, platform::SoundOwner owner = 0) {
    return {Instrument::piano, key, 127, seconds, start, owner};
}

}  // namespace

// E4 sounds at 329.6 Hz with the overtones of a struck string at 2f and 3f.
TEST_P(EveryEngine, PianoE4HasItsFundamentalAndOvertones) {
    const auto out = app::render_offline(*synth, {piano(64, 1.5)}, {}, 1.2);
    const auto window = left(out, at_seconds(0.1), at_seconds(1.1));
    const double f = key_hz(64);
    EXPECT_NEAR(f, 329.63, 0.01);
    EXPECT_NEAR(strongest_near(window, f), f, f * 0.006);  // within 10 cents
    EXPECT_GT(prominence(window, f), 100);
    EXPECT_LT(power_at(window, f / 2), 0.01 * power_at(window, f));  // not an octave lower
    for (int h : {2, 3}) {
        EXPECT_GT(power_at(window, h * f), 1e-3 * power_at(window, f)) << "no overtone at " << h << "f";
        EXPECT_GT(prominence(window, h * f), 100) << "no overtone at " << h << "f";
    }
}

// One owner's release fades only its own notes, and within the release time; the other
// owner's note sounds as it would have without it.
TEST_P(EveryEngine, ReleaseOfOneOwnerSilencesOnlyItsNotes) {
    const std::vector<NoteEvent> notes{piano(64, 3, 0, owner_a), piano(57, 3, 0, owner_b)};
    const auto released = app::render_offline(*synth, notes, {{at_seconds(0.5), owner_a}}, 1.3);
    const auto reference = app::render_offline(*engine(GetParam()), notes, {}, 1.3);

    const auto after = left(released, at_seconds(1.0), at_seconds(1.3));
    const auto unreleased = left(reference, at_seconds(1.0), at_seconds(1.3));
    EXPECT_LT(power_at(after, key_hz(64)), 1e-3 * power_at(unreleased, key_hz(64)));
    EXPECT_NEAR(power_at(after, key_hz(57)), power_at(unreleased, key_hz(57)),
                0.2 * power_at(unreleased, key_hz(57)));
}

// Another owner's note on the same key, struck later, keeps sounding when the first owner
// is released.
TEST_P(EveryEngine, ReleaseOfOneOwnerSparesTheSameKeyOfAnother) {
    const auto b_later = piano(64, 3, at_seconds(0.2), owner_b);
    const auto released = app::render_offline(*synth, {piano(64, 3, 0, owner_a), b_later},
                                              {{at_seconds(0.5), owner_a}}, 1.3);
    const auto only_b = app::render_offline(*engine(GetParam()), {b_later}, {}, 1.3);
    const auto after = left(released, at_seconds(1.0), at_seconds(1.3));
    const auto reference = left(only_b, at_seconds(1.0), at_seconds(1.3));
    EXPECT_NEAR(power_at(after, key_hz(64)), power_at(reference, key_hz(64)), 0.2 * power_at(reference, key_hz(64)));
}

// Releasing everything fades every note to silence, smoothly: no step at the release
// larger than twice the largest step of the notes just before it.
TEST_P(EveryEngine, ReleaseAllFadesEverythingWithoutAClick) {
    const std::vector<NoteEvent> notes{piano(64, 3, 0, owner_a), piano(57, 3, 0, owner_b),
                                       {Instrument::bass, 40, 127, 3, 0, owner_b}};
    const std::size_t release = at_seconds(0.5) + 17;
    const auto out = app::render_offline(*synth, notes, {{release, std::nullopt}}, 1.3);
    for (std::size_t channel : {0u, 1u}) {
        std::vector<float> one;
        for (std::size_t i = channel; i < out.size(); i += 2) one.push_back(out[i]);
        const float before = largest_step(one, release - at_seconds(0.02), release);
        ASSERT_GT(before, 1e-4f) << "nothing sounded before the release";
        EXPECT_LE(largest_step(one, release, release + at_seconds(0.02)), 2 * before) << "a click at the release";
        EXPECT_LT(peak(one, at_seconds(1.0)), 1e-3f) << "still sounding half a second after the release";
    }
}

// Notes of an owner that have not started when it is released never sound.
TEST_P(EveryEngine, ReleaseDropsTheOwnersNotesStillToStart) {
    synth->schedule(piano(64, 1, at_seconds(0.3), owner_a));
    synth->schedule(piano(57, 1, at_seconds(0.3), owner_b));
    std::vector<float> out(2 * at_seconds(1.0));
    synth->render(out.data(), static_cast<int>(at_seconds(0.2)));
    synth->release_owned_by(owner_a);
    synth->render(out.data() + 2 * at_seconds(0.2), static_cast<int>(at_seconds(0.8)));
    EXPECT_EQ(synth->clock(), at_seconds(1.0));
    const auto window = left(out, at_seconds(0.35), at_seconds(0.95));
    EXPECT_LT(power_at(window, key_hz(64)), 1e-4 * power_at(window, key_hz(57)));
    EXPECT_GT(prominence(window, key_hz(57)), 100);

    synth->schedule(piano(64, 1, at_seconds(1.1), owner_a));
    synth->release_all();
    synth->render(out.data(), static_cast<int>(at_seconds(1.0)));
    EXPECT_LT(peak(left(out, at_seconds(0.8), at_seconds(1.0))), 1e-4f);
}

// Thirty loud notes at once are turned down to stay within full scale, never clipped.
TEST_P(EveryEngine, ThirtyLoudNotesNeverExceedFullScale) {
    struct Case {
        const char* what;
        std::vector<NoteEvent> notes;
    };
    std::vector<Case> cases{{"thirty piano keys", {}}, {"piano, bass and drums", {}}};
    for (int i = 0; i < 30; ++i) {
        cases[0].notes.push_back(piano(36 + i, 1.5));
        const auto instrument = i < 10 ? Instrument::piano : i < 20 ? Instrument::bass : Instrument::percussion;
        const int key = instrument == Instrument::percussion ? 35 + (i - 20) : 40 + i;
        cases[1].notes.push_back({instrument, key, 127, 1.5, 0, 0});
    }
    for (const auto& c : cases) {
        auto fresh = engine(GetParam());
        const auto out = app::render_offline(*fresh, c.notes, {}, 2.0);
        EXPECT_LE(peak(out), 1.0f) << c.what;
        EXPECT_GT(peak(out), 0.9f) << c.what << ": the notes should reach the ceiling together";
    }
}

// The engine says it is silent only once nothing waits or sounds: not while a note waits for
// its start, nor while its release dies away; from then on it renders nothing but silence,
// so an audio thread that sleeps then cuts nothing short.
TEST_P(EveryEngine, SilentOnlyOnceTheLastReleaseHasDiedAway) {
    synth->schedule(piano(60, 0.2, at_seconds(0.1)));
    constexpr int buffer = 256;
    std::vector<float> out(2 * buffer);
    long silent_from = -1, last_heard = -1;
    float loudest_once_silent = 0;
    for (long b = 0; b * buffer < static_cast<long>(at_seconds(8.0)); ++b) {
        synth->render(out.data(), buffer);
        float loudest = 0;
        for (float v : out) loudest = std::max(loudest, std::abs(v));
        if (loudest > 0) last_heard = b;
        if (silent_from >= 0) loudest_once_silent = std::max(loudest_once_silent, loudest);
        else if (synth->silent()) silent_from = b;
    }
    ASSERT_GE(silent_from, 0) << "the note died away within eight seconds";
    EXPECT_GT(static_cast<double>(silent_from * buffer), static_cast<double>(at_seconds(0.3)))
        << "not silent before the note has started and been released";
    EXPECT_GE(silent_from, last_heard) << "silent only after the last sample that sounds";
    EXPECT_EQ(loudest_once_silent, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Engines, EveryEngine, ::testing::Values("soundfont", "sine"), engine_name);
