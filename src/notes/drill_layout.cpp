/*
 * Computes the note frames of each layout from the note name table and a pair of name prefixes per
 * set. Frame 1 holds no note, so set 1 starts on frame 2.
 */
#include "notes/drill_layout.hpp"

#include <array>

#include "notes/note_names.hpp"

namespace notes {

namespace {

struct SetPrefixes {
    const char* clip;
    const char* button;
};

// Indexed by set number less one; the prefixes differ per set so that names stay distinct when a
// note comes round again.
constexpr std::array<SetPrefixes, 4> set_prefixes{{
    {"clip_", "btn_"},
    {"mc_", "boton_"},
    {"bis_clip_", "bis_btn_"},
    {"bis_mc_", "bis_boton_"},
}};

std::vector<NoteFrame> build(int sets, bool fifth_ds5) {
    std::vector<NoteFrame> frames;
    for (int set = 1; set <= sets; ++set)
        for (int note = 0; note < notes_per_set; ++note) {
            const auto& prefix = set_prefixes[static_cast<std::size_t>(set - 1)];
            const std::string suffix(note_name_table[static_cast<std::size_t>(note)].suffix);
            // With twelve notes to a set, E4 of set 2 falls on 2 + 12 + 0 = 14, and D#5 of set 4
            // on 2 + 36 + 11 = 49, which leaves 50 for the extra D#5.
            frames.push_back({2 + (set - 1) * notes_per_set + note, note, set, prefix.clip + suffix,
                              prefix.button + suffix, note != 0});
        }
    // The four-set layout closes on one more D#5 with names of its own.
    if (fifth_ds5) frames.push_back({50, 11, 4, "bis_mc_Ds5_555", "bis_boton_Ds5_555", true});
    return frames;
}

}  // namespace

// These numbers must agree with the last frame build gives each layout.
int last_note_frame(Layout layout) {
    switch (layout) {
        case Layout::one_set: return 13;
        case Layout::two_set: return 25;
        case Layout::four_set: return 50;
    }
    return 13;
}

const std::vector<NoteFrame>& note_frames(Layout layout) {
    // Built once, on the first call, so the references returned stay valid.
    static const std::vector<NoteFrame> one = build(1, false);
    static const std::vector<NoteFrame> two = build(2, false);
    static const std::vector<NoteFrame> four = build(4, true);
    switch (layout) {
        case Layout::one_set: return one;
        case Layout::two_set: return two;
        case Layout::four_set: return four;
    }
    return one;
}

}  // namespace notes
