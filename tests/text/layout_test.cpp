/*
 * Lays out short texts in boxes of known size and checks the numbers that come back: where lines
 * break, which face a glyph takes, what happens to text too big for its box, and where the block
 * sits. Small() gives the tests a common Style, which many of them then change; LayOut takes it
 * with the text, a box in canvas units and a pixel scale, while Measure needs no box height. No
 * pixels are drawn here, so a failure points to layout rather than to rasterising. Most expected
 * widths rest on an ideograph being exactly one em wide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace pf::text {
namespace {

// Ten pixels to the em at scale 1, so every ideograph and full-width mark is 10 pixels wide.
constexpr float kEm = 10;
// A box height that these texts never fill, so where it is used `fits` depends on the width alone.
constexpr float kTall = 1000;

// The 10-pixel size keeps the arithmetic easy. The minimum of 4 matters once a test turns on
// Overflow::Shrink, which may then go below 10.
Style Small() {
    Style style;
    style.size = kEm;
    style.minSize = 4;
    return style;
}

// A line's start and end count code points in layout.text, not bytes of the input, so the slice is
// taken from the UTF-32 text and converted afterwards. The end is exclusive and leaves out the
// newline or the spaces at which the line broke.
std::vector<std::string> Lines(const Layout& layout) {
    std::vector<std::string> lines;
    for (const Line& line : layout.lines)
        lines.push_back(ToUtf8(std::u32string_view(layout.text).substr(line.start, line.end - line.start)));
    return lines;
}

// Latin letters vary in width with the font, so boxes for Latin cases are measured instead of
// written as numbers. A wrap width of 0 means no wrapping.
float Width(const char* text) { return Measure(text, Small(), 0).width; }

// Ideograph cases use widths that end in half an em: 4.5 ems hold four ideographs with 5 pixels to
// spare, so rounding cannot change the expected break.
struct BreakCase {
    const char* name;
    const char* text;
    float boxWidth;  // canvas units
    std::vector<std::string> lines;
};

TEST(LineBreaking, FollowsChineseAndLatinRules) {
    const BreakCase cases[] = {
        {"any two ideographs", "春眠不觉晓处处闻啼鸟", 4.5f * kEm, {"春眠不觉", "晓处处闻", "啼鸟"}},
        {"comma never starts a line", "一二三，四五", 3.5f * kEm, {"一二", "三，四", "五"}},
        {"full stop never starts a line", "你好吗。我好", 3.5f * kEm, {"你好", "吗。我", "好"}},
        {"closing quote stays back", "他说：“走”吧", 4.5f * kEm, {"他说：", "“走”吧"}},
        {"opening quote never ends a line", "一二“三四", 3.5f * kEm, {"一二", "“三四"}},
        {"opening bracket never ends a line", "一二《三》", 3.5f * kEm, {"一二", "《三》"}},
        {"ellipsis pair stays together", "等一下……", 4.5f * kEm, {"等一", "下……"}},
        {"dash pair stays together", "好——走", 2.5f * kEm, {"好", "——", "走"}},
        {"newline", "第一行\n第二行", 100 * kEm, {"第一行", "第二行"}},
        {"blank line", "上\n\n下", 100 * kEm, {"上", "", "下"}},
        {"trailing newline", "上\n", 100 * kEm, {"上", ""}},
        {"empty", "", 100 * kEm, {""}},
        {"words stay whole", "hello world", Width("hello wor"), {"hello", "world"}},
        {"Latin then Chinese", "hello world 你好", Width("hello world") + 0.5f, {"hello world", "你好"}},
        {"Latin beside ideographs", "ab中文", Width("ab中") + 0.5f, {"ab中", "文"}},
        {"ASCII comma keeps to its word", "xy ab,cd", Width("xy ab,") + 0.5f, {"xy", "ab,cd"}},
        {"overlong word cut before the mark", "abcdefgh!", Width("abcdefgh") + 0.5f, {"abcdefg", "h!"}},
        {"emoji breaks like an ideograph", "今天🍜好吃", 2.5f * kEm, {"今天", "🍜好", "吃"}},
        {"zero-width space allows a break", "abc\u200Bdef", Width("abcd"), {"abc", "def"}},
    };
    for (const auto& c : cases) {
        const Layout layout = LayOut(c.text, Small(), c.boxWidth, kTall, 1);
        EXPECT_EQ(Lines(layout), c.lines) << c.name;
        EXPECT_TRUE(layout.fits) << c.name;
    }
}

// The five spaces fit on neither line. They must not count towards the first line's width, start
// the second line or make `fits` false.
TEST(LineBreaking, SpacesHangPastTheLineEnd) {
    const Layout layout = LayOut("aa     bb", Small(), Width("bb") + 0.5f, kTall, 1);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"aa", "bb"}));
    EXPECT_FLOAT_EQ(layout.lines[0].width, Width("aa"));
    EXPECT_TRUE(layout.fits);
}

// A word with no break inside is cut by width. Joining the pieces must give the word back, so no
// letter is lost and no hyphen added, and an empty piece would mean a line that made no progress.
TEST(LineBreaking, OverlongWordIsCutIntoLinesThatFit) {
    const std::string word = "supercalifragilisticexpialidocious";
    const float box = 5 * kEm;
    const Layout layout = LayOut(word, Small(), box, kTall, 1);
    ASSERT_GT(layout.lines.size(), 2u);
    std::string joined;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        EXPECT_LE(layout.lines[i].width, box) << i;
        EXPECT_GT(layout.lines[i].end, layout.lines[i].start) << i;
        joined += Lines(layout)[i];
    }
    EXPECT_EQ(joined, word);
    EXPECT_TRUE(layout.fits);
}

// The first line is 50 pixels wide in a box of 20. It stays one line holding its whole text range,
// and `fits` is what reports the excess.
TEST(LineBreaking, WithoutWrapOnlyNewlinesBreak) {
    Style style = Small();
    style.wrap = false;
    const Layout layout = LayOut("一二三四五\n六", style, 2 * kEm, kTall, 1);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"一二三四五", "六"}));
    EXPECT_FALSE(layout.fits);
}

// Variation selectors, skin tones, joiners, flag pairs and keycaps add code points but no extra
// picture. 👍🏽, for example, is two code points and must give one glyph whose count is 2; splitting
// it would draw a thumb and a loose colour swatch.
TEST(Clusters, EmojiSequencesAreOneColourGlyph) {
    const char* sequences[] = {"🍜", "❤", "❤️", "👍🏽", "👨‍👩‍👧", "🇨🇳", "1️⃣"};
    for (const char* sequence : sequences) {
        const Layout layout = LayOut(sequence, Small(), 100 * kEm, kTall, 1);
        ASSERT_EQ(layout.glyphs.size(), 1u) << sequence;
        EXPECT_EQ(layout.glyphs[0].face, Face::Emoji) << sequence;
        EXPECT_EQ(layout.glyphs[0].count, layout.text.size()) << sequence;
        EXPECT_TRUE(layout.missing.empty()) << sequence;
    }
    // Digits and # can begin a keycap sequence, so without the marks that complete one they must
    // stay ordinary text.
    const Layout plain = LayOut("1#", Small(), 100 * kEm, kTall, 1);
    ASSERT_EQ(plain.glyphs.size(), 2u);
    EXPECT_EQ(plain.glyphs[0].face, Face::Text);
}

TEST(Clusters, EmojiSitsInlineAtTheLineSize) {
    const Layout layout = LayOut("吃🍜了", Small(), 100 * kEm, kTall, 1);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].face, Face::Emoji);
    EXPECT_EQ(layout.glyphs[1].pixelSize, kEm);
    EXPECT_EQ(layout.glyphs[1].baseline, layout.glyphs[0].baseline);
    // The emoji bitmap is 136 × 128; drawn one em high it is a little wider than an ideograph.
    const float emoji = layout.glyphs[2].x - layout.glyphs[1].x;
    EXPECT_NEAR(emoji, kEm * 136 / 128, 0.01f);
    EXPECT_NEAR(layout.lines[0].width, 2 * kEm + emoji, 0.01f);
}

// U+F8FF occurs twice but is listed once, while both places still get a glyph: two ideographs and
// three boxes make five.
TEST(MissingGlyphs, AreListedOnceAndDrawnAsBoxes) {
    const Layout layout = LayOut("名\uF8FF字\uF8FF\U000F0001", Small(), 100 * kEm, kTall, 1);
    EXPECT_EQ(layout.missing, (std::vector<char32_t>{0xF8FF, 0xF0001}));
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[1].face, Face::Missing);
    EXPECT_EQ(layout.glyphs[0].face, Face::Text);
}

// Joiners, selectors, zero-width spaces and control characters have no picture of their own, so
// reporting them would fill the missing list with false alarms. The same holds for whatever Escape
// puts into a name.
TEST(MissingGlyphs, FormatCharactersAndEscapesAreNotMissing) {
    const std::string text = "韩국어 Ünïcode e\u0301 a\u200Db\uFE0F\u200B\u2060\r\t" + Escape("<名字>");
    const Layout layout = LayOut(text, Small(), 100 * kEm, kTall, 1);
    EXPECT_TRUE(layout.missing.empty()) << std::hex << (layout.missing.empty() ? 0 : layout.missing[0]);
}

// Six lines of two ideographs in a box 2.5 ems wide and about two lines high.
const char* kSixLines = "一二三四五六七八九十甲乙";
// The box is 25 by 30 pixels. A line is taller than its em, so the height has room for two lines
// but not three.
constexpr float kBoxW = 2.5f * kEm, kBoxH = 3 * kEm;

// Three ideographs wrap into two lines and fit; twelve need six. The four lines below the box lose
// their glyphs as well, which leaves four, and the picture keeps the box's height.
TEST(Fitting, TruncateDropsLinesBelowTheBox) {
    const Layout fits = LayOut("一二三", Small(), kBoxW, kBoxH, 1);
    EXPECT_TRUE(fits.fits);
    const Layout layout = LayOut(kSixLines, Small(), kBoxW, kBoxH, 1);
    EXPECT_FALSE(layout.fits);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.height, kBoxH);
    EXPECT_LE(layout.lines.back().top + layout.lines.back().height, kBoxH);
}

// Drawing the whole text does not make it fit, so `fits` stays false. boxY is the box's top inside
// the grown picture: 0 when text spills downwards, positive when it spills upwards.
TEST(Fitting, OverflowDrawsEverythingPastTheBox) {
    Style style = Small();
    style.overflow = Overflow::Overflow;
    const Layout layout = LayOut(kSixLines, style, kBoxW, kBoxH, 1);
    EXPECT_FALSE(layout.fits);
    EXPECT_EQ(layout.lines.size(), 6u);
    EXPECT_EQ(layout.glyphs.size(), 12u);
    EXPECT_EQ(layout.boxY, 0);
    EXPECT_GE(layout.height, std::floor(layout.lines.back().top + layout.lines.back().height));

    // Anchored to the bottom, the text grows upwards out of the box.
    style.align = Align::LowerLeft;
    const Layout lower = LayOut(kSixLines, style, kBoxW, kBoxH, 1);
    EXPECT_GT(lower.boxY, 0);
    // The last line still rests on the box's bottom edge; the tolerance of one pixel leaves room
    // for rounding the picture to whole pixels.
    EXPECT_NEAR(lower.lines.back().top + lower.lines.back().height, lower.boxY + kBoxH, 1);
}

// The chosen size is checked from both sides, so a search that stops too early or too late fails.
TEST(Fitting, ShrinkFindsTheLargestSizeThatFits) {
    Style style = Small();
    style.size = 20;
    style.overflow = Overflow::Shrink;
    const Layout layout = LayOut(kSixLines, style, 40, 40, 1);
    ASSERT_TRUE(layout.fits);
    ASSERT_LT(layout.sizeScale, 1);
    const int chosen = layout.glyphs[0].pixelSize;
    EXPECT_EQ(chosen, std::lround(20 * layout.sizeScale));

    // These styles do not shrink, so `fits` answers for exactly the size given: one pixel more
    // must fail and the chosen size must pass.
    Style larger = Small();
    larger.size = chosen + 1;
    EXPECT_FALSE(LayOut(kSixLines, larger, 40, 40, 1).fits);
    larger.size = chosen;
    EXPECT_TRUE(LayOut(kSixLines, larger, 40, 40, 1).fits);
}

// Shrinking multiplies tagged and untagged sizes by one factor, so 40 to 20 stays two to one. The
// tolerance is there because pixel sizes are whole numbers.
TEST(Fitting, ShrinkScalesSizeTagsAlike) {
    Style style = Small();
    style.size = 20;
    style.overflow = Overflow::Shrink;
    const Layout layout = LayOut("<size=40>大</size>小小小", style, 50, 100, 1);
    ASSERT_TRUE(layout.fits);
    ASSERT_LT(layout.sizeScale, 1);
    EXPECT_NEAR(layout.glyphs[0].pixelSize, 2 * layout.glyphs[1].pixelSize, 1);
}

// Size 10 may shrink to 8 and no further, a scale of 0.8. Three ideographs then take 24 of the 25
// pixels, so the twelve need four lines, still too tall for the box.
TEST(Fitting, ShrinkStopsAtTheMinimumAndTruncates) {
    Style style = Small();
    style.overflow = Overflow::Shrink;
    style.minSize = 8;
    const Layout layout = LayOut(kSixLines, style, kBoxW, kBoxH, 1);
    EXPECT_FALSE(layout.fits);
    EXPECT_FLOAT_EQ(layout.sizeScale, 0.8f);
    EXPECT_EQ(layout.glyphs[0].pixelSize, 8);
    EXPECT_LT(layout.lines.size(), 6u);
}

// A size tag is in canvas units like the style's size: at scale 2, 10 becomes 20 pixels and 30
// becomes 60.
TEST(Fitting, SizeTagsScaleWithThePixelScale) {
    const Layout layout = LayOut("a<size=30>b</size>", Small(), 100, 100, 2);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].pixelSize, 20);
    EXPECT_EQ(layout.glyphs[1].pixelSize, 60);
    // The taller size sets the line's height and so the shared baseline.
    EXPECT_EQ(layout.glyphs[0].baseline, layout.glyphs[1].baseline);
    EXPECT_GT(layout.lines[0].height, 60);
}

struct AlignCase {
    Align align;
    float across, down;  // where the free room goes: 0 all after, 1 all before
};

// Lines are placed across one by one, but downwards as a single block. Centred in 100 pixels, the
// 20-pixel line starts at 40 and the 10-pixel line at 45.
TEST(Alignment, NineAnchorsPlaceTheBlock) {
    const AlignCase cases[] = {
        {Align::UpperLeft, 0, 0},     {Align::UpperCenter, 0.5f, 0},     {Align::UpperRight, 1, 0},
        {Align::MiddleLeft, 0, 0.5f}, {Align::MiddleCenter, 0.5f, 0.5f}, {Align::MiddleRight, 1, 0.5f},
        {Align::LowerLeft, 0, 1},     {Align::LowerCenter, 0.5f, 1},     {Align::LowerRight, 1, 1},
    };
    const float boxW = 100, boxH = 80;
    for (const auto& c : cases) {
        Style style = Small();
        style.align = c.align;
        const Layout layout = LayOut("一二\n三", style, boxW, boxH, 1);
        ASSERT_EQ(layout.lines.size(), 2u);
        const Line& second = layout.lines[1];
        const float blockHeight = second.top + second.height - layout.lines[0].top;
        // The newline has no glyph, so index 2 is 三. Subtracting boxX and boxY turns picture
        // positions into box positions.
        EXPECT_NEAR(layout.glyphs[2].x - layout.boxX, (boxW - kEm) * c.across, 0.01f);
        EXPECT_NEAR(layout.glyphs[0].x - layout.boxX, (boxW - 2 * kEm) * c.across, 0.01f);
        EXPECT_NEAR(layout.lines[0].top - layout.boxY, (boxH - blockHeight) * c.down, 0.01f);
    }
}

// At 25 pixels two ideographs go on a line, and the width returned is the widest line's 20, not
// the 25 offered.
TEST(Measuring, PreferredSizeWrapsAtTheGivenWidth) {
    const Extent one = Measure("一二三四", Small(), 0);
    EXPECT_FLOAT_EQ(one.width, 4 * kEm);
    const Extent two = Measure("一二三四", Small(), 2.5f * kEm);
    EXPECT_FLOAT_EQ(two.width, 2 * kEm);
    EXPECT_NEAR(two.height, 2 * one.height, 0.01f);
    // The preferred size is what fits: laid out in it, the text fits.
    EXPECT_TRUE(LayOut("一二三四", Small(), two.width, two.height, 1).fits);
    EXPECT_FALSE(LayOut("一二三四", Small(), two.width, two.height - 1, 1).fits);
}

// The factor applies to the distance between line tops; a line's own height stays as it was.
TEST(Measuring, LineSpacingMultipliesTheLineStep) {
    Style style = Small();
    style.lineSpacing = 1.5f;
    const Layout layout = LayOut("上\n下", style, 100, 100, 1);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.lines[1].top - layout.lines[0].top, 1.5f * layout.lines[0].height, 0.01f);
}

// NaN compares false with every number, so a check such as `x < 1` lets it through. With these
// values and a pixel scale of 0, the layout must still have glyphs and measure at least one pixel
// each way.
TEST(BadInput, GivesASafeLayout) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Style style = Small();
    style.size = nan;
    style.lineSpacing = -1;
    style.minSize = 1e9f;
    style.align = static_cast<Align>(200);
    for (float box : {nan, -5.0f, 0.0f}) {
        const Layout layout = LayOut("一二三", style, box, box, 0);
        EXPECT_FALSE(layout.fits);
        EXPECT_GE(layout.width, 1);
        EXPECT_GE(layout.height, 1);
        EXPECT_FALSE(layout.glyphs.empty());
    }
    // Multiplied out, this asks for a glyph of a billion pixels. The caps are 4096 pixels a side
    // for the picture and 512 for a glyph.
    const Layout huge = LayOut("<size=1000>大</size>", Small(), 1e9f, 1e9f, 1e6f);
    EXPECT_LE(huge.width, 4096);
    EXPECT_LE(huge.height, 4096);
    EXPECT_LE(huge.glyphs[0].pixelSize, 512);
}

}  // namespace
}  // namespace pf::text
