#pragma once
// The whole course on the simulated services with the window's recording of its sounds on
// its own clock (frame n at n/24 s), written through the SoundFont to a WAV file as the run
// goes, for the tests that render what a learner hears. The recording also keeps every note
// as the synthesizer was asked to play it, so a test can render a kind of sound alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/course_recording.hpp"
#include "app/course_services.hpp"
#include "app/wav_file.hpp"
#include "platform/object_path.hpp"
#include "sound/engines.hpp"
#include "sound/signal_measures.hpp"
#include "support/recorded_course.hpp"

namespace sound_test {

// The course's recording, with a list of the notes it was asked to play.
class NoteLoggingRecording : public app::CourseRecording {
public:
    using app::CourseRecording::CourseRecording;
    void play(const platform::Sound& sound, platform::SoundOwner owner) override {
        app::CourseRecording::play(sound, owner);
        notes_.push_back(*last_note());
    }
    // The notes in the order played, one for each of `played()`.
    const std::vector<app::NoteEvent>& notes() const noexcept { return notes_; }

private:
    std::vector<app::NoteEvent> notes_;
};

struct RecordedRun : ::testing::Test {
    NoteLoggingRecording* recording = nullptr;
    std::unique_ptr<app::CourseServices> course;
    const std::filesystem::path wav = std::filesystem::temp_directory_path() / ("course_sounds_" + test_name() + ".wav");

    // The running test's name, fit for a file name (a parameterised test's holds a '/').
    static std::string test_name() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    void SetUp() override {
        app::ServiceParts parts = test_support::recorded_parts(1).parts;
        auto mixer = std::make_unique<NoteLoggingRecording>(loaded_soundfont_synthesizer(),
                                                            std::make_unique<app::WavWriter>(wav), true);
        recording = mixer.get();
        parts.mixer = std::move(mixer);
        course = std::make_unique<app::CourseServices>(std::move(parts));
        recording->clock_from([this] { return course->stage().ticks(); });
        ASSERT_TRUE(course->start());
        click("/launcher/button_1");
        click("btn_esp");
    }
    void TearDown() override { std::filesystem::remove(wav); }

    platform::DisplayObject* at(const std::string& path) { return platform::find_by_path(course->stage(), path).value_or(nullptr); }
    void click(const std::string& path) {
        auto* object = at(path);
        ASSERT_TRUE(object) << path;
        course->stage().click(*object);
        course->settle();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) course->frame();
    }

    // The last sound recorded, in the run's WAV file: its key must be `key` and sound as a
    // piano, its fundamental clear and its second and third partials there.
    void expect_last_note_sounds(int key) {
        ASSERT_TRUE(recording->last_note());
        const app::NoteEvent note = *recording->last_note();
        EXPECT_EQ(note.instrument, app::Instrument::piano);
        EXPECT_EQ(note.key, key);
        recording->finish();
        const auto out = app::read_wav(wav).samples;
        const auto heard = left(out, note.start_sample + at_seconds(0.03), note.start_sample + at_seconds(0.25));
        expect_piano_note(heard, key);
    }
};

}  // namespace sound_test
