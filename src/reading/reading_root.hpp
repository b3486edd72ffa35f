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
// Look: the miss area is the page of music (four lines of four bars, see StaffLayout);
// each target is its note's hit area holding the note head; a cursor moves to each note
// as it is armed, and that note's tone is the sound of its arming frame (owned by the root,
// so a pause leaves the timeline silent). A click on the armed miss area is marked by a
// red flash over the page and a short low drum. From the end frame on, a line under the
// page says that the piece has ended, with the points; it follows every later hit or miss.

#include <memory>
#include <string>

#include "course/scored_exercise.hpp"
#include "platform/picture.hpp"
#include "reading/miss_flash.hpp"
#include "reading/reading_piece.hpp"
#include "reading/staff_layout.hpp"

namespace reading {

class ReadingRoot : public course::ScoredExercise {
public:
    static constexpr const char* class_id = "ReadingRoot";
    static constexpr int start_frame = 2;
    static constexpr int back_button_frame = 2;
    static constexpr int miss_area_frame = 9;
    static constexpr int end_frame = 1070;
    static constexpr int silence_frame = 1100;
    // A short tail after frame 1100 before the timeline wraps to the start screen.
    static constexpr int total = 1110;
    // The page of music, which is the miss area, in the root's coordinates.
    static constexpr platform::Box staff_area{0, 60, 1280, 600};
    // The drum a miss sounds: the low floor tom of the General MIDI kit, short.
    static constexpr int miss_drum = 41;

    ReadingRoot(platform::Context& context, std::shared_ptr<const ReadingPiece> piece);

    const ReadingPiece& piece() const noexcept { return *piece_; }
    const StaffLayout& layout() const noexcept { return *layout_; }
    // A note's head and hit area in the root's coordinates.
    platform::Box head_box(std::size_t order) const noexcept;
    platform::Box hit_area(std::size_t order) const noexcept;

    // What the line under the page says at the end: "Fin de la pieza: 100.44 puntos".
    static std::string end_text(double score);

private:
    ReadingRoot(platform::Context& context, std::shared_ptr<const ReadingPiece> piece,
                std::shared_ptr<const StaffLayout> layout);

    static course::ScoredExerciseLook look_of(const StaffLayout& layout, ReadingRoot* root);
    void dress_staff_area(platform::DisplayObject& area);
    void move_cursor(std::size_t order);

    // Handlers.
    void mark_miss(platform::DisplayObject& area);
    void show_end_points();

    std::shared_ptr<const ReadingPiece> piece_;
    std::shared_ptr<const StaffLayout> layout_;
    std::weak_ptr<platform::Picture> cursor_;
    std::weak_ptr<MissFlash> flash_;
};

}  // namespace reading
