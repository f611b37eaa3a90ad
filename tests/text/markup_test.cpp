/*
 * Checks how markup becomes plain text and a run of styled code points. Strip gives the visible
 * text, ParseMarkup gives a colour and size for each visible code point, and Escape turns outside
 * text such as a player's name into markup that shows unchanged. What is not a complete, known tag
 * must stay visible as typed.
 */
#include <gtest/gtest.h>

#include "platform/text/markup.h"
#include "platform/text/text.h"

namespace pf::text {
namespace {

// Differs from the colours used in the tags, so falling back to it cannot be mistaken for a tag's
// colour.
constexpr SDL_Color kBase{1, 2, 3, 255};

// SDL_Color is a plain C struct without an equality operator.
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct StripCase {
    const char* markup;
    const char* shown;
};

// A closing tag is consumed only while a matching one is open, so the second </size> is shown. In
// "<<b>>" the inner <b> is read and the outer brackets remain.
TEST(Markup, StripShowsTextAndKeepsWhatIsNotATag) {
    const StripCase cases[] = {
        {"<color=#ff0000>红</color>字", "红字"},
        {"<color=#f00>a<size=40>b</size>c</color>", "abc"},
        {"<COLOR=#00FF0080>绿</Color>", "绿"},
        {"<b>粗</b>体", "粗体"},
        {"很高兴见到你<color=#0000ff><size=85> 小明</size></color>,\n让我介绍",
         "很高兴见到你 小明,\n让我介绍"},
        {"<i>斜</i>", "<i>斜</i>"},
        {"<color=#ff00g0>x</color>", "<color=#ff00g0>x</color>"},
        {"<color=#ff000>x", "<color=#ff000>x"},
        {"<color=red>x", "<color=red>x"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"<size=0>x", "<size=0>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"<size=12px>x", "<size=12px>x"},
        {"<color=#ff0000", "<color=#ff0000"},
        {"</color>孤单的结束", "</color>孤单的结束"},
        {"<size=20>a</size></size>", "a</size>"},
        {"<b>a</b></b>", "a</b>"},
        {"1 < 2 > 0 <", "1 < 2 > 0 <"},
        {"<<b>>", "<>"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Strip(c.markup), c.shown) << c.markup;
}

// Closing a tag returns to the enclosing one, not straight to the base. Alpha 80 in hex is 128.
TEST(Markup, NestedTagsRestoreTheOuterLooks) {
    const auto codes = ParseMarkup("<color=#ff0000>a<color=#00ff0080>b</color>c</color>d", kBase);
    ASSERT_EQ(codes.size(), 4u);
    EXPECT_TRUE(Same(codes[0].colour, SDL_Color{255, 0, 0, 255}));
    EXPECT_TRUE(Same(codes[1].colour, SDL_Color{0, 255, 0, 128}));
    EXPECT_TRUE(Same(codes[2].colour, SDL_Color{255, 0, 0, 255}));
    EXPECT_TRUE(Same(codes[3].colour, kBase));

    const auto sized = ParseMarkup("<size=40>a<size=20.5>b</size>c</size>d", kBase);
    ASSERT_EQ(sized.size(), 4u);
    EXPECT_EQ(sized[0].size, 40);
    EXPECT_EQ(sized[1].size, 20.5f);
    EXPECT_EQ(sized[2].size, 40);
    EXPECT_EQ(sized[3].size, 0);  // the style's own size
}

// A digit is doubled, not padded with zero: 8 becomes 88 in hex, which is 136.
TEST(Markup, ShortColoursExpandEachDigit) {
    const auto codes = ParseMarkup("<color=#f08>a</color><color=#0f08>b", kBase);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_TRUE(Same(codes[0].colour, SDL_Color{255, 0, 136, 255}));
    EXPECT_TRUE(Same(codes[1].colour, SDL_Color{0, 255, 0, 136}));
}

TEST(Markup, EscapedNamesAreNeverRead) {
    const char* names[] = {
        "<color=#f00>x</color>", "</color>", "</size><size=500>大", "<b>", "a<<b", "小明<", "普通名字"};
    for (const char* name : names) {
        const std::string escaped = Escape(name);
        EXPECT_EQ(Strip(escaped), name);
        // Put inside real markup, the name can neither close the blue tag nor open one of its own.
        const auto codes = ParseMarkup("<color=#0000ff>" + escaped + "</color>", kBase);
        for (const auto& code : codes) {
            EXPECT_TRUE(Same(code.colour, SDL_Color{0, 0, 255, 255})) << name;
            EXPECT_EQ(code.size, 0) << name;
        }
    }
}

// A bad sequence gives one U+FFFD per byte. Decoding the overlong form would let a hidden '<'
// begin a tag.
TEST(Markup, BrokenUtf8ShowsReplacementCharacters) {
    // The literal is split because b is a hex digit and would otherwise join the \xff escape.
    EXPECT_EQ(Strip("a\xff"
                    "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Strip("\xe4\xbd"), "\xEF\xBF\xBD\xEF\xBF\xBD");                  // cut short
    EXPECT_EQ(Strip("\xc0\xbc"), "\xEF\xBF\xBD\xEF\xBF\xBD");                  // overlong '<'
    EXPECT_EQ(Strip("\xed\xa0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
    EXPECT_EQ(Strip("\xf0\x9f\x8d\x9c"), "\xf0\x9f\x8d\x9c");
}

}  // namespace
}  // namespace pf::text
