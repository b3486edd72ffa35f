// The course's own sounds, recorded on its clock and written through the SoundFont to a WAV
// file as the run goes: a note drill, a note-name chart and a reading piece each sound the
// pitch they show, as a piano.

#include "sound/recorded_run.hpp"

using sound_test::RecordedRun;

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
