#pragma once
// The note frames of the three drill layouts: which note each frame shows and the names
// of the note clip and note button that stand on it.

#include <string>
#include <vector>

namespace notes {

enum class Layout { one_set, two_set, four_set };

struct NoteFrame {
    int frame = 0;     // 2 .. last note frame
    int note = 0;      // 0 (E4) .. 11 (D#5)
    int set = 1;       // 1 .. 4; the fifth D#5 of the four-set layout counts as set 4
    std::string clip_name;
    std::string button_name;
    bool writes_trace = true;  // the E4 frame that begins each note set writes none
};

// The last note frame: 13, 25 or 50.
int last_note_frame(Layout layout);

// Frames 2 .. last note frame, in frame order. The vectors live for the whole run.
const std::vector<NoteFrame>& note_frames(Layout layout);

}  // namespace notes
