// The course's own sounds, recorded on its clock and written through the SoundFont to a WAV
// file as the run goes: a note
// drill, a note-name chart and a reading piece each sound the pitch they show, as a piano.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/course_recording.hpp"
#include "app/course_services.hpp"
#include "app/wav_file.hpp"
#include "platform/object_path.hpp"
#include "sound/engines.hpp"
#include "sound/signal_measures.hpp"
#include "support/recorded_course.hpp"

namespace {

using namespace sound_test;

struct RecordedRun : ::testing::Test {
    app::CourseRecording* recording = nullptr;
    std::unique_ptr<app::CourseServices> course;
    const std::filesystem::path wav = std::filesystem::temp_directory_path() /
        ("course_sounds_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav");

    void SetUp() override {
        app::ServiceParts parts = test_support::recorded_parts(1).parts;
        auto mixer = std::make_unique<app::CourseRecording>(loaded_soundfont_synthesizer(),
                                                            std::make_unique<app::WavWriter>(wav), true);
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

    void TearDown() override { std::filesystem::remove(wav); }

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

}  // namespace

TEST_F(RecordedRun, ADrillSoundsTheNoteItShows) {
    click("CLIPNOTASESP_4/btn_notas");
    click("CLIPNOTASEJER4ESPcopy_17/btn_notas_jalar");
    click("mc_ej_esp_con4/btn_play_ej_esp_1");
    ticks(12);
    ASSERT_TRUE(at("mc_ej_esp_con4/nombre_nota"));
    EXPECT_EQ(at("mc_ej_esp_con4/nombre_nota")->look().label, "Mi (E4)");
    expect_last_note_sounds(64);
}

TEST_F(RecordedRun, AChartKeySoundsItsPitch) {
    click("CLIPNOTASESP_4/btn_notas");
    click("CLIPNOTAS1ESP_6/btn_notas_jalar");
    click("teclado_1/button_9");  // E, the fifth key of the strip of octave 4
    ticks(2);
    expect_last_note_sounds(64);
}

TEST_F(RecordedRun, AReadingPieceSoundsItsNotes) {
    click("CLIPNOTASESP_4/btn_notas");
    click("CLIPLEER1_177/btn_funk_jalar");
    click("CLIPLEER1_177/button_30");
    ticks(40);
    expect_last_note_sounds(67);  // G4, the first note of treble piece 1
}
