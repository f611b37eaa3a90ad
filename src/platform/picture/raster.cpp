#include "platform/picture/raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <regex>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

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

// The SVG reader's cost grows with the pixels drawn: a picture of at least this many pixels is drawn as
// horizontal bands, each on its own thread, so a house or a full-screen cover does not hold up a frame.
constexpr long kBandPixels = 64L * 1024;
constexpr int kMostBands = 8;

// What the composed document's root says: the drawing's viewBox and where the drawing after the root starts.
struct Root {
    double x = 0, y = 0, width = 0, height = 0;
    size_t drawingAt = 0;
};

// The root of a document written as the composer writes it (a size, a viewBox stretched to it, and nothing
// else); nothing for any other root, which is then drawn whole, since a band could not keep what it says.
std::optional<Root> ReadRoot(const std::string& svg) {
    static const std::regex attribute(R"re(\s+([A-Za-z:]+)="([^"]*)")re");
    if (!svg.starts_with("<svg")) return std::nullopt;
    const size_t end = svg.find('>');
    if (end == std::string::npos) return std::nullopt;
    const std::string tag = svg.substr(4, end - 4);
    std::optional<std::string> box;
    bool stretched = false;
    size_t read = 0;
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute); it != std::sregex_iterator();
         ++it) {
        if (static_cast<size_t>(it->position()) != read) return std::nullopt;
        read += static_cast<size_t>(it->length());
        const std::string name = (*it)[1], value = (*it)[2];
        if (name == "viewBox")
            box = value;
        else if (name == "preserveAspectRatio")
            stretched = value == "none";
        else if (name != "xmlns" && name != "width" && name != "height")
            return std::nullopt;
    }
    if (read != tag.size() || !box || !stretched) return std::nullopt;
    Root root;
    std::istringstream numbers(*box);
    if (!(numbers >> root.x >> root.y >> root.width >> root.height) || !(root.width > 0) ||
        !(root.height > 0))
        return std::nullopt;
    root.drawingAt = end + 1;
    return root;
}

std::string Num(double v) {
    char text[32];
    const auto [end, fault] = std::to_chars(text, text + sizeof text, v);
    return fault == std::errc{} ? std::string(text, end) : "0";
}

// The drawing of a document of w x h pixels under a root that shows only `region` of it, at the same scale.
std::string Framed(const std::string& svg, const Root& root, int w, int h, const SDL_Rect& region) {
    const double perX = root.width / w, perY = root.height / h;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(region.w) + "\" height=\"" +
           std::to_string(region.h) + "\" viewBox=\"" + Num(root.x + region.x * perX) + " " +
           Num(root.y + region.y * perY) + " " + Num(region.w * perX) + " " + Num(region.h * perY) +
           "\" preserveAspectRatio=\"none\">" + svg.substr(root.drawingAt);
}

SDL_Surface* DrawWhole(const std::string& svg, int w, int h, std::string* error) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = stream ? IMG_LoadSizedSVG_RW(stream, w, h) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!drawn) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return StretchTo(drawn, w, h);
}

// One horizontal band of a picture: where it lies in the whole, its document and what was drawn of it.
struct Band {
    int top = 0, rows = 0;
    std::string document;
    SDL_Surface* surface = nullptr;
    std::string error;
};

// The bands put together into one surface; frees them. A band that failed fails the whole.
SDL_Surface* Joined(std::vector<Band>& bands, int w, int h, std::string* error) {
    const auto failed = std::find_if(bands.begin(), bands.end(), [](const Band& b) { return !b.surface; });
    if (failed != bands.end() && error) *error = failed->error;
    SDL_Surface* out = failed == bands.end() ? Blank(w, h) : nullptr;
    for (Band& band : bands) {
        if (out && band.surface) {
            SDL_Rect at{0, band.top, w, band.rows};
            SDL_SetSurfaceBlendMode(band.surface, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(band.surface, nullptr, out, &at);
        }
        SDL_FreeSurface(band.surface);
    }
    return out;
}

}  // namespace

SDL_Surface* DrawSvg(const std::string& svg, int w, int h, std::string* error) {
    return DrawSvgInBands(svg, w, h, BandsFor(w, h), error);
}

int BandsFor(int w, int h) {
    static const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const long bands = static_cast<long>(w) * h / kBandPixels;
    return static_cast<int>(std::clamp<long>(bands, 1, std::min(threads, kMostBands)));
}

SDL_Surface* DrawSvgInBands(const std::string& svg, int w, int h, int bands, std::string* error) {
    bands = std::clamp(bands, 1, std::max(h, 1));
    const std::optional<Root> root = bands > 1 ? ReadRoot(svg) : std::nullopt;
    if (!root) return DrawWhole(svg, w, h, error);
    std::vector<Band> parts(static_cast<size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        Band& band = parts[static_cast<size_t>(i)];
        band.top = h * i / bands;
        band.rows = h * (i + 1) / bands - band.top;
        band.document = Framed(svg, *root, w, h, {0, band.top, w, band.rows});
    }
    auto draw = [w](Band& band) { band.surface = DrawWhole(band.document, w, band.rows, &band.error); };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < parts.size(); ++i) {
        try {
            helpers.emplace_back(draw, std::ref(parts[i]));
        } catch (const std::system_error&) {
            draw(parts[i]);  // no thread to be had: drawn here, only later
        }
    }
    draw(parts[0]);
    for (std::thread& helper : helpers) helper.join();
    return Joined(parts, w, h, error);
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
