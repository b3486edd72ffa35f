#pragma once
// A note drill: shows one of twelve notes at a time, gives a point for each click on the
// key of the note shown and is won at 100 points. The fourteen drills are this one design
// with the parameters below (their table is in drill_table.cpp).

#include <string_view>

#include "notes/drill_layout.hpp"
#include "notes/note_clip.hpp"
#include "platform/clip.hpp"
#include "platform/context.hpp"

namespace notes {

// con: each note is presented (sounded) when it comes up, and nothing costs a point.
// sin: the note is only shown, and the error control takes a point for each wrong key.
enum class DrillKind { con, sin };

// What the error control of a sin drill is: an error clip of the layout's N, or, where no
// error clip covers the layout, the plain keyboard clip.
enum class ErrorControl { none, error_clip, keyboard_clip };

// What the start screen's script stops: the drill's own timeline, or the drill and every
// clip inside it.
enum class StartScreenStop { drill, all_nested };
// Where the drill's close sends the section root: nowhere, or to its interstitial show point.
enum class SectionOnClose { stays, show_point };

struct DrillParameters {
    std::string_view class_name;
    int number = 1;
    DrillKind kind = DrillKind::con;
    Layout layout = Layout::one_set;
    int win_screen = 30;
    int removal_frame = 35;
    StartScreenStop start_screen_stops = StartScreenStop::drill;
    SectionOnClose section_on_close = SectionOnClose::stays;
    NoteClipVariant note_clips = NoteClipVariant::basic;
    ErrorControl error_control = ErrorControl::none;
};

class NoteDrill : public platform::Clip {
public:
    NoteDrill(platform::Context& context, const DrillParameters& parameters);

    double score() const noexcept { return score_; }
    const DrillParameters& parameters() const noexcept { return parameters_; }

private:
    void lay_out();
    void lay_out_note_frame(const NoteFrame& note_frame);

    void frame_1();
    void note_frame(const NoteFrame& note_frame);
    void win_screen();
    void removal_frame();

    void start_clicked();
    void right_answer(const NoteFrame& note_frame);
    void error_clicked();
    void close_clicked();

    // The right key pressed: it lights green and the note's name shows.
    void show_right_key(int note);
    void show_score();
    void trace_mouse_clicked();

    platform::Context& context_;
    DrillParameters parameters_;
    int last_note_frame_;
    double score_ = 0;
};

}  // namespace notes
