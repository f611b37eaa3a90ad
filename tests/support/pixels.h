// Reading back what a picture test drew: one pixel of a 32-bit surface as a colour.
#pragma once

#include <SDL.h>

#include <cstddef>

namespace game_test {

inline SDL_Color ColourAt(SDL_Surface* surface, int x, int y) {
    const auto* row =
        static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    SDL_Color c;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + static_cast<std::ptrdiff_t>(x) * 4), surface->format,
                &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace game_test
