#include "app/font_faces.hpp"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <memory>

namespace app {

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const noexcept { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// Fontconfig's file for the family, or "" when its best match is some other family (it
// always answers with something) or has no readable file.
std::string fontconfig_file(const char* family) {
    // A configuration of its own, freed when done: fontconfig keeps nothing of the program's.
    struct ConfigFree {
        void operator()(FcConfig* config) const noexcept { FcConfigDestroy(config); }
    };
    const std::unique_ptr<FcConfig, ConfigFree> config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    Pattern wanted(FcPatternCreate());
    if (!wanted) return {};
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config.get(), wanted.get(), &result));
    if (!found || result != FcResultMatch) return {};
    FcChar8* found_family = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &found_family) != FcResultMatch ||
        FcStrCmpIgnoreCase(found_family, reinterpret_cast<const FcChar8*>(family)) != 0 ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    std::string path = reinterpret_cast<const char*>(file);
    return ::access(path.c_str(), R_OK) == 0 ? path : std::string();
}

}  // namespace

std::string font_file(const FontFace& face) {
    if (std::string file = fontconfig_file(face.family); !file.empty()) return file;
    if (::access(face.fallback_file, R_OK) == 0) return face.fallback_file;
    throw MissingFont(std::string("cannot find the font \"") + face.family + "\": fontconfig knows no face of it and " +
                      face.fallback_file + " is not there");
}

}  // namespace app
