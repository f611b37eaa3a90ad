// Turns a sprite or a text into pixels at a given size: the one place where SVG, PNG, fonts and emoji meet
// SDL.
#pragma once

#include <SDL.h>

#include "platform/scene/resources.h"
#include "platform/ui/painter.h"

namespace pf {

// A surface of the sprite at w x h pixels (null on failure, reported as a fault).
SDL_Surface* RasteriseSprite(const Sprite& sprite, int w, int h);
// A nine-slice sprite composed at w x h pixels: its margins at `pixelScale` pixels per canvas unit (less
// when the box is too small for them), its edges and middle stretched between.
SDL_Surface* RasteriseSliced(const Sprite& sprite, int w, int h, float pixelScale);

struct TextRaster {
    SDL_Surface* surface = nullptr;
    int boxX = 0, boxY = 0;  // where the box's top-left corner lies in the surface (text may overflow it)
    bool fits = true;
    std::string missingGlyphs;
};
// The rectangle round the surface's centre in which every pixel is opaque, as large as a few probes find it
// (the middle of a panel, inside its rounded corners and soft edge); empty when the centre is not opaque.
// Whatever lies under these pixels of a copy cannot be seen.
SDL_Rect OpaqueInterior(SDL_Surface* surface);

// Lays out and draws a label's text for its box at `pixelScale` pixels per canvas unit.
TextRaster RasteriseText(const TextDraw& d, float pixelScale);

}  // namespace pf
