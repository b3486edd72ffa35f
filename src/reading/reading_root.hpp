#pragma once
// The reading root: the package root of a reading piece. It runs the scored exercise on
// the beat grid with the reading setting:
//   start frame 2, start button `button_30` armed at 1, back-to-start `button_132` armed
//   at 2, miss area `btn_fallo` (a button) armed at 9, one target per written note armed
//   at its frame of the piece record, end frame 1070, all sounds stopped at frame 1 and
//   at frame 1100; the timeline runs on past 1100 and wraps to the start screen.
// Beside the exercise's controls it carries `boton`, which nothing arms, and the pause
// control `CLIPPARAR_PLAY_16`, both on the whole timeline, so a paused control stays
// paused through a return to the start screen.
//
// Look: four staves of sixteen beats inside the miss area, each target a note head at its
// beat, a cursor that moves to each note as it is armed, and that note's tone as the sound
// of its arming frame (owned by the root, so a pause leaves the timeline silent).

#include <memory>

#include "assignments/scored_exercise.hpp"
#include "reading/reading_piece.hpp"

namespace reading {

class ReadingRoot : public assignments::ScoredExercise {
public:
    static constexpr const char* class_id = "ReadingRoot";
    static constexpr int start_frame = 2;
    static constexpr int back_button_frame = 2;
    static constexpr int miss_area_frame = 9;
    static constexpr int end_frame = 1070;
    static constexpr int silence_frame = 1100;
    // A short tail after frame 1100 before the timeline wraps to the start screen.
    static constexpr int total = 1110;

    ReadingRoot(platform::Context& context, std::shared_ptr<const ReadingPiece> piece);

    const ReadingPiece& piece() const noexcept { return *piece_; }

private:
    std::shared_ptr<const ReadingPiece> piece_;
};

// The box of a target's note head in the root's coordinates, and of the cursor standing
// at it (exposed for the look's tests).
platform::Box note_head_box(const ReadingPiece& piece, std::size_t order);

}  // namespace reading
