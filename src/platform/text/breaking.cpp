#include "platform/text/breaking.h"

#include <algorithm>
#include <iterator>

namespace pf::text {

namespace {

struct Range {
    char32_t first, last;
};

template <size_t N>
bool InRanges(char32_t code, const Range (&ranges)[N]) {
    // The tables are sorted, so the first range ending at or after `code` is the only one that can hold it.
    const Range* range = std::lower_bound(std::begin(ranges), std::end(ranges), code,
                                          [](const Range& r, char32_t c) { return r.last < c; });
    return range != std::end(ranges) && range->first <= code;
}

constexpr Range kWideRanges[] = {
    {0x1100, 0x115F}, {0x2018, 0x2019}, {0x201C, 0x201D},   {0x2026, 0x2026},
    {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
    {0xA960, 0xA97F}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F000, 0x1FAFF}, {0x20000, 0x3FFFD},
};

constexpr std::u32string_view kOpeningMarks = U"([{“‘（《「『【〈〔〖〘〚［｛";
constexpr std::u32string_view kClosingMarks = U",.!?;:)]}%，。、！？；：”’）》」』】〉〕〗〙〛］｝…‥％．ー";
// Straight quotes open and close alike, so they stick to both neighbours; the middle dot joins names.
constexpr std::u32string_view kGlueMarks = U"\"'\u00A0\u00B7\u2060\u202F\u30FB\uFEFF";
constexpr std::u32string_view kDashes = U"—―";
constexpr std::u32string_view kSpaces = U" \t\u3000";

constexpr Range kInvisibleRanges[] = {
    {0x0000, 0x0008}, {0x000B, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD}, {0x034F, 0x034F},
    {0x061C, 0x061C}, {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xE0000, 0xE0FFF},
};

// Code points that belong to the cluster before them.
constexpr Range kExtenderRanges[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF}, {0x200D, 0x200D},
    {0x20D0, 0x20FF},   {0x302A, 0x302F},   {0x3099, 0x309A},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

// Symbols below the emoji planes that show in colour by default; the rest there need U+FE0F.
constexpr Range kEmojiByDefault[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x1F000, 0x1FAFF},
};

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kJoiner = 0x200D;
constexpr Range kRegionalIndicators = {0x1F1E6, 0x1F1FF};

bool Has(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

bool IsRegional(char32_t code) {
    return code >= kRegionalIndicators.first && code <= kRegionalIndicators.last;
}

// Whether `code` belongs to the cluster gathered so far.
bool Joins(std::u32string_view cluster, char32_t code) {
    const char32_t previous = cluster.back();
    if (previous == U'\n') return false;
    if (previous == kJoiner || InRanges(code, kExtenderRanges)) return true;
    // Two regional indicators make one flag.
    return cluster.size() == 1 && IsRegional(previous) && IsRegional(code);
}

}  // namespace

uint16_t BreakFlags(char32_t code) {
    if (code == U'\n') return kNewline;
    if (Has(kSpaces, code)) return kSpace;
    if (code == kZeroWidthSpace) return kBreakAfter;
    uint16_t flags = InRanges(code, kWideRanges) ? kWide : 0;
    if (Has(kOpeningMarks, code)) flags |= kOpening;
    if (Has(kClosingMarks, code)) flags |= kClosing;
    if (Has(kGlueMarks, code)) flags |= kGlue;
    if (Has(kDashes, code)) flags |= kDash | kWide;
    return flags;
}

bool PunctuationAllows(uint16_t before, uint16_t after) {
    return !(before & kOpening) && !(after & kClosing);
}

bool CanBreak(uint16_t before, uint16_t after) {
    // A break goes after a run of spaces, never inside it, and a newline ends its line by itself.
    if (after & (kSpace | kNewline)) return false;
    if (!PunctuationAllows(before, after) || ((before | after) & kGlue)) return false;
    if (before & (kSpace | kBreakAfter)) return true;
    if (before & after & kDash) return false;
    return (before | after) & kWide;
}

bool IsInvisible(char32_t code) { return code != U'\t' && code != U'\n' && InRanges(code, kInvisibleRanges); }

bool PrefersEmoji(char32_t code) { return InRanges(code, kEmojiByDefault); }

std::vector<Cluster> SplitClusters(std::u32string_view codes) {
    std::vector<Cluster> clusters;
    clusters.reserve(codes.size());
    for (uint32_t i = 0; i < codes.size(); ++i) {
        if (!clusters.empty()) {
            Cluster& last = clusters.back();
            if (Joins(codes.substr(last.start, last.count), codes[i])) {
                ++last.count;
                continue;
            }
        }
        clusters.push_back({i, 1});
    }
    return clusters;
}

}  // namespace pf::text
