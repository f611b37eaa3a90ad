// Rich text for labels: markup, line breaking by Chinese rules, fitting a box, and drawing at real pixel
// size.
//
// Sizes in a Style and in <size=N> are canvas units; a layout is made for one pixel scale (real pixels per
// canvas unit), so text is measured and drawn at the size it is shown and stays crisp at any window size.
// Not thread-safe: call from the thread that draws.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/align.h"

namespace pf::text {

// How a label's text looks, in canvas units.
struct Style {
    float size = 28;
    SDL_Color colour{0, 0, 0, 255};
    Align align = Align::UpperLeft;
    float lineSpacing = 1;  // multiplies the height of each line
    bool wrap = true;
    Overflow overflow = Overflow::Truncate;
    float minSize = 10;  // the smallest size Shrink may reach
};

// Which font draws a glyph. Missing ones are drawn as the text font's empty box.
enum class Face : uint8_t { Text, Emoji, Missing };

// One drawn glyph: a base code point and the marks or emoji joiners that belong to it.
struct Glyph {
    uint32_t start = 0, count = 0;  // its code points in Layout::text
    Face face = Face::Text;
    int pixelSize = 0;
    float x = 0, baseline = 0;  // pen position in the raster, pixels
    SDL_Color colour{};
};

// One laid-out line: its code points in Layout::text (without the spaces it ends in) and its place.
struct Line {
    uint32_t start = 0, end = 0;
    float top = 0, height = 0, width = 0;  // pixels, in the raster
};

// Text laid out for one box at one pixel scale, ready to draw.
struct Layout {
    std::u32string text;  // what is shown, markup removed
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    int width = 0, height = 0;      // raster size in pixels
    int boxX = 0, boxY = 0;         // where the box's top-left corner lies in the raster
    float sizeScale = 1;            // what Shrink multiplied every size by
    bool fits = true;               // false: the text does not fit its box
    std::vector<char32_t> missing;  // characters neither font can draw, each once
};

// A preferred size in canvas units.
struct Extent {
    float width = 0, height = 0;
};

// Lays out markup in a box of boxW × boxH canvas units, drawn at pixelScale real pixels per canvas unit.
Layout LayOut(std::string_view markup, const Style& given, float boxW, float boxH, float pixelScale);

// The size the text wants at its own size, wrapped (if the style wraps) at maxWidth canvas units.
Extent Measure(std::string_view markup, const Style& given, float maxWidth, float pixelScale = 1);

// Draws a layout into a new ARGB8888 surface of layout.width × layout.height with straight (not
// premultiplied) alpha, so SDL's ordinary blend mode shows it. The caller frees it; null only when SDL
// cannot allocate it.
SDL_Surface* Rasterise(const Layout& layout);

// The text a player sees, markup removed (as UTF-8).
std::string Strip(std::string_view markup);

// Makes a name typed by a player or sent by the server safe to put into markup: none of it is read as a tag.
std::string Escape(std::string_view text);

// Closes every font; the next call opens them again.
void CloseFonts();

}  // namespace pf::text
