#pragma once
// Drills run through their own drill launchers, and pressed the way the learner presses them:
// at a point of the keyboard, on whatever the window's hit test finds there.

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drill_fixture.hpp"
#include "notes/drill_layout.hpp"
#include "notes/drill_look.hpp"
#include "notes/drill_table.hpp"
#include "notes/key_surface.hpp"
#include "notes/note_drill.hpp"

namespace notes {
// Test names and failures show the drill's class.
inline void PrintTo(const DrillParameters& p, std::ostream* os) { *os << p.class_name; }
}  // namespace notes

namespace notes_test {

class NoteDrills : public DrillFixture {
protected:
    // A drill of the class, through its own drill launcher, on its start screen.
    notes::NoteDrill& launch(std::string_view drill_class) {
        for (const auto& l : notes::drill_launcher_table())
            if (l.drill_class == drill_class) {
                launcher_name = std::string(l.class_name);
                if (!exists(launcher_name)) add_to_root(launcher_name);
                click(launcher_name + "/btn_notas_jalar");
                drill_name = std::string(drill_class);
                return dynamic_cast<notes::NoteDrill&>(at(launcher_name + "/" + drill_name));
            }
        ADD_FAILURE() << drill_class;
        throw std::logic_error("no launcher");
    }
    void answer(notes::NoteDrill& drill, int times = 1) {
        for (int i = 0; i < times; ++i) {
            const auto& frames = notes::note_frames(drill.parameters().layout);
            const auto& nf = frames.at(static_cast<std::size_t>(drill.current_frame() - 2));
            click(drill_name + "/" + nf.button_name);
        }
    }

    // What the window's hit test finds at a point given in the drill's coordinates.
    platform::DisplayObject* hit_in_drill(const notes::NoteDrill& drill, double x, double y) {
        const auto origin = drill.box_on_stage();
        return stage.hit_test(origin.x + x, origin.y + y);
    }
    // A press in the middle of the key's foot, where the learner's finger lands.
    platform::DisplayObject* press_key(const notes::NoteDrill& drill, int key) {
        const auto point = notes::point_of(notes::surface_of(notes::look::keyboard_in_drill(), key));
        auto* hit = hit_in_drill(drill, point.x, point.y);
        if (!hit) ADD_FAILURE() << "nothing under key " << key;
        else stage.click(*hit);
        return hit;
    }

    std::string launcher_name, drill_name;
};

// True when a click on `hit` reaches `target`: it is the object hit or one of its parents.
inline bool reaches(const platform::DisplayObject* hit, const platform::DisplayObject* target) {
    for (; hit; hit = hit->parent())
        if (hit == target) return true;
    return false;
}

}  // namespace notes_test
