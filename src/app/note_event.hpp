#pragma once
// What a synthesizer is asked to play: one note of one of the course's three instruments.

#include <algorithm>
#include <cmath>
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
    platform::SoundOwner owner = 0;  // whose note it is, for Synthesizer::release_owned_by
};

// What a sound of the course asks the synthesizer, starting at `start_sample` of its clock.
inline NoteEvent note_event(const platform::Sound& sound, platform::SoundOwner owner, double start_sample) {
    return {sound.instrument, sound.key, sound.velocity, sound.seconds,
            static_cast<std::uint64_t>(std::llround(std::max(0.0, start_sample))), owner};
}

}  // namespace app
