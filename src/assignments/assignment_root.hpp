#pragma once
// The assignment root: the package root of a rhythm assignment, run by the assignment
// player, which is the scored exercise with these settings: start button `button_30`
// and back-to-start button `button_98`, both armed at frame 1; the miss area, the clip
// `mc_fallo`; targets `clip_N` with their hit frame 2; the start frame, the frames, the
// score step and the end frame from the package's description. The root never stops
// sounds (its slot does when it hides the package).
//
// Its content: the targets are round pads in the miss area, in their arming order; a
// target lights up as it is armed, with its cue, and stays lit until it is hit or a new run
// starts; a glow behind the pad lit last shows the one to hit now, until it is hit; a hit
// sounds the target's note of the style's phrase. A miss flashes a red mark
// where it was clicked and sounds a low drum. From the start frame to the end frame a
// backing in the assignment's style plays at the beat its arming frames imply. The line
// under the buttons helps: what to do on the start screen and while running, and at the
// end frame it says that the run is over, with its points.

#include <memory>

#include "assignments/assignment_description.hpp"
#include "assignments/assignment_sounds.hpp"
#include "course/scored_exercise.hpp"

namespace assignments {

class AssignmentRoot : public course::ScoredExercise {
public:
    static constexpr const char* class_id = "AssignmentRoot";

    AssignmentRoot(platform::Context& context, std::shared_ptr<const AssignmentDescription> description);

    const AssignmentDescription& description() const noexcept { return *description_; }
    const AssignmentSounds& sounds() const noexcept { return *sounds_; }

    // What the end frame shows: "Fin de la tarea: 7.5 puntos".
    static std::string end_of_run_text(double score);

protected:
    void target_armed(std::size_t order, platform::DisplayObject& target) override;
    void target_hit(std::size_t order, platform::DisplayObject& target) override;
    void miss_made() override;
    void run_cleared() override;

private:
    AssignmentRoot(platform::Context& context, std::shared_ptr<const AssignmentDescription> description,
                   std::shared_ptr<const AssignmentSounds> sounds);
    void place_help_lines();
    void show_end_of_run();
    platform::DisplayObject* glow() const;

    std::shared_ptr<const AssignmentDescription> description_;
    std::shared_ptr<const AssignmentSounds> sounds_;
    std::size_t glowing_ = 0;  // the target the glow stands behind, while it shows
};

// The scored exercise's settings for one assignment.
course::ScoredExerciseRules assignment_rules(const AssignmentDescription& description);
course::ScoredExerciseLook assignment_look(const AssignmentDescription& description,
                                   std::shared_ptr<const AssignmentSounds> sounds);

}  // namespace assignments
