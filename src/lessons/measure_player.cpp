/*
 * Plays one timed measure as a clip: the constructor lays out the roll and chord labels and gives
 * each frame a script, which slides the roll and starts the notes due. A preview stops on its
 * first frame instead, so its roll stays put and it sounds nothing. The clip's serial owns its
 * sounds, which is how removal can end them. The lit keys are a separate clip, built from the same
 * notes but with no sound.
 */
#include "lessons/measure_player.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "course/note_sounds.hpp"
#include "course/palette.hpp"
#include "platform/assertion.hpp"
#include "platform/picture.hpp"

namespace lessons {

namespace {

constexpr double shortest_bar = 3;

std::uint32_t colour_of(Hand hand) { return hand == Hand::right ? course::palette::right_hand : course::palette::left_hand; }

// The measure's nominal length, which can differ from its frames when it is cut short or
// stretched; scaling by it keeps one pixel rate, so 12 frames a beat and 4 beats give 48 even if
// frames is 47.
double usual_frames(const TimedMeasure& m) { return m.frames_per_beat * m.beats; }

platform::PlacedChild chord_row(int first, int last, platform::Box box, const std::string& chord) {
    return {"acorde", first, last, box, [chord]() -> platform::ObjectPtr {
                auto label = std::make_shared<platform::Picture>("", "Acorde: " + chord);
                label->set_text_size(course::type::chord);
                label->set_ink(course::palette::accent);
                return label;
            }};
}

}  // namespace

// The base clip reads measure->frames before the pointer is moved into measure_, and its floor of
// 1 lets the clip be built before the assertion checks the real value.
MeasurePlayer::MeasurePlayer(platform::SoundMixer* mixer, std::shared_ptr<const TimedMeasure> measure,
                             std::shared_ptr<const TimedMeasure> next, const course::KeyboardLayout& keyboard,
                             RollPlace where, Motion motion)
    : Clip("MeasurePlayer", std::max(1, measure->frames)), mixer_(mixer), measure_(std::move(measure)),
      next_(std::move(next)), place_(where), motion_(motion) {
    // The checked description gives every measure a frame or more, and every note a start
    // inside its measure: each note sounds from one of this clip's frames.
    PIANO_ASSERT(measure_->frames >= 1, "a measure lasts a frame or more");
    for (const TimedNote& note : measure_->notes)
        PIANO_ASSERT(note.frame() >= 1 && note.frame() <= measure_->frames, "a measure's notes start inside it");
    draw_roll(keyboard);
    const auto& chords = measure_->chords;
    const int last = total_frames();
    // With 49 frames the chords cover 1 to 24 and 25 to 49; a single frame can't be split and
    // shows just the first.
    if (chords.size() == 2 && last > 1) {
        place(chord_row(1, last / 2, place_.chord, chords[0]));
        place(chord_row(last / 2 + 1, last, place_.chord, chords[1]));
    } else if (!chords.empty()) {
        place(chord_row(1, last, place_.chord, chords.front()));
    }
    if (motion_ == Motion::preview) {
        script(1, [this] { stop(); });
        return;
    }
    for (int f = 1; f <= last; ++f) script(f, [this, f] { frame(f); });
}

// The roll: a holder that moves down with the beat, and in it a bar for each note of the
// measure and of the next one, above the keyboard's top.
void MeasurePlayer::draw_roll(const course::KeyboardLayout& keyboard) {
    roll_ = std::make_shared<platform::Picture>("rollo");
    add_child(roll_);
    add_bars(*measure_, 0, keyboard);
    if (!next_) return;
    // Offset by the actual frames, not the nominal length, so the next measure's bars reach the
    // keyboard just as this one ends.
    add_bars(*next_, measure_->frames, keyboard);
    // The bar line between the two measures.
    const double scale = place_.roll.h / 2 / usual_frames(*measure_);
    auto line = std::make_shared<platform::Picture>("barra_compas", "", course::palette::rule);
    line->set_box({place_.roll.x, place_.roll.y + place_.roll.h - measure_->frames * scale - 1, place_.roll.w, 2});
    roll_->add_child(line);
}

void MeasurePlayer::add_bars(const TimedMeasure& measure, double frames_before, const course::KeyboardLayout& keyboard) {
    const double playhead = place_.roll.y + place_.roll.h;
    const double scale = place_.roll.h / 2 / usual_frames(measure);
    for (const TimedNote& note : measure.notes) {
        if (!keyboard.holds(note.key)) continue;
        const platform::Box column = keyboard.column(note.key);
        const double bottom = playhead - (frames_before + note.start) * scale;
        // The added pixel leaves a gap between repeated notes on one key, and the minimum keeps
        // very short notes visible.
        const double top = std::min(bottom - shortest_bar, playhead - (frames_before + note.end) * scale + 1);
        auto bar = std::make_shared<platform::Picture>("nota", "", colour_of(note.hand));
        bar->set_box({column.x, top, column.w, bottom - top});
        roll_->add_child(bar);
    }
}

void MeasurePlayer::frame(int f) {
    // Same scale as the bars: a note starting at 12.25 sounds on frame 13, when its bar is a
    // quarter frame above the keyboard.
    roll_->set_position(roll_->box().x, (f - 1) * place_.roll.h / 2 / usual_frames(*measure_));
    for (const TimedNote& note : measure_->notes)
        if (note.frame() == f)
            mixer_->play(course::piano_note(note.key, note.seconds(), note.velocity, note.offset_seconds()), serial());
}

void MeasurePlayer::taken_off() {
    if (motion_ == Motion::plays) mixer_->stop_owned_by(serial());
}

MeasureKeys::MeasureKeys(const TimedMeasure& measure, const course::KeyboardLayout& keyboard)
    : Clip("MeasureKeys", std::max(1, measure.frames)) {
    const int last = total_frames();
    for (const TimedNote& note : measure.notes) {
        if (!keyboard.holds(note.key)) continue;
        // Keeps first within the clip, since std::clamp below needs its lower bound no higher than
        // last.
        const int first = std::min(note.frame(), last);
        // A note from 4.3 to 9.2 lights frames 5 to 10; an end past the measure is cut at last.
        const int until = std::clamp(static_cast<int>(std::ceil(note.end)), first, last);
        const std::uint32_t colour = colour_of(note.hand);
        place({course::key_picture_name(note.key), first, until, keyboard.light_box(note.key),
               [colour]() -> platform::ObjectPtr { return std::make_shared<platform::Picture>("", "", colour); }});
    }
}

}  // namespace lessons
