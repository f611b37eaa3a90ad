// Contact sheets of the game's pictures: every picture under a name prefix, drawn in a labelled grid, so a
// whole family (all outfits, all buttons) can be looked over side by side.
//
//   sheet PREFIX OUT.png [columns] [cellpx] [SUFFIX]
//
// With a SUFFIX only the names that end in it are drawn ("/man": one sex's versions of a family).
// A picture with nine-slice margins is drawn twice in its cell: at its own shape, and stretched wide.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/picture/library.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedChineseFace = 2;
constexpr int kDefaultColumns = 6;
constexpr int kDefaultCell = 200;
constexpr int kGap = 12;
constexpr int kPad = 10;
constexpr float kStretchWide = 1.8f;  // how much wider than its own shape a sliced picture is shown
// Cells are the game's ground, so paper-coloured pictures show as they will on screen.
const SDL_Color kInk{0x4a, 0x34, 0x28, 255};
const SDL_Color kBackdrop{0xe6, 0xcd, 0xa0, 255};
const SDL_Color kGround{0xf6, 0xe3, 0xbf, 255};
const SDL_Color kLine{0xd8, 0xbd, 0x8c, 255};

Uint32 Map(SDL_Surface* surface, SDL_Color c) { return SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a); }

void Fill(SDL_Surface* surface, SDL_Rect rect, SDL_Color colour) {
    SDL_FillRect(surface, &rect, Map(surface, colour));
}

// The width of `text` at `size`, or -1 when the font is missing.
int TextWidth(const std::string& text, int size) {
    TTF_Font* font = TTF_OpenFontIndex(kFont, size, kSimplifiedChineseFace);
    if (!font) return -1;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    TTF_CloseFont(font);
    return w;
}

// Draws a label centred at the top of `area`: the font shrinks to fit, and past the smallest size the leading
// folders give way to "…/", since the end of a name is the part that tells cells apart.
void Label(SDL_Surface* sheet, std::string text, SDL_Rect area, int size) {
    constexpr int kSmallest = 14;
    for (;;) {
        int fitting = size;
        while (fitting > kSmallest && TextWidth(text, fitting) > area.w) fitting -= 2;
        const std::size_t slash = text.find('/', text.starts_with("…/") ? std::string("…/").size() : 0);
        if (TextWidth(text, fitting) <= area.w || slash == std::string::npos) {
            size = fitting;
            break;
        }
        text = "…/" + text.substr(slash + 1);
    }
    TTF_Font* font = TTF_OpenFontIndex(kFont, size, kSimplifiedChineseFace);
    if (!font) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), kInk);
    TTF_CloseFont(font);
    if (!glyphs) return;
    SDL_Rect at{area.x + std::max(0, (area.w - glyphs->w) / 2), area.y, std::min(glyphs->w, area.w),
                glyphs->h};
    SDL_Rect from{0, 0, at.w, glyphs->h};
    SDL_BlitSurface(glyphs, &from, sheet, &at);
    SDL_FreeSurface(glyphs);
}

// Draws a surface at `box`, keeping its alpha over what is beneath.
void Put(SDL_Surface* sheet, SDL_Surface* picture, SDL_Rect box) {
    if (!picture) return;
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture, nullptr, sheet, &box);
    SDL_FreeSurface(picture);
}

// The largest box of the picture's shape that fits in `space`, centred there.
SDL_Rect Fit(float w, float h, SDL_Rect space) {
    const float scale = std::min(space.w / w, space.h / h);
    const int fw = std::max(1, static_cast<int>(w * scale)), fh = std::max(1, static_cast<int>(h * scale));
    return {space.x + (space.w - fw) / 2, space.y + (space.h - fh) / 2, fw, fh};
}

void DrawCell(SDL_Surface* sheet, pf::picture::Library& library, const std::string& name,
              const std::string& label, SDL_Rect cell, int labelHeight) {
    Fill(sheet, cell, kLine);
    Fill(sheet, {cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4}, kGround);
    SDL_Rect space{cell.x + kPad, cell.y + kPad, cell.w - 2 * kPad, cell.h - 2 * kPad - labelHeight};
    auto info = library.Find(name);
    if (info && info->slice) {
        // Room below for the same picture stretched wide at the same scale.
        const int half = (space.h - kPad) / 2;
        const int narrow = static_cast<int>(space.w / kStretchWide);
        SDL_Rect own =
            Fit(info->width, info->height, {space.x + (space.w - narrow) / 2, space.y, narrow, half});
        Put(sheet, library.Rasterise(name, own.w, own.h), own);
        const float ppu = static_cast<float>(own.w) / info->width;
        const int wideW = static_cast<int>(own.w * kStretchWide);
        SDL_Rect wide{space.x + (space.w - wideW) / 2, space.y + half + kPad, wideW, own.h};
        Put(sheet, library.RasteriseSliced(name, wide.w, wide.h, ppu), wide);
    } else if (info) {
        SDL_Rect box = Fit(info->width, info->height, space);
        Put(sheet, library.Rasterise(name, box.w, box.h), box);
    }
    Label(sheet, label, {cell.x + 4, cell.y + cell.h - labelHeight - 4, cell.w - 8, labelHeight}, 20);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sheet PREFIX OUT.png [columns] [cellpx] [SUFFIX]\n");
        return 2;
    }
    const std::string prefix = argv[1];
    const int columns = std::max(1, argc > 3 ? std::atoi(argv[3]) : kDefaultColumns);
    const int cellSize = std::max(48, argc > 4 ? std::atoi(argv[4]) : kDefaultCell);
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "sheet: SDL did not start: %s\n", SDL_GetError());
        return 1;
    }
    auto& library = pf::picture::Library::Get();
    int faults = 0;
    library.SetFaultSink([&faults](const std::string& message) {
        ++faults;
        std::fprintf(stderr, "fault: %s\n", message.c_str());
    });
    const std::string suffix = argc > 5 ? argv[5] : "";
    std::vector<std::string> names = library.Family(prefix);
    std::erase_if(names, [&suffix](const std::string& name) { return !name.ends_with(suffix); });
    if (names.empty()) {
        std::fprintf(stderr, "sheet: no picture starts with '%s' and ends with '%s'\n", prefix.c_str(),
                     suffix.c_str());
        return 1;
    }
    // Labels drop the folders the prefix already names.
    const std::size_t cut = prefix.rfind('/') == std::string::npos ? 0 : prefix.rfind('/') + 1;
    const int labelHeight = 30, titleHeight = 56;
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    const int cellH = cellSize + labelHeight;
    const int width = kGap + columns * (cellSize + kGap), height = titleHeight + kGap + rows * (cellH + kGap);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    Fill(sheet, {0, 0, width, height}, kBackdrop);
    const std::string title =
        (prefix.empty() && suffix.empty() ? std::string("all pictures")
                                          : prefix + (suffix.empty() ? "" : "…" + suffix)) +
        "  (" + std::to_string(names.size()) + ")";
    Label(sheet, title, {kGap, 12, width - 2 * kGap, titleHeight}, 28);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int col = static_cast<int>(i % columns), row = static_cast<int>(i / columns);
        SDL_Rect cell{kGap + col * (cellSize + kGap), titleHeight + kGap + row * (cellH + kGap), cellSize,
                      cellH};
        DrawCell(sheet, library, names[i], names[i].substr(cut), cell, labelHeight);
    }
    const int saved = IMG_SavePNG(sheet, argv[2]);
    SDL_FreeSurface(sheet);
    std::printf("%zu pictures, %d faults, %s\n", names.size(), faults, saved == 0 ? argv[2] : "not saved");
    return saved == 0 && faults == 0 ? 0 : 1;
}
