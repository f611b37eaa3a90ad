// Colours of the art and the palette slots that parts are drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf::picture {

// One opaque colour, 8 bits a channel.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

// "#rgb" or "#rrggbb", or nothing when the text is no such colour.
std::optional<Colour> ParseColour(std::string_view text);
std::string Hex(Colour colour);
// The colour `t` of the way from `from` to `to`.
Colour Mix(Colour from, Colour to, float t);

// A part is drawn with placeholder colours that a palette replaces. Each of the four slots has a base
// placeholder and two shades the library derives (a darker one toward the ink, a lighter one toward paper),
// so one palette entry colours a shape, its shadow side and its shine alike.
inline constexpr int kSlotCount = 4;
inline constexpr std::array<char, kSlotCount> kSlotNames = {'a', 'b', 'c', 'd'};

enum class Shade { kBase, kDark, kLight };

struct Placeholder {
    int slot;
    Shade shade;
};

// The slot a placeholder colour ("#ff00ff") stands for, or nothing for an ordinary colour.
std::optional<Placeholder> PlaceholderOf(std::string_view hex);

// The colours given to the four slots; an empty slot has none yet.
struct Palette {
    std::array<std::optional<Colour>, kSlotCount> slots;

    // Slots this palette leaves empty take the colours of `fallback`.
    Palette Over(const Palette& fallback) const;
    // The colour that stands in for a placeholder, or nothing when its slot is empty.
    std::optional<Colour> Resolve(Placeholder placeholder) const;
};

// The slot named by a one-letter key ("a".."d"), or -1.
int SlotIndex(std::string_view key);

// Every placeholder in `text` replaced by its palette colour. A placeholder whose slot is empty is left
// as it is and its slot named in `missing`.
std::string Recolour(std::string_view text, const Palette& palette, std::string* missing);

}  // namespace pf::picture
