// Laying out text: clusters measured in em, broken into lines, fitted to the box, placed in pixels.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/breaking.h"
#include "platform/text/fonts.h"
#include "platform/text/markup.h"
#include "platform/text/text.h"

namespace pf::text {

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// A wild <size> or pixel scale must not ask SDL for a surface larger than this.
constexpr int kLargestRaster = 4096;  // a 4K screen, and 64 MB at most
// Rounding that still counts as fitting, in pixels.
constexpr float kSlack = 0.01f;
// Room left and right of the box, in em, for glyph ink that reaches past its advance.
constexpr float kInkPad = 0.1f;

constexpr char32_t kTextSelector = 0xFE0E, kEmojiSelector = 0xFE0F, kKeycap = 0x20E3, kJoiner = 0x200D;
constexpr char32_t kFirstSkinTone = 0x1F3FB, kLastSkinTone = 0x1F3FF;

// One cluster and what layout needs of it at any size.
struct Unit {
    uint32_t start, count;  // code points in the shown text
    uint16_t flags;         // BreakFlag
    bool drawn;             // spaces, newlines and format characters take room at most
    Face face;
    float advance;  // em
    float size;     // canvas units
    SDL_Color colour;
};

struct Prepared {
    std::u32string text;
    std::vector<Unit> units;
    std::vector<char32_t> missing;
};

// One line in units: [first, end) without its trailing spaces; `next` is where the following line starts.
struct Span {
    uint32_t first = 0, end = 0, next = 0;
    bool newline = false;
    float width = 0, ascent = 0, descent = 0, top = 0;
    float Height() const { return ascent + descent; }
};

// The text broken and stacked at one size.
struct Pass {
    float sizeScale = 1;
    std::vector<int> pixelSizes;  // per unit
    std::vector<float> widths;    // per unit, pixels
    std::vector<Span> lines;
    float width = 0, height = 0;
    bool fits = true;
};

// The box and the scale in pixels, with bad numbers made harmless.
struct Frame {
    float scale, boxW, boxH;
};

float Positive(float value, float fallback) { return std::isfinite(value) && value > 0 ? value : fallback; }

float BoxSide(float canvas, float scale) { return canvas >= 0 ? canvas * scale : 0; }  // NaN becomes 0

int PixelSize(float pixels) {
    if (!(pixels >= 1)) return 1;
    return pixels >= kLargestPixelSize ? kLargestPixelSize : static_cast<int>(std::lround(pixels));
}

bool IsSkinTone(char32_t code) { return code >= kFirstSkinTone && code <= kLastSkinTone; }

// Colour when the sequence or the base asks for it and the emoji font has it; else the text font if it can.
Face ChooseFace(std::u32string_view cluster, Fonts& fonts) {
    bool emoji = PrefersEmoji(cluster[0]);
    for (char32_t code : cluster.substr(1)) {
        if (code == kTextSelector) emoji = false;
        if (code == kEmojiSelector || code == kKeycap || code == kJoiner || IsSkinTone(code)) emoji = true;
    }
    if (emoji && fonts.HasEmoji(cluster[0])) return Face::Emoji;
    bool text = true;
    for (char32_t code : cluster) text = text && (IsInvisible(code) || fonts.HasText(code));
    if (text) return Face::Text;
    return fonts.HasEmoji(cluster[0]) ? Face::Emoji : Face::Missing;
}

void NoteMissing(std::u32string_view cluster, Fonts& fonts, std::vector<char32_t>& missing) {
    for (char32_t code : cluster) {
        if (IsInvisible(code) || fonts.HasText(code)) continue;
        if (std::find(missing.begin(), missing.end(), code) == missing.end()) missing.push_back(code);
    }
}

float TextAdvance(std::u32string_view cluster, Fonts& fonts) {
    float advance = 0;
    for (char32_t code : cluster)
        if (!IsInvisible(code)) advance += fonts.TextAdvance(code == U'\t' ? U' ' : code);
    return advance;
}

Unit MakeUnit(const Cluster& cluster, std::u32string_view text, const StyledCode& looks, float baseSize) {
    Fonts& fonts = Fonts::Get();
    const std::u32string_view codes = text.substr(cluster.start, cluster.count);
    Unit unit{cluster.start,
              cluster.count,
              BreakFlags(codes[0]),
              true,
              Face::Text,
              0,
              looks.size > 0 ? looks.size : baseSize,
              looks.colour};
    if (unit.flags & kNewline) {
        unit.drawn = false;
    } else if ((unit.flags & kSpace) || IsInvisible(codes[0])) {
        unit.drawn = false;
        unit.advance = TextAdvance(codes, fonts);
    } else {
        unit.face = ChooseFace(codes, fonts);
        // An emoji sits among ideographs and may break like one.
        if (unit.face == Face::Emoji) unit.flags |= kWide;
        unit.advance = unit.face == Face::Emoji ? fonts.EmojiAdvance(codes) : TextAdvance(codes, fonts);
    }
    return unit;
}

Prepared Prepare(std::string_view markup, const Style& style) {
    const std::vector<StyledCode> styled = ParseMarkup(markup, style.colour);
    Prepared out;
    out.text.reserve(styled.size());
    for (const StyledCode& code : styled) out.text += code.code;
    const std::vector<Cluster> clusters = SplitClusters(out.text);
    out.units.reserve(clusters.size());
    for (const Cluster& cluster : clusters) {
        out.units.push_back(MakeUnit(cluster, out.text, styled[cluster.start], style.size));
        if (out.units.back().face == Face::Missing)
            NoteMissing(std::u32string_view(out.text).substr(cluster.start, cluster.count), Fonts::Get(),
                        out.missing);
    }
    return out;
}

// Where a word too long for its line is cut: before the unit that overflows, unless that would start the
// next line with a closing mark or end this one with an opening mark.
uint32_t ForcedBreak(const std::vector<Unit>& units, uint32_t first, uint32_t overflow) {
    for (uint32_t at = overflow; at > first; --at)
        if (PunctuationAllows(units[at - 1].flags, units[at].flags)) return at;
    return overflow;
}

// Finds the line that starts at `first`: greedy, breaking at the last place the rules allow.
Span NextLine(const std::vector<Unit>& units, const std::vector<float>& widths, uint32_t first,
              float maxWidth) {
    const uint32_t count = static_cast<uint32_t>(units.size());
    Span span{first, count, count};
    float width = 0;
    uint32_t lastBreak = first;  // the last unit a new line may start at; `first` while there is none
    for (uint32_t i = first; i < count; ++i) {
        const uint16_t flags = units[i].flags;
        if (flags & kNewline) {
            span.end = i, span.next = i + 1, span.newline = true;
            return span;
        }
        if (!(flags & kSpace) && i > first && width + widths[i] > maxWidth + kSlack) {
            span.end = span.next = lastBreak > first ? lastBreak : ForcedBreak(units, first, i);
            return span;
        }
        width += widths[i];
        if (i + 1 < count && CanBreak(flags, units[i + 1].flags)) lastBreak = i + 1;
    }
    return span;
}

// Trims trailing spaces and measures the line.
void MeasureLine(Span& span, const std::vector<Unit>& units, const Pass& pass, int basePixels) {
    while (span.end > span.first && (units[span.end - 1].flags & (kSpace | kBreakAfter))) --span.end;
    Fonts& fonts = Fonts::Get();
    const float ascent = fonts.Ascent(), descent = fonts.Descent();
    // An empty line is as tall as its newline, or the base size at the very end.
    const uint32_t last = std::max(span.end, std::min(span.first + 1, static_cast<uint32_t>(units.size())));
    int tallest = span.first < last ? 0 : basePixels;
    for (uint32_t i = span.first; i < last; ++i) tallest = std::max(tallest, pass.pixelSizes[i]);
    for (uint32_t i = span.first; i < span.end; ++i) span.width += pass.widths[i];
    span.ascent = ascent * tallest;
    span.descent = descent * tallest;
}

Pass RunPass(const Prepared& text, const Style& style, const Frame& frame, float sizeScale, int basePixels) {
    Pass pass;
    pass.sizeScale = sizeScale;
    const float unitScale = frame.scale * sizeScale;
    for (const Unit& unit : text.units) {
        pass.pixelSizes.push_back(PixelSize(unit.size * unitScale));
        pass.widths.push_back(unit.advance * static_cast<float>(pass.pixelSizes.back()));
    }
    float wrapAt = kUnbounded;
    if (style.wrap) wrapAt = frame.boxW;
    uint32_t first = 0;
    bool more = true;
    while (more) {
        Span span = NextLine(text.units, pass.widths, first, wrapAt);
        MeasureLine(span, text.units, pass, basePixels);
        span.top =
            pass.lines.empty() ? 0 : pass.lines.back().top + pass.lines.back().Height() * style.lineSpacing;
        pass.width = std::max(pass.width, span.width);
        pass.lines.push_back(span);
        first = span.next;
        more = first < text.units.size() || span.newline;
    }
    pass.height = pass.lines.back().top + pass.lines.back().Height();
    pass.fits = pass.width <= frame.boxW + kSlack && pass.height <= frame.boxH + kSlack;
    return pass;
}

// The largest size from the base down to the minimum at which the text fits, else the minimum.
Pass Shrink(const Prepared& text, const Style& style, const Frame& frame, int basePixels, int minPixels) {
    auto at = [&](int pixels) {
        return RunPass(text, style, frame, static_cast<float>(pixels) / basePixels, basePixels);
    };
    Pass best = at(minPixels);
    if (!best.fits) return best;
    int low = minPixels, high = basePixels - 1;  // `low` fits; the base did not
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        Pass pass = at(middle);
        if (pass.fits) {
            low = middle;
            best = std::move(pass);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Drops the lines below the box, keeping the first so that something shows.
void Truncate(Pass& pass, float boxH) {
    size_t keep = 1;
    while (keep < pass.lines.size() && pass.lines[keep].top + pass.lines[keep].Height() <= boxH + kSlack)
        ++keep;
    pass.lines.resize(keep);
    pass.height = pass.lines.back().top + pass.lines.back().Height();
}

float Offset(float box, float content, float fraction) {
    return std::isfinite(box) ? (box - content) * fraction : 0;
}

// Pixel bounds of a raster that holds the box (and with Overflow, everything outside it too).
struct Bounds {
    float left = kUnbounded, top = kUnbounded, right = -kUnbounded, bottom = -kUnbounded;
    void Add(float l, float t, float r, float b) {
        left = std::min(left, l), top = std::min(top, t), right = std::max(right, r),
        bottom = std::max(bottom, b);
    }
};

void AddGlyphs(Layout& out, const Prepared& text, const Pass& pass, const Span& span, float x,
               float baseline) {
    for (uint32_t i = span.first; i < span.end; ++i) {
        const Unit& unit = text.units[i];
        if (unit.drawn)
            out.glyphs.push_back(
                {unit.start, unit.count, unit.face, pass.pixelSizes[i], x, baseline, unit.colour});
        x += pass.widths[i];
    }
}

Line MakeLine(const Prepared& text, const Span& span, float top) {
    const auto size = static_cast<uint32_t>(text.text.size());
    const uint32_t start = span.first < text.units.size() ? text.units[span.first].start : size;
    const uint32_t end =
        span.end > span.first ? text.units[span.end - 1].start + text.units[span.end - 1].count : start;
    return {start, end, top, span.Height(), span.width};
}

// A pixel coordinate held to a range that int arithmetic can take.
int ToPixel(float value) {
    constexpr float kLimit = 4 * kLargestRaster;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Moves everything so that the raster starts at (0, 0), and sizes it.
void FitRaster(Layout& out, const Bounds& bounds, int pad) {
    const int left = ToPixel(std::floor(bounds.left)) - pad;
    const int top = ToPixel(std::floor(bounds.top));
    out.width = std::clamp(ToPixel(std::ceil(bounds.right)) + pad - left, 1, kLargestRaster);
    out.height = std::clamp(ToPixel(std::ceil(bounds.bottom)) - top, 1, kLargestRaster);
    for (Glyph& glyph : out.glyphs) glyph.x -= left, glyph.baseline -= top;
    for (Line& line : out.lines) line.top -= top;
    out.boxX = -left;
    out.boxY = -top;
}

Layout Place(Prepared&& text, const Pass& pass, const Style& style, const Frame& frame) {
    static constexpr float kFractions[] = {0, 0.5f, 1};
    const float across = kFractions[static_cast<int>(style.align) % 3];
    const float down = kFractions[static_cast<int>(style.align) / 3];
    Layout out;
    const float blockTop = Offset(frame.boxH, pass.height, down);
    Bounds content;
    int largest = 1;
    for (const Span& span : pass.lines) {
        const float x = Offset(frame.boxW, span.width, across), top = blockTop + span.top;
        AddGlyphs(out, text, pass, span, x, std::round(top + span.ascent));
        out.lines.push_back(MakeLine(text, span, top));
        content.Add(x, top, x + span.width, top + span.Height());
    }
    for (int pixels : pass.pixelSizes) largest = std::max(largest, pixels);
    const bool clip = style.overflow != Overflow::Overflow;
    Bounds raster = clip ? Bounds{} : content;
    raster.Add(0, 0, std::isfinite(frame.boxW) ? frame.boxW : content.right,
               std::isfinite(frame.boxH) ? frame.boxH : content.bottom);
    if (clip && !std::isfinite(frame.boxW)) raster.Add(content.left, 0, content.right, 0);
    if (clip && !std::isfinite(frame.boxH)) raster.Add(0, content.top, 0, content.bottom);
    FitRaster(out, raster, static_cast<int>(std::ceil(kInkPad * largest)));
    out.text = std::move(text.text);
    out.missing = std::move(text.missing);
    out.sizeScale = pass.sizeScale;
    out.fits = pass.fits;
    return out;
}

Style Sanitised(const Style& style) {
    const Style defaults;
    Style out = style;
    out.size = Positive(style.size, defaults.size);
    out.minSize = std::min(out.size, Positive(style.minSize, out.size));
    out.lineSpacing = Positive(style.lineSpacing, defaults.lineSpacing);
    if (static_cast<int>(out.align) > static_cast<int>(Align::LowerRight)) out.align = defaults.align;
    return out;
}

}  // namespace

Layout LayOut(std::string_view markup, const Style& given, float boxW, float boxH, float pixelScale) {
    const Style style = Sanitised(given);
    const float scale = Positive(pixelScale, 1);
    const Frame frame{scale, BoxSide(boxW, scale), BoxSide(boxH, scale)};
    Prepared text = Prepare(markup, style);
    const int basePixels = PixelSize(style.size * scale);
    Pass pass = RunPass(text, style, frame, 1, basePixels);
    const int minPixels = std::min(basePixels, PixelSize(style.minSize * scale));
    if (!pass.fits && style.overflow == Overflow::Shrink && minPixels < basePixels)
        pass = Shrink(text, style, frame, basePixels, minPixels);
    if (!pass.fits && style.overflow != Overflow::Overflow) Truncate(pass, frame.boxH);
    return Place(std::move(text), pass, style, frame);
}

Extent Measure(std::string_view markup, const Style& given, float maxWidth, float pixelScale) {
    const Style style = Sanitised(given);
    const float scale = Positive(pixelScale, 1);
    const Frame frame{scale, maxWidth > 0 ? maxWidth * scale : kUnbounded, kUnbounded};
    const Prepared text = Prepare(markup, style);
    const Pass pass = RunPass(text, style, frame, 1, PixelSize(style.size * scale));
    return {pass.width / scale, pass.height / scale};
}

}  // namespace pf::text
