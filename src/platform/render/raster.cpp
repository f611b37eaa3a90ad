#include "platform/render/raster.h"

#include <SDL_image.h>

#include "platform/faults.h"
#include "platform/text/text.h"

namespace pf {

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
        case Sprite::Kind::Png: s = IMG_Load(sprite.file.c_str()); break;
        case Sprite::Kind::Emoji: s = text::RasteriseEmoji(sprite.emoji, std::max(w, h)); break;
    }
    if (!s) Fault("picture \"" + sprite.name() + "\" could not be drawn: " + SDL_GetError());
    return s;
}

TextRaster RasteriseText(const TextDraw& d, int w, int h, float pixelScale) {
    text::Style style;
    style.size = d.size;
    style.minSize = d.minSize;
    style.color = d.color;
    style.lineSpacing = d.lineSpacing;
    style.align = d.align;
    style.overflow = d.overflow;
    style.wrap = d.wrap;
    std::string markup = d.rich ? *d.text : text::Escape(*d.text);
    text::Layout layout = text::LayOut(markup, style, d.rect.w, d.rect.h, pixelScale);
    TextRaster r;
    r.fits = layout.fits;
    r.missingGlyphs = layout.missing;
    r.surface = text::Rasterise(layout, w, h);
    return r;
}

}  // namespace pf
