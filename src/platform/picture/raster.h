// Drawing composed documents and images into SDL surfaces of an exact size.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/picture/library.h"

namespace pf::picture {

// A new RGBA surface of exactly w x h with the document drawn to fill it, or nullptr with the reason in
// `error`.
SDL_Surface* DrawSvg(const std::string& svg, int w, int h, std::string* error);
// The same, drawn as this many horizontal bands side by side on as many threads (1: in one go). Only a
// document whose root is as the composer writes it is cut into bands; any other is drawn in one go.
SDL_Surface* DrawSvgInBands(const std::string& svg, int w, int h, int bands, std::string* error);
// How many bands DrawSvg draws a picture of w x h pixels in: one for a small one, more for a large one, up
// to the machine's threads.
int BandsFor(int w, int h);
// A PNG (or other image) file stretched smoothly to w x h.
SDL_Surface* DrawImage(const std::string& bytes, int w, int h, std::string* error);
// The pixel size of an image file.
std::optional<std::pair<int, int>> ImageSize(const std::string& bytes);
// `source` cut by margins (in its pixels) into nine cells and laid out to fill w x h: corners as they are,
// borders stretched along their length, the middle both ways. Margins wider than w or h shrink to fit.
SDL_Surface* SliceStretch(SDL_Surface* source, const Margins& pixels, int w, int h);

}  // namespace pf::picture
