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
