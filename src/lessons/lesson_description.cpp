/*
 * Turns a lesson's package data into a checked LessonDescription. parse_lesson first finds the
 * style and slot from the load path, then reads both parts, checks each alone with check_part and
 * then against the other. Only after that does it read the piece, because the notes are checked
 * against the measure length and loop frames. Each broken rule ends the parse with an exception,
 * so later steps may rely on the earlier ones.
 */
#include "lessons/lesson_description.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "course/package_data.hpp"
#include "course/style_table.hpp"

namespace lessons {

namespace {

// A lesson's timeline is far shorter than an hour at 24 frames a second; larger numbers
// are typing errors, and refusing them keeps every frame sum well inside an int.
constexpr int max_frame = 24 * 60 * 60;

constexpr std::string_view path_prefix = "lecciones/";

std::string frame_text(int frame) { return std::to_string(frame); }

PartDescription read_part(const course::DataObject& data, const char* key) {
    const course::DataObject part = data.object(key);
    PartDescription p;
    p.part_start_frame = part.whole("part_start_frame", 1, max_frame);
    p.arming_frame = part.whole("arming_frame", 1, max_frame);
    p.measure_starts = part.list("measure_starts", 8, 12).wholes(1, max_frame);
    p.loop_frame = part.whole("loop_frame", 1, max_frame);
    p.return_frame = part.whole("return_frame", 1, max_frame);
    part.refuse_unread();
    return p;
}

// The rules of one part; returns its measure length.
int check_part(const PartDescription& p, const std::string& key, std::span<const int> start_frames) {
    const auto& m = p.measure_starts;
    const std::string starts = key + ".measure_starts";
    // Sizes between 8 and 12 are refused here. Passing this check also makes the reads of m[1] and
    // m[2] below valid.
    if (m.size() != 8 && m.size() != 12) course::refuse(starts, "has " + std::to_string(m.size()) + " measures, not 8 or 12");
    for (std::size_t k = 1; k < m.size(); ++k)
        if (m[k] <= m[k - 1])
            course::refuse(starts, "do not rise strictly: measure " + std::to_string(k + 1) + " at " + frame_text(m[k]) +
                                       " after measure " + std::to_string(k) + " at " + frame_text(m[k - 1]));
    // Taken from measures 2 and 3, since measure 1 may last one frame more. Starts of 95, 144, 192
    // give 192 - 144 = 48.
    const int length = m[2] - m[1];
    if (length != 24 && length != 32 && length != 48)
        course::refuse(starts, "measure length " + std::to_string(length) + " is not 24, 32 or 48 frames");
    for (std::size_t k = 2; k < m.size(); ++k)
        if (m[k] - m[k - 1] != length)
            course::refuse(starts, "measure " + std::to_string(k + 1) + " starts off the " + std::to_string(length) +
                                       "-frame grid of measures 2 to " + std::to_string(m.size()));
    // With starts 95 and 144 and a length of 48, the gap of 49 passes as length + 1; a gap of 47
    // or 50 is refused.
    if (m[1] - m[0] != length && m[1] - m[0] != length + 1)
        course::refuse(starts, "measure 1 starts " + std::to_string(m[1] - m[0]) + " frames before measure 2, not " +
                                   std::to_string(length) + " or " + std::to_string(length + 1));
    if (p.arming_frame >= m.front())
        course::refuse(key + ".arming_frame", frame_text(p.arming_frame) + " is not before the first measure start " +
                                                  frame_text(m.front()));
    if (p.loop_frame <= m.back())
        course::refuse(key + ".loop_frame", frame_text(p.loop_frame) + " is not after the last measure start " +
                                                frame_text(m.back()));
    if (p.return_frame > p.arming_frame)
        course::refuse(key + ".return_frame", frame_text(p.return_frame) + " lies after the arming frame " +
                                                  frame_text(p.arming_frame));
    // With the check above, this keeps return frame <= part start frame <= arming frame, so
    // playing from either entry point still reaches the arming frame. 35, 40, 40 passes.
    if (p.part_start_frame < p.return_frame || p.part_start_frame > p.arming_frame)
        course::refuse(key + ".part_start_frame", frame_text(p.part_start_frame) + " lies outside the return frame " +
                                                      frame_text(p.return_frame) + " to the arming frame " +
                                                      frame_text(p.arming_frame));
    // A frame outside this list would have no play-control class: the control class lookups return
    // an empty name for it.
    if (std::find(start_frames.begin(), start_frames.end(), p.part_start_frame) == start_frames.end())
        course::refuse(key + ".part_start_frame",
                       frame_text(p.part_start_frame) + " is none of the play controls' frames");
    return length;
}

}  // namespace

std::shared_ptr<const LessonDescription> parse_lesson(const nlohmann::json& json, std::string_view load_path) {
    const course::DataObject data = course::package_data(json, load_path);
    auto d = std::make_shared<LessonDescription>();
    d->package = std::string(load_path);
    const auto style = course::style_of_package(d->package, path_prefix);
    if (!style) data.refuse("package", "\"" + d->package + "\" names no lesson of the style index");
    d->style = style->style->style;
    d->index = style->index;
    // The index counts from 1, hence the - 1: a style whose first slot is 16 has its index 1 in
    // slot 16 and its index 3 in slot 18. The slot written in the data must agree with this one.
    d->slot = style->style->first_slot + style->index - 1;
    const int slot = data.whole("slot", course::first_style_slot, course::last_style_slot);
    if (slot != d->slot)
        data.refuse("slot", std::to_string(slot) + " is not " + std::to_string(d->slot) + ", the slot of " + d->package);

    d->part_a = read_part(data, "part_a");
    d->part_c = read_part(data, "part_c");
    const int length_a = check_part(d->part_a, "part_a", part_a_start_frames);
    const int length_c = check_part(d->part_c, "part_c", part_c_start_frames);
    // measure_count() reads part A alone and stands for both parts, so the counts have to be
    // equal.
    if (d->part_a.measure_starts.size() != d->part_c.measure_starts.size())
        course::refuse("part_c.measure_starts",
                       "has " + std::to_string(d->part_c.measure_starts.size()) + " measures and part A " +
                           std::to_string(d->part_a.measure_starts.size()) + ": both parts have the same measure count");
    if (length_a != length_c)
        course::refuse("part_c.measure_starts",
                       "measures of " + std::to_string(length_c) + " frames and part A's of " + std::to_string(length_a) +
                           ": both parts have the same measure length");
    d->measure_length = length_a;
    // The stop control parks the root on frame 1, so a loop that took in that frame would have no
    // idle place outside it.
    if (d->part_a.return_frame <= 1)
        course::refuse("part_a.return_frame",
                       frame_text(d->part_a.return_frame) + " is not after frame 1, where the lesson idles");
    if (d->part_a.loop_frame >= d->part_c.return_frame)
        course::refuse("part_a.loop_frame", frame_text(d->part_a.loop_frame) + " is not before part C's return frame " +
                                                frame_text(d->part_c.return_frame) + ": the two loops would share frames");
    // The last measure is cut at the loop frame, so its frames are passed apart from the regular
    // length: a last start of 432 and a loop frame of 479 leave 47 frames of a 48-frame measure.
    const auto frames_of = [&](const PartDescription& part) {
        return PartFrames{part.measure_starts.size(), d->measure_length, part.loop_frame - part.measure_starts.back()};
    };
    d->piece = read_piece(data.object("piece"), frames_of(d->part_a), frames_of(d->part_c));
    // Has to come after the last read, since a field not yet read would be refused as unknown.
    data.refuse_unread();
    return d;
}

}  // namespace lessons
