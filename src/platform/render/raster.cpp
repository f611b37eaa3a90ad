/*
 * Turns sprites and laid-out text into SDL surfaces, which pass to the caller to free.
 * RasteriseSprite picks a drawing route by the sprite's kind and reports a failure;
 * RasteriseSliced has it draw the picture at its native size times the pixel scale, then spreads
 * nine cells of that over the target. OpaqueInterior works on a finished surface and finds a
 * rectangle around its centre with no see-through pixel. RasteriseText lays text out and returns
 * the surface with the position of its box.
 */
#include "platform/render/raster.h"

#include <SDL_image.h>

#include "platform/faults.h"
#include "platform/picture/library.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace pf {

namespace {
// Channels are clamped to 0..1 and rounded to the nearest step: 0.5 becomes 127.5, plus 0.5 is
// 128. The result is fully opaque in every case.
SDL_Color ToSdl(Color c) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative; drawn pictures are held to these values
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
    // A font without the glyph gives no picture at all, which RasteriseSprite then reports.
    if (!layout.missing.empty()) return nullptr;
    SDL_Surface* full = text::Rasterise(layout);
    if (!full) return nullptr;
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, px, px, 32, SDL_PIXELFORMAT_ARGB8888);
    // The laid-out surface need not start at the box, so the px by px square is cut out at the
    // box's own position.
    SDL_Rect from{layout.boxX, layout.boxY, px, px};
    // Copies pixels with their alpha. Blending onto the empty square would darken soft edges: a
    // channel of 200 at half alpha would be stored as about 100.
    SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(full, &from, square, nullptr);
    SDL_FreeSurface(full);
    return square;
}
}  // namespace

SDL_Surface* RasteriseSprite(const Sprite& sprite, int w, int h) {
    // A side that was rounded down to nothing still gets one pixel.
    w = std::max(w, 1);
    h = std::max(h, 1);
    SDL_Surface* s = nullptr;
    switch (sprite.kind()) {
        case Sprite::Kind::Svg: {
            // The stream reads sprite.svg in place, without a copy. IMG_LoadSizedSVG_RW leaves it
            // open, so it is closed here.
            SDL_RWops* rw = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
            s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
            break;
        }
        case Sprite::Kind::Png:
            // The file comes back at its own pixel size, whatever w and h are, so callers go by
            // the size of the surface.
            s = IMG_Load(sprite.file.c_str());
            break;
        case Sprite::Kind::Emoji:
            // Emoji are square: a request for 40 x 24 gives 40 x 40.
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
    // Cell i runs from edge i to edge i + 1.
    int from[4], to[4];
};

SliceCuts Cuts(float low, float high, float native, int sourcePixels, int targetPixels, float pixelScale) {
    // Margins keep their canvas size unless the box is too small for them.
    const float box = targetPixels / pixelScale;
    // With margins of 10 and 10, 30 target pixels and a scale of 2, the box is 15 units, so k is
    // 0.75 and each margin takes 15 pixels, leaving no middle. The small floor avoids dividing by
    // zero when both margins are 0.
    const float k = std::min(1.0f, box / std::max(low + high, 0.001f));
    // Measured from the surface itself, as its size can differ from native times scale through
    // rounding up or a file's own size. `native` must not be 0; RasteriseSliced checks that first.
    const float perUnit = sourcePixels / native;
    auto at = [](float v, int most) { return std::clamp(static_cast<int>(std::lround(v)), 0, most); };
    SliceCuts c;
    c.from[0] = 0;
    c.from[1] = at(low * perUnit, sourcePixels);
    // Keeps the edges in order when the margins together exceed the picture; a cell may become
    // empty but not negative.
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
    // Without a native size the margins have no unit to be measured in, so the picture is drawn
    // whole.
    if (native.x <= 0 || native.y <= 0) return RasteriseSprite(sprite, w, h);
    SDL_Surface* drawn = RasteriseSprite(sprite, static_cast<int>(std::ceil(native.x * pixelScale)),
                                         static_cast<int>(std::ceil(native.y * pixelScale)));
    if (!drawn) return nullptr;
    // SDL's linear stretch needs 32-bit surfaces of one format, so the base is brought to the
    // format of `out`.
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
            // Native width 32, margins of 8, scale 1 and target width 100 give source edges 0, 8,
            // 24, 32 and target edges 0, 8, 92, 100: the corners stay 8 wide and the middle goes
            // from 16 to 84.
            SDL_Rect from{cx.from[xi], cy.from[yi], cx.from[xi + 1] - cx.from[xi],
                          cy.from[yi + 1] - cy.from[yi]};
            SDL_Rect to{cx.to[xi], cy.to[yi], cx.to[xi + 1] - cx.to[xi], cy.to[yi + 1] - cy.to[yi]};
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            // Cells of equal size are copied pixel for pixel, which keeps unshrunk corners sharp.
            if (from.w == to.w && from.h == to.h)
                SDL_BlitSurface(base, &from, out, &to);
            else
                SDL_SoftStretchLinear(base, &from, out, &to);
        }
    SDL_FreeSurface(base);
    return out;
}

namespace {
// Counts of see-through pixels over a window of a surface, any rectangle of it asked in constant time.
class SeeThroughCounts {
  public:
    // The table has an extra row and column of zeros at the top and left, so In needs no special
    // case at the edges. The surface must have 4 bytes a pixel and stay locked while this runs,
    // and the window must lie inside it.
    SeeThroughCounts(const SDL_Surface* s, SDL_Rect window)
        : at_(window), sums_(static_cast<size_t>(window.w + 1) * (window.h + 1)) {
        const Uint32 mask = s->format->Amask;
        for (int y = 0; y < window.h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                static_cast<ptrdiff_t>(window.y + y) * s->pitch) +
                window.x;
            int run = 0;
            for (int x = 0; x < window.w; ++x) {
                run += (row[x] & mask) != mask;
                // The count for everything above, plus this row's count so far.
                Sum(x + 1, y + 1) = Sum(x + 1, y) + run;
            }
        }
    }
    // See-through pixels in [x0, x1) x [y0, y1), in the surface's own pixels.
    int In(int x0, int y0, int x1, int y1) const {
        x0 -= at_.x, x1 -= at_.x, y0 -= at_.y, y1 -= at_.y;
        // The top left block is taken away twice, so it is added back once.
        return Sum(x1, y1) - Sum(x0, y1) - Sum(x1, y0) + Sum(x0, y0);
    }

  private:
    int& Sum(int x, int y) { return sums_[static_cast<size_t>(y) * (at_.w + 1) + x]; }
    int Sum(int x, int y) const { return sums_[static_cast<size_t>(y) * (at_.w + 1) + x]; }
    SDL_Rect at_;
    std::vector<int> sums_;
};
}  // namespace

SDL_Rect OpaqueInterior(SDL_Surface* s) {
    const Uint32 mask = s->format->Amask;
    // A format without alpha has no see-through pixels.
    if (!mask) return {0, 0, s->w, s->h};
    if (s->format->BytesPerPixel != 4 || s->w < 1 || s->h < 1) return {};
    // Pixels may be read directly only while the surface is locked. Both early returns come before
    // this, and the code below has one way out through the unlock.
    SDL_LockSurface(s);
    auto opaque = [s, mask](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        return (row[x] & mask) == mask;
    };
    const int cx = s->w / 2, cy = s->h / 2;
    SDL_Rect out{};
    if (opaque(cx, cy)) {
        // The opaque runs through the centre bound the search; within them the rectangle is inset evenly
        // until no pixel shows through, then each side is pushed back out as far as it can go.
        int l = cx, r = cx + 1, t = cy, b = cy + 1;
        while (l > 0 && opaque(l - 1, cy)) --l;
        while (r < s->w && opaque(r, cy)) ++r;
        while (t > 0 && opaque(cx, t - 1)) --t;
        while (b < s->h && opaque(cx, b)) ++b;
        const SeeThroughCounts counts(s, {l, t, r - l, b - t});
        // The largest inset that still leaves the centre pixel inside the rectangle.
        const int most = std::min({cx - l, r - 1 - cx, cy - t, b - 1 - cy});
        int low = 0, high = most;
        // A larger inset lies within a smaller one, so once an inset is clear all larger ones are
        // too, and halving finds the smallest. For a 10 x 10 picture with just its four corner
        // pixels see-through, insets 2 and 1 are clear and 0 is not, so it ends at 1.
        while (low < high) {
            const int d = (low + high) / 2;
            if (counts.In(l + d, t + d, r - d, b - d) == 0)
                high = d;
            else
                low = d + 1;
        }
        int x0 = l + low, y0 = t + low, x1 = r - low, y1 = b - low;
        // The largest inset is not tested by the search, so it may still show through; the result
        // then stays empty. In the 10 x 10 case the left and right sides grow back to 0 and 10,
        // after which the corners stop the top and bottom, giving {0, 1, 10, 8}.
        if (counts.In(x0, y0, x1, y1) == 0) {
            while (x0 > l && counts.In(x0 - 1, y0, x0, y1) == 0) --x0;
            while (x1 < r && counts.In(x1, y0, x1 + 1, y1) == 0) ++x1;
            while (y0 > t && counts.In(x0, y0 - 1, x1, y0) == 0) --y0;
            while (y1 < b && counts.In(x0, y1, x1, y1 + 1) == 0) ++y1;
            out = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    SDL_UnlockSurface(s);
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
    // Plain text is escaped so that markup characters in it are shown as typed. d.text must point
    // to a string.
    std::string markup = d.rich ? *d.text : text::Escape(*d.text);
    text::Layout layout = text::LayOut(markup, style, d.rect.w, d.rect.h, pixelScale);
    TextRaster r;
    r.fits = layout.fits;
    std::u32string missing(layout.missing.begin(), layout.missing.end());
    r.missingGlyphs = text::ToUtf8(missing);
    r.surface = text::Rasterise(layout);
    // Where the layout box starts within the surface, so the caller can line the box up with its
    // rectangle.
    r.boxX = layout.boxX;
    r.boxY = layout.boxY;
    return r;
}

}  // namespace pf
