#pragma once
// The two faces the window draws with, found through fontconfig by family: the text face
// (DejaVu Sans) and the music face with the clefs (FreeSerif). Where fontconfig has no face
// of the family (or is not set up), Debian's file of it is the last fallback.

#include <stdexcept>
#include <string>

namespace app {

struct FontFace {
    const char* family;
    const char* fallback_file;
};

inline constexpr FontFace text_face{"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
inline constexpr FontFace music_face{"FreeSerif", "/usr/share/fonts/truetype/freefont/FreeSerif.ttf"};

// A face the window needs that is nowhere to be found; the message names it.
class MissingFont : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file of the face: fontconfig's best match when that is of the face's family (in its
// regular style where there is one), else the fallback file when it is there. Throws
// MissingFont naming the family when neither is.
std::string font_file(const FontFace& face);

}  // namespace app
