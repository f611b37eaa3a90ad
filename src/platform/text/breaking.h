// Character properties for line breaking and for grouping code points into drawn clusters.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pf::text {

// How a cluster behaves at a line break; several may hold at once.
enum BreakFlag : uint16_t {
    kWide = 1 << 0,        // CJK, full-width forms, emoji: a line may break on either side
    kOpening = 1 << 1,     // may not end a line
    kClosing = 1 << 2,     // may not start a line
    kGlue = 1 << 3,        // no break on either side
    kSpace = 1 << 4,       // a break may follow; hangs past the end of its line
    kNewline = 1 << 5,     // ends its line
    kBreakAfter = 1 << 6,  // zero-width space
    kDash = 1 << 7,        // a run of dashes stays on one line
};

uint16_t BreakFlags(char32_t code);

// Whether a line may wrap between two clusters.
bool CanBreak(uint16_t before, uint16_t after);

// Whether a forced break inside an overlong word still keeps opening marks off line ends and closing marks
// off line starts.
bool PunctuationAllows(uint16_t before, uint16_t after);

// Code points that take no room and need no glyph: controls, format characters, variation selectors.
bool IsInvisible(char32_t code);

// Whether a code point shows as a colour picture unless asked otherwise.
bool PrefersEmoji(char32_t code);

// A base code point and the marks, selectors and emoji joiners that follow it.
struct Cluster {
    uint32_t start, count;
};
std::vector<Cluster> SplitClusters(std::u32string_view codes);

}  // namespace pf::text
