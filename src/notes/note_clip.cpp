#include "notes/note_clip.hpp"

#include <string>

#include "course/note_sounds.hpp"
#include "notes/next_note_draw.hpp"
#include "notes/note_names.hpp"
#include "platform/sound_mixer.hpp"

namespace notes {

const NoteClipClass& note_clip_class(int last_note_frame, NoteClipVariant variant) {
    for (const auto& c : note_clip_classes)
        if (c.last_note_frame == last_note_frame && c.variant == variant) return c;
    return note_clip_classes.front();
}

NoteClip::NoteClip(const NoteClipClass& of_class, platform::Context& context, int note)
    : Clip(std::string(of_class.name),
           of_class.variant == NoteClipVariant::basic ? basic_frames : auto_advance_frames),
      context_(context), class_(of_class), note_(note) {
    script(1, [this] { frame_1(); });
    // The note's sound is part of what the clip shows from the start of each run.
    script(2, [this] { run_begins(); });
    script(10, [this] { frame_10(); });
    script(11, [this] { run_begins(); });
    if (class_.variant == NoteClipVariant::auto_advance) script(47, [this] { frame_47(); });
}

void NoteClip::frame_1() { stop(); }

void NoteClip::run_begins() {
    ++runs_;
    context_.mixer.play(course::piano_note(note_key(note_), 0.8), serial());
}

void NoteClip::frame_10() {
    const auto run = runs_;
    draw_next_note(*this, context_.random, class_.last_note_frame);
    // The auto-advance clip rests here after its draw. When the draw gave the frame the
    // drill already shows, the drill has just begun this clip's presentation again; that
    // newer run goes on, as every start begins a run afresh.
    if (class_.variant == NoteClipVariant::auto_advance && runs_ == run) stop();
}

void NoteClip::frame_47() { draw_next_note(*this, context_.random, class_.last_note_frame); }

}  // namespace notes
