#pragma once
// The lesson root: the package root of a lesson, run by the lesson player from the
// lesson's description. It has five frame scripts: frame 1 idles; each part's arming
// frame arms that part's measure buttons in measure order; each part's loop frame plays
// that part again from its return frame. Its three lesson controls drive it by frame
// number, and each measure button plays it from its measure start within the click.
//
// Timeline content: the title, a line telling the part and the measure on view, the
// controls, the keyboard and the measure buttons are on every frame, so a handler armed on
// a measure button stays with it for the life of the root. Each measure of the piece is
// drawn content over the measure's frames: a MeasurePlayer that sounds its notes, draws
// the piano roll and names its chord, and the keys it lights; each beat of a part's
// count-in is a CountInBeat on its frame. The root issues no sound command of its own: the
// measures end their own sounds when they are taken off, and its slot stops all sounds
// when it hides the lesson.

#include <memory>
#include <string>
#include <vector>

#include "course/keyboard_drawing.hpp"
#include "lessons/lesson_description.hpp"
#include "lessons/measure_timing.hpp"
#include "platform/clip.hpp"
#include "platform/context.hpp"

namespace lessons {

class LessonRoot : public platform::Clip {
public:
    static constexpr const char* class_id = "LessonRoot";
    static constexpr const char* measure_key = "lesson_root.measure";

    LessonRoot(platform::Context& context, std::shared_ptr<const LessonDescription> description);

    const LessonDescription& description() const noexcept { return *description_; }

    // "compas<k>_blues1a" for part A, "compas<k>_blues1c" for part C, in every lesson.
    static std::string measure_button_name(char part, std::size_t measure);

private:
    void place_look();
    static std::vector<std::shared_ptr<const TimedMeasure>> shared_measures(std::vector<TimedMeasure> measures);
    void place_players(const PartDescription& part, const std::vector<std::shared_ptr<const TimedMeasure>>& measures);
    void place_keys(const PartDescription& part, const std::vector<std::shared_ptr<const TimedMeasure>>& measures);
    void place_part(const PartDescription& part, char letter, double row_y);

    void frame_1();
    void arming_frame_a();
    void loop_frame_a();
    void arming_frame_c();
    void loop_frame_c();

    void arm_measures(const PartDescription& part, const std::vector<std::string>& buttons);
    void play_from_measure(int measure_start);

    platform::Context& context_;
    std::shared_ptr<const LessonDescription> description_;
    course::KeyboardLayout keyboard_;
    std::vector<std::string> buttons_a_;
    std::vector<std::string> buttons_c_;
};

}  // namespace lessons
