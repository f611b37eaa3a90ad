#include "platform/render/raster.h"

#include <SDL_image.h>

#include "platform/faults.h"
#include "platform/picture/library.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace pf {

namespace {
SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// An emoji picture: the colour face laid out alone in a square, scaled to the asked size.
SDL_Surface* RasteriseEmoji(const std::string& emoji, int px) {
    text::Style style;
    style.size = static_cast<float>(px);
    style.minSize = style.size;
    style.align = text::Align::MiddleCenter;
    style.wrap = false;
    style.overflow = text::Overflow::Overflow;
    text::Layout layout = text::LayOut(emoji, style, static_cast<float>(px), static_cast<float>(px), 1);
    if (!layout.missing.empty()) return nullptr;
    SDL_Surface* full = text::Rasterise(layout);
    if (!full) return nullptr;
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, px, px, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from{layout.boxX, layout.boxY, px, px};
    SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(full, &from, square, nullptr);
    SDL_FreeSurface(full);
    return square;
}
}  // namespace

SDL_Surface* RasteriseSprite(const Sprite& sprite, int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    SDL_Surface* s = nullptr;
    switch (sprite.kind()) {
        case Sprite::Kind::Svg: {
            SDL_RWops* rw = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
            s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
            break;
        }
        case Sprite::Kind::Png:
            s = IMG_Load(sprite.file.c_str());
            break;
        case Sprite::Kind::Emoji:
            s = RasteriseEmoji(sprite.emoji, std::max(w, h));
            break;
        case Sprite::Kind::Picture:
            s = picture::Library::Get().Rasterise(sprite.name(), w, h);
            break;
    }
    if (!s) Fault("picture \"" + sprite.name() + "\" could not be drawn: " + SDL_GetError());
    return s;
}

namespace {
// Cuts of one axis of a nine-slice: the source's four edges in its pixels and the target's in its own.
struct SliceCuts {
    int from[4], to[4];
};

SliceCuts Cuts(float low, float high, float native, int sourcePixels, int targetPixels, float pixelScale) {
    // Margins keep their canvas size unless the box is too small for them.
    const float box = targetPixels / pixelScale;
    const float k = std::min(1.0f, box / std::max(low + high, 0.001f));
    const float perUnit = sourcePixels / native;
    auto at = [](float v, int most) { return std::clamp(static_cast<int>(std::lround(v)), 0, most); };
    SliceCuts c;
    c.from[0] = 0;
    c.from[1] = at(low * perUnit, sourcePixels);
    c.from[2] = std::max(c.from[1], at(sourcePixels - high * perUnit, sourcePixels));
    c.from[3] = sourcePixels;
    c.to[0] = 0;
    c.to[1] = at(low * k * pixelScale, targetPixels);
    c.to[2] = std::max(c.to[1], at(targetPixels - high * k * pixelScale, targetPixels));
    c.to[3] = targetPixels;
    return c;
}
}  // namespace

SDL_Surface* RasteriseSliced(const Sprite& sprite, int w, int h, float pixelScale) {
    const Vec2 native = sprite.nativeSize();
    if (native.x <= 0 || native.y <= 0) return RasteriseSprite(sprite, w, h);
    SDL_Surface* drawn = RasteriseSprite(sprite, static_cast<int>(std::ceil(native.x * pixelScale)),
                                         static_cast<int>(std::ceil(native.y * pixelScale)));
    if (!drawn) return nullptr;
    SDL_Surface* base = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!base) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        SDL_FreeSurface(base);
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(base, SDL_BLENDMODE_NONE);
    const Slice& s = sprite.slice;
    // Rows from the top: the picture's rows grow downwards, the slice's bottom margin is the last.
    const SliceCuts cx = Cuts(s.l, s.r, native.x, base->w, w, pixelScale);
    const SliceCuts cy = Cuts(s.t, s.b, native.y, base->h, h, pixelScale);
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            SDL_Rect from{cx.from[xi], cy.from[yi], cx.from[xi + 1] - cx.from[xi],
                          cy.from[yi + 1] - cy.from[yi]};
            SDL_Rect to{cx.to[xi], cy.to[yi], cx.to[xi + 1] - cx.to[xi], cy.to[yi + 1] - cy.to[yi]};
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            if (from.w == to.w && from.h == to.h)
                SDL_BlitSurface(base, &from, out, &to);
            else
                SDL_SoftStretchLinear(base, &from, out, &to);
        }
    SDL_FreeSurface(base);
    return out;
}

TextRaster RasteriseText(const TextDraw& d, float pixelScale) {
    text::Style style;
    style.size = d.size;
    style.minSize = d.minSize;
    style.colour = ToSdl(d.color);
    style.lineSpacing = d.lineSpacing;
    style.align = d.align;
    style.overflow = d.overflow;
    style.wrap = d.wrap;
    std::string markup = d.rich ? *d.text : text::Escape(*d.text);
    text::Layout layout = text::LayOut(markup, style, d.rect.w, d.rect.h, pixelScale);
    TextRaster r;
    r.fits = layout.fits;
    std::u32string missing(layout.missing.begin(), layout.missing.end());
    r.missingGlyphs = text::ToUtf8(missing);
    r.surface = text::Rasterise(layout);
    r.boxX = layout.boxX;
    r.boxY = layout.boxY;
    return r;
}

}  // namespace pf
