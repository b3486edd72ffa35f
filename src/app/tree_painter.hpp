#pragma once
// Draws the display tree from each object's box and look onto an SDL renderer whose
// logical size is the 1280x800 canvas.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "course/palette.hpp"
#include "platform/display_object.hpp"

namespace app {

// The course's one palette.
namespace palette = course::palette;

constexpr int canvas_width = 1280;
constexpr int canvas_height = 800;

class TreePainter {
public:
    // Throws std::runtime_error when the text face cannot be opened, MissingFont when the
    // music face is nowhere to be found.
    TreePainter(SDL_Renderer* renderer, std::string font_path, std::string music_face_path = music_font_path());
    ~TreePainter();
    TreePainter(const TreePainter&) = delete;
    TreePainter& operator=(const TreePainter&) = delete;

    // Clears the canvas and draws the tree below `root` (the stage).
    void paint(const platform::DisplayObject& root);
    // Draws only the region of the canvas given, anew: the same pixels there as paint(), the
    // rest left as it was. Objects that draw nowhere near the region are passed over.
    void paint(const platform::DisplayObject& root, const SDL_Rect& region);
    // How far a label may reach outside its object's box (a size larger than the box's height):
    // a region painted anew is widened by this much on every side, so it holds every pixel.
    static constexpr int label_overhang = 24;

    // Building blocks the overlays of the simulated services use too.
    void fill(const SDL_FRect& rect, std::uint32_t rgba);
    void outline(const SDL_FRect& rect, std::uint32_t rgba);
    // Fills the oval inscribed in a rectangle.
    void fill_oval(const SDL_FRect& rect, std::uint32_t rgba);
    // Draws text centred in (or, with centred = false, left-aligned in) a rectangle,
    // choosing the largest size up to `size` that fits its width; a text that would fit only
    // in small print is broken onto two lines when the rectangle is tall enough.
    void label(const SDL_FRect& rect, const std::string& text, int size, std::uint32_t rgba, bool centred = true,
               platform::Typeface face = platform::Typeface::sans);

    // The text face's file and the music face's (FreeSerif, with the clefs), found through
    // fontconfig (font_faces.hpp); each throws MissingFont when its face is not there.
    static std::string default_font_path();
    static std::string music_font_path();

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::list<std::string>::iterator age;
    };

    void paint_object(const platform::DisplayObject& object, float ox, float oy, const SDL_Rect* region);
    bool two_lines(const SDL_FRect& rect, const std::string& text, int size, std::uint32_t rgba, bool centred,
                   platform::Typeface face);
    TTF_Font* font(platform::Typeface face, int size);
    const CachedText* text_texture(const std::string& text, int size, std::uint32_t rgba, platform::Typeface face);

    SDL_Renderer* renderer_;
    std::string font_path_;
    std::string music_font_path_;
    std::unordered_map<int, TTF_Font*> fonts_;  // by face and size
    std::unordered_map<std::string, CachedText> texts_;
    std::list<std::string> text_ages_;  // least recently used first
};

}  // namespace app
