// Where the signs of the notation stand on their staff as the window draws them: the ink of
// each glyph, from the music face's own metrics at the label's size and where the window
// sets the label, against the staff lines of the same screen.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

#include "app/tree_painter.hpp"
#include "course/music_face.hpp"
#include "screen_check.hpp"
#include "screen_scripts.hpp"

namespace {

using platform::DisplayObject;

const DisplayObject* find(const DisplayObject& in, const std::string& name) {
    if (in.name() == name && in.visible()) return &in;
    for (const auto& child : in.children())
        if (const DisplayObject* found = find(*child, name)) return found;
    return nullptr;
}

double middle_y(const DisplayObject& line) { return line.box_on_stage().y + line.box().h / 2; }

// A sign's ink on the canvas, from top to bottom: its label set where the window sets it and
// rendered as the window renders it.
struct Ink {
    double top = 0, bottom = 0;
    double middle() const { return (top + bottom) / 2; }
};

Ink ink_of(const DisplayObject& sign, screen_check::LabelSetter& setter) {
    const auto& look = sign.look();
    const platform::Box b = sign.box_on_stage();
    const SDL_FRect rect{static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                         static_cast<float>(b.h)};
    const auto placement = setter.painter().place_label(rect, look.label, look.text_size, true, look.typeface);
    EXPECT_EQ(placement.lines, 1) << sign.name();
    EXPECT_EQ(placement.size, look.text_size) << sign.name() << " set smaller than its size";
    TTF_Font* font = TTF_OpenFont(app::TreePainter::music_font_path().c_str(), placement.size);
    SDL_Surface* drawn = font ? TTF_RenderUTF8_Blended(font, look.label.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* pixels = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    Ink ink{-1, -1};
    for (int y = 0; pixels && y < pixels->h; ++y)
        for (int x = 0; x < pixels->w; ++x)
            if (static_cast<const Uint8*>(pixels->pixels)[y * pixels->pitch + x * 4 + 3] > 128) {
                if (ink.top < 0) ink.top = y;
                ink.bottom = y + 1;
            }
    EXPECT_TRUE(pixels && ink.top >= 0) << "no ink drawn for " << sign.name();
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(drawn);
    if (font) TTF_CloseFont(font);
    return {placement.line[0].rect.y + ink.top, placement.line[0].rect.y + ink.bottom};
}

// The five lines of a staff, bottom first, by their names.
struct Staff {
    double line[5];
    double space() const { return (line[0] - line[4]) / 4; }
};

Staff staff_of(const DisplayObject& root, const std::string& prefix) {
    Staff staff{};
    for (int l = 0; l < 5; ++l) {
        const DisplayObject* line = find(root, prefix + std::to_string(l + 1));
        if (!line) throw std::runtime_error("no staff line " + prefix + std::to_string(l + 1));
        staff.line[l] = middle_y(*line);
    }
    return staff;
}

constexpr double within = 0.25;  // staff spaces

}  // namespace

// Engraving's treble clef: its curl round the G line (the second from the bottom), its ink
// 4.4 spaces above that line and 2.6 below; in the drills and on every line of a reading piece.
TEST(TrebleClef, StandsRoundTheGLineAsEngravingSetsIt) {
    screen_check::LabelSetter setter;
    struct Case {
        const char* screen;
        const char* clef;
        const char* lines;  // the staff lines' names, less their number from the bottom
    } cases[] = {
        {"note_drill_right_key", "clave_de_sol", "linea_"},
        {"reading_treble", "clave_1", "linea_1_"},
        {"reading_treble", "clave_4", "linea_4_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.clef);
        screen_scripts::Screen screen(c.screen);
        const DisplayObject* clef = find(screen.stage(), c.clef);
        ASSERT_TRUE(clef);
        EXPECT_EQ(clef->look().label, course::music_face::treble_clef);
        const Staff staff = staff_of(screen.stage(), c.lines);
        const double g_line = staff.line[1];
        const Ink ink = ink_of(*clef, setter);
        EXPECT_NEAR((g_line - ink.top) / staff.space(), 4.4, within);
        EXPECT_NEAR((ink.bottom - g_line) / staff.space(), 2.6, within);
    }
}

// The drills' sharp is the music face's, as tall as engraving draws it and centred on the
// line or space of its note's head, left of the head.
TEST(SharpSign, StandsBesideItsNoteOnItsLineOrSpace) {
    screen_check::LabelSetter setter;
    screen_scripts::Screen screen("note_drill_right_key");  // G#4: on the G line
    const DisplayObject* sign = find(screen.stage(), "sostenido");
    const DisplayObject* head = find(screen.stage(), "nota_en_pentagrama");
    ASSERT_TRUE(sign && head);
    EXPECT_EQ(sign->look().label, course::music_face::sharp);
    EXPECT_EQ(sign->look().typeface, platform::Typeface::music);
    const Staff staff = staff_of(screen.stage(), "linea_");
    const Ink ink = ink_of(*sign, setter);
    const double head_middle = middle_y(*head);
    EXPECT_NEAR(head_middle, staff.line[1], 1.0) << "the head of G#4 on the G line";
    EXPECT_NEAR((ink.middle() - head_middle) / staff.space(), 0, within);
    EXPECT_NEAR((ink.bottom - ink.top) / staff.space(), 2.8, within);
    const platform::Box s = sign->box_on_stage(), h = head->box_on_stage();
    EXPECT_LT(s.x + s.w / 2, h.x);
}
