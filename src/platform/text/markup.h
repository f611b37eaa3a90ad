// Reading label markup: <color=#rrggbb[aa]>, <size=N>, <b> and their closing tags.
#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

namespace pf::text {

// What an escaped '<' becomes: a private-use code point that is never read as the start of a tag and is
// shown as '<'.
inline constexpr char32_t kEscapedLess = 0xE03C;

// One shown code point and its looks; size 0 means the style's own size, else canvas units.
struct StyledCode {
    char32_t code;
    SDL_Color colour;
    float size;
};

// Splits markup into shown code points and their looks. Unknown, broken or unmatched tags stay as text.
std::vector<StyledCode> ParseMarkup(std::string_view markup, SDL_Color base);

}  // namespace pf::text
