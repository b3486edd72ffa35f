#pragma once
// The keyboard as a plain clip of one frame: the error control of the drill whose
// layout no error clip covers. A click on any key but the right one reaches it and costs
// the point; the note shown stays.

#include "platform/clip.hpp"

namespace notes {

class KeyboardClip : public platform::Clip {
public:
    KeyboardClip();
};

}  // namespace notes
