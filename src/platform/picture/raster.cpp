#include "platform/picture/raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pf::picture {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;

SDL_Surface* Blank(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat); }

// The surface in the one format the library hands out; frees the one given.
SDL_Surface* InFormat(SDL_Surface* surface) {
    if (!surface || surface->format->format == kFormat) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// A copy of `source` stretched to w x h; frees `source`.
SDL_Surface* StretchTo(SDL_Surface* source, int w, int h) {
    source = InFormat(source);
    if (!source || (source->w == w && source->h == h)) return source;
    SDL_Surface* out = Blank(w, h);
    if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(source);
    return out;
}

// Borders of the target: as in the source unless together they are wider than the target.
std::array<int, 4> Edges(int sourceLow, int sourceHigh, int sourceSize, int targetSize) {
    float low = static_cast<float>(sourceLow), high = static_cast<float>(sourceHigh);
    if (low + high > static_cast<float>(targetSize)) {
        const float shrink = static_cast<float>(targetSize) / (low + high);
        low *= shrink;
        high *= shrink;
    }
    const int lowTarget = static_cast<int>(std::lround(low));
    const int highTarget = std::max(0, targetSize - static_cast<int>(std::lround(high)));
    return {sourceLow, sourceSize - sourceHigh, lowTarget, highTarget};
}

}  // namespace

SDL_Surface* DrawSvg(const std::string& svg, int w, int h, std::string* error) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = stream ? IMG_LoadSizedSVG_RW(stream, w, h) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!drawn) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return StretchTo(drawn, w, h);
}

SDL_Surface* DrawImage(const std::string& bytes, int w, int h, std::string* error) {
    SDL_Surface* image = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!image) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return StretchTo(image, w, h);
}

std::optional<std::pair<int, int>> ImageSize(const std::string& bytes) {
    SDL_Surface* image = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!image) return std::nullopt;
    std::pair<int, int> size{image->w, image->h};
    SDL_FreeSurface(image);
    return size;
}

SDL_Surface* SliceStretch(SDL_Surface* source, const Margins& pixels, int w, int h) {
    source = InFormat(SDL_DuplicateSurface(source));
    SDL_Surface* out = source ? Blank(w, h) : nullptr;
    if (!out) {
        SDL_FreeSurface(source);
        return nullptr;
    }
    auto clampEdge = [](float value, int size) {
        return std::clamp(static_cast<int>(std::lround(value)), 0, size);
    };
    const int left = clampEdge(pixels.left, source->w), right = clampEdge(pixels.right, source->w - left);
    const int top = clampEdge(pixels.top, source->h), bottom = clampEdge(pixels.bottom, source->h - top);
    // Cut lines: source low, source high, target low, target high, for each axis.
    const auto across = Edges(left, right, source->w, w);
    const auto down = Edges(top, bottom, source->h, h);
    const std::array<int, 4> sx = {0, across[0], across[1], source->w}, tx = {0, across[2], across[3], w};
    const std::array<int, 4> sy = {0, down[0], down[1], source->h}, ty = {0, down[2], down[3], h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_Rect to{tx[col], ty[row], tx[col + 1] - tx[col], ty[row + 1] - ty[row]};
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            SDL_SoftStretchLinear(source, &from, out, &to);
        }
    }
    SDL_FreeSurface(source);
    return out;
}

}  // namespace pf::picture
