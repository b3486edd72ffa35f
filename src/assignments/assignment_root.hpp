#pragma once
// The assignment root: the package root of a rhythm assignment, run by the assignment
// player, which is the scored exercise with these settings: start button `button_30`
// and back-to-start button `button_98`, both armed at frame 1; the miss area, the clip
// `mc_fallo`; targets `clip_N` with their hit frame 2; the start frame, the frames, the
// score step and the end frame from the package's description. The root never stops
// sounds (its slot does when it hides the package); it plays a short tone as each
// target is armed.

#include <memory>

#include "assignments/assignment_description.hpp"
#include "assignments/scored_exercise.hpp"

namespace assignments {

class AssignmentRoot : public ScoredExercise {
public:
    static constexpr const char* class_id = "AssignmentRoot";

    AssignmentRoot(platform::Context& context, std::shared_ptr<const AssignmentDescription> description);

    const AssignmentDescription& description() const noexcept { return *description_; }

private:
    std::shared_ptr<const AssignmentDescription> description_;
};

// The scored exercise's settings for one assignment.
ScoredExerciseRules assignment_rules(const AssignmentDescription& description);
ScoredExerciseLook assignment_look(const AssignmentDescription& description);

}  // namespace assignments
