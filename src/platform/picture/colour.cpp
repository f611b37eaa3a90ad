/*
 * Turns hex text into colours and back, and replaces placeholder colours inside longer text with
 * those of a palette. Recolour does the replacing: it searches for '#', asks PlaceholderOf which
 * slot and shade the seven characters stand for, has Palette::Resolve derive the colour and writes
 * it with Hex. PlaceholderOf compares whole strings in lower case, so ordinary colours pass
 * through unchanged. Nothing here keeps state between calls.
 */
#include "platform/picture/colour.h"

#include <cctype>
#include <cmath>

namespace pf::picture {
namespace {

constexpr Colour kInk{0x4a, 0x34, 0x28};
constexpr Colour kPaper{0xff, 0xfa, 0xf0};
// How far a dark shade goes toward the ink and a light one toward paper.
constexpr float kDarkMix = 0.3f;
constexpr float kLightMix = 0.5f;
constexpr std::size_t kHexLength = 7;  // "#rrggbb"

// Placeholders, slot by slot: base, dark, light.
constexpr std::array<std::array<std::string_view, 3>, kSlotCount> kPlaceholders = {{
    {"#ff00ff", "#800080", "#ff80ff"},
    {"#00ffff", "#008080", "#80ffff"},
    {"#ffff00", "#808000", "#ffff80"},
    {"#0000ff", "#000080", "#8080ff"},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool AllHex(std::string_view digits) {
    for (char c : digits)
        if (HexDigit(c) < 0) return false;
    return true;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<Colour> ParseColour(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    std::string_view digits = text.substr(1);
    if (!AllHex(digits)) return std::nullopt;
    // A single digit is doubled by multiplying by 17: in "#f80" the 8 becomes 8 * 17 = 136, which
    // is 0x88. AllHex has run by now, so HexDigit cannot give -1 here.
    auto channel = [&](std::size_t at, std::size_t width) {
        int value =
            width == 1 ? HexDigit(digits[at]) * 17 : HexDigit(digits[at]) * 16 + HexDigit(digits[at + 1]);
        return static_cast<std::uint8_t>(value);
    };
    if (digits.size() == 3) return Colour{channel(0, 1), channel(1, 1), channel(2, 1)};
    if (digits.size() == 6) return Colour{channel(0, 2), channel(2, 2), channel(4, 2)};
    return std::nullopt;
}

std::string Hex(Colour colour) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "#";
    for (std::uint8_t channel : {colour.r, colour.g, colour.b}) {
        out += kDigits[channel >> 4];
        out += kDigits[channel & 15];
    }
    return out;
}

Colour Mix(Colour from, Colour to, float t) {
    auto lerp = [t](std::uint8_t a, std::uint8_t b) {
        // The difference is taken in float because it may be negative, and the sum is rounded. For
        // the dark shade of #ff0000, red is 255 + (74 - 255) * 0.3 = 200.7, so 201, and the result
        // is #c9100c. A `t` from 0 to 1 keeps each channel within 8 bits.
        return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b)};
}

std::optional<Placeholder> PlaceholderOf(std::string_view hex) {
    const std::string key = Lower(hex);
    // The column number becomes the Shade, so the columns of kPlaceholders must keep the order of
    // the enum: base, dark, light.
    for (int slot = 0; slot < kSlotCount; ++slot)
        for (int shade = 0; shade < 3; ++shade)
            if (kPlaceholders[slot][shade] == key) return Placeholder{slot, static_cast<Shade>(shade)};
    return std::nullopt;
}

Palette Palette::Over(const Palette& fallback) const {
    Palette out = *this;
    for (int i = 0; i < kSlotCount; ++i)
        if (!out.slots[i]) out.slots[i] = fallback.slots[i];
    return out;
}

std::optional<Colour> Palette::Resolve(Placeholder placeholder) const {
    const auto& base = slots[placeholder.slot];
    if (!base) return std::nullopt;
    switch (placeholder.shade) {
        case Shade::kDark:
            return Mix(*base, kInk, kDarkMix);
        case Shade::kLight:
            return Mix(*base, kPaper, kLightMix);
        case Shade::kBase:
            break;
    }
    return base;
}

int SlotIndex(std::string_view key) {
    for (int i = 0; i < kSlotCount; ++i)
        if (key.size() == 1 && key[0] == kSlotNames[i]) return i;
    return -1;
}

std::string Recolour(std::string_view text, const Palette& palette, std::string* missing) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t hash = text.find('#', at);
        if (hash == std::string_view::npos || hash + kHexLength > text.size()) break;
        out.append(text.substr(at, hash - at));
        const std::string_view candidate = text.substr(hash, kHexLength);
        // Seven characters followed by another hex digit belong to a longer run, such as
        // "#ff00ff80", and are copied as they are.
        const bool whole = hash + kHexLength == text.size() || HexDigit(text[hash + kHexLength]) < 0;
        const auto placeholder = whole ? PlaceholderOf(candidate) : std::nullopt;
        const auto colour = placeholder ? palette.Resolve(*placeholder) : std::nullopt;
        if (colour) {
            out += Hex(*colour);
        } else {
            // Each hit overwrites the last, so `missing` ends up naming the last empty slot met.
            if (placeholder && missing) *missing = std::string(1, kSlotNames[placeholder->slot]);
            out.append(candidate);
        }
        at = hash + kHexLength;
    }
    // What follows the last handled colour, including a '#' with fewer than six characters after
    // it, is copied unchanged.
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

}  // namespace pf::picture
