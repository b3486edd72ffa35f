#pragma once
// What a synthesizer is asked to play: one note of one of the course's three instruments.

#include <cstdint>

#include "platform/sound_mixer.hpp"

namespace app {

// The General MIDI sounds the course plays:
//   piano       program 0, Acoustic Grand Piano;
//   percussion  the drum kit on MIDI channel 10 (bank 128, program 0), keys from the GM drum map;
//   bass        program 33 (counted from 0), Electric Bass (finger): the plucked bass of rock,
//               funk and fusion that still sits well under a jazz or latin line.
using platform::Instrument;

struct NoteEvent {
    Instrument instrument = Instrument::piano;
    int key = 60;                    // MIDI key 0..127; for percussion a GM drum key (36 kick, 38 snare, ...)
    int velocity = 100;              // 1..127
    double seconds = 0.5;            // held this long from its start, then released (note-off)
    std::uint64_t start_sample = 0;  // on the synthesizer's own clock (samples rendered so far)
    const void* owner = nullptr;     // whose note it is, for Synthesizer::release_owned_by
};

}  // namespace app
