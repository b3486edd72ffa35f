#pragma once
// One measure of a lesson's piece as it plays: drawn content placed on the lesson root
// over the measure's frames, made fresh when the root enters the measure and taken off
// when it leaves it (the next measure, a jump, the loop, a rewind).
//
// While it lives it sounds the measure's notes, each on its frame with the rest of a frame
// as the sound's offset, on behalf of itself, so that taken off it releases whatever of its
// measure still sounds. It draws the piano roll of its measure and the next one, each note
// a bar over its key as long as the note, moving down to the keyboard with the beat, and
// it names the measure's chord (each half's, where it has two).
//
// As a preview (the lead-in before the first measure) it shows its measure and the next
// standing at the keyboard, and sounds nothing.

#include <memory>

#include "course/keyboard_drawing.hpp"
#include "lessons/measure_timing.hpp"
#include "platform/clip.hpp"
#include "platform/sound_mixer.hpp"

namespace lessons {

// Where the roll and the chord symbol are drawn, in the lesson root's coordinates: the roll
// ends at the keyboard's top; its height holds two measures.
struct RollPlace {
    platform::Box roll;
    platform::Box chord;
};

class MeasurePlayer : public platform::Clip {
public:
    enum class Motion { plays, preview };

    MeasurePlayer(platform::SoundMixer* mixer, std::shared_ptr<const TimedMeasure> measure,
                  std::shared_ptr<const TimedMeasure> next, const course::KeyboardLayout& keyboard, RollPlace where,
                  Motion motion);

protected:
    void taken_off() override;

private:
    void draw_roll(const course::KeyboardLayout& keyboard);
    void add_bars(const TimedMeasure& measure, double frames_before, const course::KeyboardLayout& keyboard);
    void frame(int f);

    platform::SoundMixer* mixer_;
    std::shared_ptr<const TimedMeasure> measure_;
    std::shared_ptr<const TimedMeasure> next_;
    RollPlace place_;
    Motion motion_;
    std::shared_ptr<platform::DisplayObject> roll_;
};

// The keys a measure lights while its notes sound, one colour per hand: placed on the
// lesson root over the measure's frames, above the keyboard.
class MeasureKeys : public platform::Clip {
public:
    MeasureKeys(const TimedMeasure& measure, const course::KeyboardLayout& keyboard);
};

}  // namespace lessons
