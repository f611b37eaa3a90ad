/*
 * Draws layouts to real surfaces and inspects the pixels: size, colours, clipping and where the
 * ink lies. A test calls LayOut, hands the result to a Picture, which rasterises and owns the
 * surface, and then reads it through At and Ink. Positions in the layout, such as a glyph's x, are
 * pixel positions in the surface, so the tests use them to tell one glyph's pixels from the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/text/text.h"

namespace pf::text {
namespace {

// A rasterised label, freed when done.
struct Picture {
    // Takes over the surface that Rasterise returns. Copying is deleted because two Pictures would
    // free the same surface.
    explicit Picture(const Layout& layout) : surface(Rasterise(layout)) {}
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Rows are stepped by pitch in bytes, since a row may be longer than its pixels. Coordinates
    // are not checked, so callers must stay within w and h. The top byte of the result is alpha.
    uint32_t At(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
    }

    // The rectangle of pixels that are not fully transparent.
    SDL_Rect Ink() const {
        // The edges start inside out, so the first inked pixel sets them all, and a right edge
        // still at -1 means there was no ink.
        int left = surface->w, top = surface->h, right = -1, bottom = -1;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (At(x, y) >> 24) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right < 0) return {0, 0, 0, 0};
        // Both edges are inclusive, hence the 1: ink in columns 3 to 7 is 5 wide.
        return {left, top, right - left + 1, bottom - top + 1};
    }

    SDL_Surface* surface;
};

Style Sized(float size) {
    Style style;
    style.size = size;
    return style;
}

TEST(Raster, SurfaceMatchesTheLayoutAndScalesWithThePixelScale) {
    const Layout one = LayOut("你好，世界", Sized(20), 120, 40, 1);
    const Layout two = LayOut("你好，世界", Sized(20), 120, 40, 2);
    Picture a(one), b(two);
    ASSERT_NE(a.surface, nullptr);
    ASSERT_NE(b.surface, nullptr);
    EXPECT_EQ(a.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(a.surface->w, one.width);
    EXPECT_EQ(a.surface->h, one.height);
    EXPECT_EQ(one.height, 40);
    EXPECT_EQ(two.height, 80);
    // The picture has a margin of boxX on both sides of the 120-pixel box.
    EXPECT_EQ(one.width - 2 * one.boxX, 120);
    EXPECT_EQ(two.width - 2 * two.boxX, 240);
    // Drawn at the real size rather than stretched: the ink doubles too.
    const SDL_Rect inkA = a.Ink(), inkB = b.Ink();
    // Soft glyph edges do not double exactly, so a few pixels of difference are allowed.
    EXPECT_NEAR(inkB.w, 2 * inkA.w, 3);
    EXPECT_NEAR(inkB.h, 2 * inkA.h, 3);
}

TEST(Raster, TextTakesItsMarkupColour) {
    const Layout layout =
        LayOut("<color=#ff0000>国</color><color=#0000ff80>国</color>", Sized(30), 100, 50, 1);
    Picture picture(layout);
    // The second glyph's pen position divides the picture into a red and a blue part.
    const int split = static_cast<int>(layout.glyphs[1].x);
    int redAlpha = 0, blueAlpha = 0;
    for (int y = 0; y < picture.surface->h; ++y)
        for (int x = 0; x < picture.surface->w; ++x) {
            const uint32_t p = picture.At(x, y), alpha = p >> 24;
            if (!alpha) continue;
            // Straight alpha: the colour stays pure however faint the edge.
            if (x < split) {
                EXPECT_EQ(p & 0xFFFFFF, 0xFF0000u);
                redAlpha = std::max(redAlpha, static_cast<int>(alpha));
            } else {
                EXPECT_EQ(p & 0xFFFFFF, 0x0000FFu);
                blueAlpha = std::max(blueAlpha, static_cast<int>(alpha));
            }
        }
    // The strongest pixel lies fully inside a stroke, so its alpha is the tag's own: 255 when none
    // is given, 128 for hex 80.
    EXPECT_EQ(redAlpha, 255);
    EXPECT_EQ(blueAlpha, 128);
}

TEST(Raster, EmojiAreDrawnInColourInline) {
    const Layout layout = LayOut("口🍜口", Sized(32), 200, 60, 1);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    Picture picture(layout);
    const int from = static_cast<int>(layout.glyphs[1].x), to = static_cast<int>(layout.glyphs[2].x);
    // Plain text has one colour whatever its alpha, here the style's default black. Many colours
    // between the two pen positions prove that the emoji kept its own.
    std::set<uint32_t> emojiColours, textColours;
    int top = picture.surface->h, bottom = -1;
    for (int y = 0; y < picture.surface->h; ++y)
        for (int x = 0; x < picture.surface->w; ++x) {
            const uint32_t p = picture.At(x, y);
            if (!(p >> 24)) continue;
            if (x >= from && x < to) {
                emojiColours.insert(p & 0xFFFFFF);
                top = std::min(top, y), bottom = std::max(bottom, y);
            } else {
                textColours.insert(p & 0xFFFFFF);
            }
        }
    EXPECT_GT(emojiColours.size(), 20u);
    EXPECT_EQ(textColours, (std::set<uint32_t>{0}));
    // Scaled from its one bitmap size down to the line's size.
    EXPECT_LE(bottom - top + 1, 32);
    EXPECT_GE(bottom - top + 1, 24);
}

// The tail of a j can reach left of its pen position. A clear first column shows that the margin
// had room for it.
TEST(Raster, InkReachingLeftOfThePenIsNotCut) {
    const Layout layout = LayOut("j", Sized(40), 100, 60, 1);
    Picture picture(layout);
    EXPECT_GT(picture.Ink().x, 0);
}

// Ten ideographs of 20 pixels make a 200-pixel line for a box of 60, and the box's height has room
// for just one line. Truncation keeps the picture at the box's size, while Overflow must make room
// for the full 200 pixels and three lines.
TEST(Raster, TruncateClipsToTheBoxAndOverflowGrowsPastIt) {
    Style style = Sized(20);
    style.wrap = false;
    const char* text = "一二三四五六七八九十\n二\n三";
    const Layout clipped = LayOut(text, style, 60, 30, 1);
    EXPECT_FALSE(clipped.fits);
    EXPECT_EQ(clipped.lines.size(), 1u);
    EXPECT_EQ(clipped.width - 2 * clipped.boxX, 60);
    EXPECT_EQ(clipped.height, 30);
    Picture picture(clipped);
    EXPECT_EQ(picture.Ink().x + picture.Ink().w, picture.surface->w);  // cut at the edge, not wrapped

    style.overflow = Overflow::Overflow;
    const Layout grown = LayOut(text, style, 60, 30, 1);
    EXPECT_EQ(grown.lines.size(), 3u);
    EXPECT_GE(grown.width - 2 * grown.boxX, 200);
    EXPECT_GE(grown.height, 3 * 28);
}

// A box over 10 pixels wide is a visible sign, where a blank would hide the gap.
TEST(Raster, MissingGlyphsShowAsBoxes) {
    const Layout layout = LayOut("\uF8FF", Sized(30), 100, 50, 1);
    ASSERT_EQ(layout.missing.size(), 1u);
    Picture picture(layout);
    EXPECT_GT(picture.Ink().w, 10);
}

// Even a box of no size must give a surface, so that callers need no special case for empty text.
TEST(Raster, EmptyTextGivesABlankSurface) {
    const Layout layout = LayOut("", Sized(30), 0, 0, 1);
    Picture picture(layout);
    ASSERT_NE(picture.surface, nullptr);
    EXPECT_EQ(picture.Ink().w, 0);
}

// Layout after CloseFonts must open the text and emoji fonts again by itself. Equal ink shows that
// they come back at the same sizes.
TEST(Raster, FontsReopenAfterClosing) {
    const Layout before = LayOut("字🍜", Sized(24), 100, 40, 1);
    Picture first(before);
    const SDL_Rect ink = first.Ink();
    CloseFonts();
    const Layout after = LayOut("字🍜", Sized(24), 100, 40, 1);
    Picture second(after);
    const SDL_Rect again = second.Ink();
    EXPECT_EQ(ink.x, again.x);
    EXPECT_EQ(ink.w, again.w);
    EXPECT_EQ(ink.h, again.h);
}

}  // namespace
}  // namespace pf::text
