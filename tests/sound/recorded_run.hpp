#pragma once
// The whole course on the simulated services with the window's recording of its sounds on
// its own clock (frame n at n/24 s), for the tests that render what a learner hears.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/course_recording.hpp"
#include "app/course_services.hpp"
#include "platform/object_path.hpp"
#include "sound/engines.hpp"
#include "sound/signal_measures.hpp"
#include "support/recorded_course.hpp"

namespace sound_test {

struct RecordedRun : ::testing::Test {
    app::CourseRecording* recording = nullptr;
    std::unique_ptr<app::CourseServices> course;

    void SetUp() override {
        app::ServiceParts parts = test_support::recorded_parts(1).parts;
        auto mixer = std::make_unique<app::CourseRecording>();
        recording = mixer.get();
        parts.mixer = std::move(mixer);
        course = std::make_unique<app::CourseServices>(std::move(parts));
        recording->clock_from([this] { return course->stage().ticks(); });
        ASSERT_TRUE(course->start());
        click("/launcher/button_1");
        click("btn_esp");
    }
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

    // The last sound recorded, rendered: its key must be `key` and sound as a piano, its
    // fundamental clear and its second and third partials there.
    void expect_last_note_sounds(int key) {
        ASSERT_FALSE(recording->notes().empty());
        const app::NoteEvent note = recording->notes().back();
        EXPECT_EQ(note.instrument, app::Instrument::piano);
        EXPECT_EQ(note.key, key);
        auto synthesizer = loaded_soundfont_synthesizer();
        const auto out = app::render_offline(*synthesizer, recording->notes(), recording->releases(), recording->seconds());
        const auto heard = left(out, note.start_sample + at_seconds(0.03), note.start_sample + at_seconds(0.25));
        expect_piano_note(heard, key);
    }
};

}  // namespace sound_test
