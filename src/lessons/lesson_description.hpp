#pragma once
// A lesson's description, as its package file carries it, parsed and checked when the
// package loads; the lesson player trusts it afterwards.
//
// Package data:
//   {"package": "lecciones/blues1", "slot": 16,
//    "part_a": {"part_start_frame": 40, "arming_frame": 40,
//               "measure_starts": [95, 144, 192, 240, 288, 336, 384, 432],
//               "loop_frame": 479, "return_frame": 35},
//    "part_c": {...the same fields for the second part...},
//    "piece": {...the notes of both parts, see lesson_piece.hpp...}}
// Every number is a frame of the lesson root, counted from 1.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "course/style_table.hpp"
#include "lessons/lesson_piece.hpp"
#include "platform/class_registry.hpp"

namespace lessons {

struct PartDescription {
    int part_start_frame = 0;         // where the part's play control sets the root playing
    int arming_frame = 0;             // whose script arms the part's measure buttons
    std::vector<int> measure_starts;  // measure button k plays from entry k (measure order)
    int loop_frame = 0;               // whose script plays the part again from the return frame
    int return_frame = 0;             // where every later pass of the part begins
};

struct LessonDescription : platform::PackageData {
    std::string package;  // "lecciones/" + style + index
    int slot = 0;         // the lesson slot that loads it, 1..70
    course::Style style{};
    int index = 0;        // within the style
    PartDescription part_a;
    PartDescription part_c;
    int measure_length = 0;  // frames from measure 2 on; measure 1 may start one frame early
    Piece piece;             // the music both parts play

    std::size_t measure_count() const noexcept { return part_a.measure_starts.size(); }
};

// The part start frames that a play control can have: each play control of a lesson
// behaves as one of the play-control classes, which start part A from one of these...
inline constexpr int part_a_start_frames[] = {40, 20, 25};
// ...and part C from one of these.
inline constexpr int part_c_start_frames[] = {540, 520, 740, 525};

// Parses and checks the data; throws platform::PackageFormatError naming the broken rule.
// Within each part: 8 or 12 measures; measure starts rising strictly on a grid of 24, 32
// or 48 frames (measure 1 may start one frame before the grid); arming frame before the
// first measure start; loop frame after the last; return frame at or before the arming
// frame; part start frame from the return frame to the arming frame and one of the
// play-control classes' frames. Between the parts: the same measure count and length;
// frame 1 before part A's return frame; part A's loop frame before part C's return frame,
// so the two loops share no frame. The `package` field names the path the lesson was
// loaded from, and the slot is the one the style index gives that path.
std::shared_ptr<const LessonDescription> parse_lesson(const nlohmann::json& data, std::string_view load_path);

}  // namespace lessons
