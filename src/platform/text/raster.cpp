// Drawing a layout: each cluster is drawn once per size, kept, and stamped into the label's surface.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/text/breaking.h"
#include "platform/text/fonts.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace pf::text {

namespace {

// Drawn clusters are dropped all at once past this size; labels are cached above us, so misses are rare.
constexpr size_t kCacheBytes = 16u << 20;
constexpr SDL_Color kWhite{255, 255, 255, 255};

// One drawn cluster: coverage to be tinted (text) or colour pixels (emoji), placed from the pen and baseline.
struct Bitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
    std::vector<uint32_t> pixels;  // straight ARGB
    size_t Bytes() const { return coverage.size() + pixels.size() * sizeof(uint32_t) + sizeof(Bitmap); }
};

struct Key {
    bool emoji;
    int pixelSize;
    std::u32string codes;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const {
        return std::hash<std::u32string>{}(key.codes) ^
               (static_cast<size_t>(key.pixelSize) << 1 | key.emoji) * 0x9E3779B97F4A7C15ull;
    }
};

// An SDL surface that frees itself.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// What SDL_ttf drew, as ARGB8888 whatever it handed back.
Surface Argb(SDL_Surface* drawn) {
    Surface owned(drawn);
    if (!owned || owned->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
    return Surface(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

std::string VisibleUtf8(std::u32string_view codes) {
    std::string out;
    for (char32_t code : codes)
        if (!IsInvisible(code)) AppendUtf8(out, code);
    return out;
}

Bitmap DrawText(std::u32string_view codes, int pixelSize) {
    Bitmap out;
    TTF_Font* font = Fonts::Get().TextFont(pixelSize);
    const std::string utf8 = VisibleUtf8(codes);
    if (!font || utf8.empty()) return out;
    Surface drawn = Argb(TTF_RenderUTF8_Blended(font, utf8.c_str(), kWhite));
    if (!drawn) return out;
    // SDL_ttf starts the surface at the pen, or at the ink when the first glyph reaches left of the pen.
    size_t pos = 0;
    int minX = 0;
    TTF_GlyphMetrics32(font, NextCodePoint(utf8, pos), &minX, nullptr, nullptr, nullptr, nullptr);
    // Only the rows that have ink are kept; SDL_ttf draws the whole line height.
    int first = drawn->h, last = -1;
    for (int y = 0; y < drawn->h; ++y)
        for (int x = 0; x < drawn->w; ++x)
            if (Row(drawn.get(), y)[x] >> 24) first = std::min(first, y), last = y;
    if (last < 0) return out;
    out.left = std::min(0, minX);
    out.top = first - TTF_FontAscent(font);
    out.width = drawn->w;
    out.height = last - first + 1;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const uint32_t* row = Row(drawn.get(), first + y);
        for (int x = 0; x < out.width; ++x) out.coverage[y * out.width + x] = row[x] >> 24;
    }
    return out;
}

// For each target pixel along one axis, the source pixels it covers and the share of each.
struct Tap {
    int index;
    float weight;
};
std::vector<std::vector<Tap>> Taps(int from, int to) {
    std::vector<std::vector<Tap>> taps(to);
    const float ratio = static_cast<float>(from) / to;
    for (int i = 0; i < to; ++i) {
        const float begin = i * ratio, end = (i + 1) * ratio;
        for (int j = static_cast<int>(begin); j < from && j < end; ++j) {
            const float share = std::min(end, j + 1.0f) - std::max(begin, static_cast<float>(j));
            if (share > 0) taps[i].push_back({j, share / ratio});
        }
    }
    return taps;
}

// Area-averaged resampling in premultiplied colour, so transparent edges do not darken.
std::vector<uint32_t> Resample(SDL_Surface* source, int width, int height) {
    const int w = source->w, h = source->h;
    std::vector<float> premultiplied(static_cast<size_t>(w) * h * 4),
        across(static_cast<size_t>(width) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = Row(source, y)[x];
            const float a = (p >> 24) / 255.0f;
            float* out = &premultiplied[(static_cast<size_t>(y) * w + x) * 4];
            out[0] = a, out[1] = ((p >> 16) & 255) * a, out[2] = ((p >> 8) & 255) * a, out[3] = (p & 255) * a;
        }
    const auto tapsX = Taps(w, width), tapsY = Taps(h, height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < width; ++x)
            for (const Tap& tap : tapsX[x])
                for (int c = 0; c < 4; ++c)
                    across[(static_cast<size_t>(y) * width + x) * 4 + c] +=
                        premultiplied[(static_cast<size_t>(y) * w + tap.index) * 4 + c] * tap.weight;
    std::vector<uint32_t> out(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (const Tap& tap : tapsY[y])
                for (int c = 0; c < 4; ++c)
                    sum[c] += across[(static_cast<size_t>(tap.index) * width + x) * 4 + c] * tap.weight;
            const float a = std::min(sum[0], 1.0f);
            if (a <= 0) continue;
            auto channel = [&](int c) {
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative; drawn text relies on it
                return static_cast<uint32_t>(std::clamp(sum[c] / a, 0.0f, 255.0f) + 0.5f);
            };
            out[static_cast<size_t>(y) * width + x] =
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative; drawn text relies on it
                static_cast<uint32_t>(a * 255 + 0.5f) << 24 | channel(1) << 16 | channel(2) << 8 | channel(3);
        }
    return out;
}

// Emoji come at one bitmap size only; they are scaled to one em high and centred on the ideograph square.
Bitmap DrawEmoji(std::u32string_view codes, int pixelSize) {
    Bitmap out;
    TTF_Font* font = Fonts::Get().EmojiFont();
    if (!font) return out;
    Surface drawn = Argb(TTF_RenderUTF8_Blended(font, ToUtf8(codes).c_str(), kWhite));
    if (!drawn || drawn->h <= 0) return out;
    out.height = pixelSize;
    out.width =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(drawn->w) * pixelSize / drawn->h)));
    out.top = -static_cast<int>(std::lround(Fonts::Get().IdeographTop() * pixelSize));
    out.pixels = Resample(drawn.get(), out.width, out.height);
    return out;
}

// Every cluster drawn so far, by face, size and code points.
class GlyphCache {
  public:
    static GlyphCache& Get() {
        static GlyphCache cache;
        return cache;
    }

    const Bitmap& Find(bool emoji, int pixelSize, std::u32string_view codes) {
        Key key{emoji, pixelSize, std::u32string(codes)};
        auto found = bitmaps_.find(key);
        if (found != bitmaps_.end()) return found->second;
        Bitmap bitmap = emoji ? DrawEmoji(codes, pixelSize) : DrawText(codes, pixelSize);
        if (bytes_ + bitmap.Bytes() > kCacheBytes) Clear();
        bytes_ += bitmap.Bytes();
        return bitmaps_.emplace(std::move(key), std::move(bitmap)).first->second;
    }

    void Clear() {
        bitmaps_.clear();
        bytes_ = 0;
    }

  private:
    std::unordered_map<Key, Bitmap, KeyHash> bitmaps_;
    size_t bytes_ = 0;
};

uint32_t Scale255(uint32_t a, uint32_t b) { return (a * b + 127) / 255; }

// Source over destination, both with straight alpha.
inline uint32_t Over(uint32_t destination, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    const uint32_t da = destination >> 24;
    if (a == 0) return destination;
    if (a == 255 || da == 0) return a << 24 | r << 16 | g << 8 | b;
    const uint32_t keep = Scale255(da, 255 - a), oa = a + keep;
    auto mix = [&](uint32_t source, int shift) {
        const uint32_t d = (destination >> shift) & 255;
        return (source * a + d * keep + oa / 2) / oa;
    };
    return oa << 24 | mix(r, 16) << 16 | mix(g, 8) << 8 | mix(b, 0);
}

// Calls `paint(row, x, index)` for each bitmap pixel that lands inside the target.
template <typename Paint>
void EachPixel(SDL_Surface* target, const Bitmap& bitmap, int left, int top, Paint paint) {
    const int x0 = std::max(0, -left), x1 = std::min(bitmap.width, target->w - left);
    const int y0 = std::max(0, -top), y1 = std::min(bitmap.height, target->h - top);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = Row(target, top + y) + left;
        const size_t at = static_cast<size_t>(y) * bitmap.width;
        for (int x = x0; x < x1; ++x) paint(row[x], at + x);
    }
}

void Stamp(SDL_Surface* target, const Bitmap& bitmap, int left, int top, SDL_Color colour) {
    if (!bitmap.coverage.empty()) {
        EachPixel(target, bitmap, left, top, [&](uint32_t& pixel, size_t i) {
            if (bitmap.coverage[i])
                pixel = Over(pixel, colour.r, colour.g, colour.b, Scale255(bitmap.coverage[i], colour.a));
        });
    } else {
        EachPixel(target, bitmap, left, top, [&](uint32_t& pixel, size_t i) {
            const uint32_t p = bitmap.pixels[i];
            if (p >> 24)
                pixel = Over(pixel, (p >> 16) & 255, (p >> 8) & 255, p & 255, Scale255(p >> 24, colour.a));
        });
    }
}

bool Drawable(const Layout& layout, const Glyph& glyph) {
    return glyph.count > 0 && glyph.start + glyph.count <= layout.text.size() && glyph.pixelSize >= 1 &&
           glyph.pixelSize <= kLargestPixelSize && std::isfinite(glyph.x) && std::isfinite(glyph.baseline);
}

}  // namespace

SDL_Surface* Rasterise(const Layout& layout) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, layout.width), std::max(1, layout.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;  // SDL hands new surfaces over cleared, so it starts transparent
    const std::u32string_view text = layout.text;
    for (const Glyph& glyph : layout.glyphs) {
        if (!Drawable(layout, glyph)) continue;
        const bool emoji = glyph.face == Face::Emoji;
        const Bitmap& bitmap =
            GlyphCache::Get().Find(emoji, glyph.pixelSize, text.substr(glyph.start, glyph.count));
        const int left = static_cast<int>(std::lround(glyph.x)) + bitmap.left;
        const int top = static_cast<int>(std::lround(glyph.baseline)) + bitmap.top;
        Stamp(surface, bitmap, left, top, glyph.colour);
    }
    return surface;
}

void CloseFonts() {
    GlyphCache::Get().Clear();
    Fonts::Get().Close();
}

}  // namespace pf::text
