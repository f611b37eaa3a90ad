/*
 * Pins down the exact strings and numbers that the wire helpers give, mostly against literals
 * written out in full. The envelope test builds its expected signature with Hmac itself, so only
 * the Hmac test, with its published digest, can show that the digest is right.
 */
#include "standin/wire.h"

#include <gtest/gtest.h>

#include "standin/game_server.h"

namespace standin {
namespace {

TEST(Wire, HmacIsLowerCaseHexOfSha1) {
    // The published HMAC-SHA1 example.
    EXPECT_EQ(Hmac("The quick brown fox jumps over the lazy dog", "key"),
              "de7c9b85b8b78aa6bc8a7a36f70a90701c9db4d9");
}

TEST(Wire, SignedTextTakesValuesInOrdinalKeyOrderWithoutTheSignature) {
    // Capitals sort before small letters, so "Time" comes before "openId".
    EXPECT_EQ(SignedText({{"openId", "o"}, {"version", "v"}, {"Time", "t"}, {"sign", "s"}}), "tov");
    // Keys sort as B, a, b, nick, which gives 3, 1, 2 and the text. Values are joined bare, so &
    // and = stay unescaped.
    EXPECT_EQ(SignedText({{"b", "2"}, {"a", "1"}, {"B", "3"}, {"nick", "小明&=?"}}), "312小明&=?");
}

TEST(Wire, EnvelopeKeepsDataLastAndSignsCodeDataAndTime) {
    const std::string body = Envelope(0, "", R"({"rank":3})", "k", 1772445600123);
    EXPECT_EQ(body, "{\"code\":0,\"msg\":\"\",\"sign\":\"" + Hmac(R"(0{"rank":3}1772445600123)", "k") +
                        "\",\"time\":1772445600123,\"data\":{\"rank\":3}}");
    EXPECT_NE(Envelope(5, "bad \"sign\"", "null", "k", 1).find(R"("msg":"bad \"sign\"")"), std::string::npos);
}

TEST(Wire, PlayerKeyTakesFiveOfEachThenChannelAndGame) {
    EXPECT_EQ(PlayerKey("abcdefgh", "12345678", 17, 3),
              "abcde1234517"
              "3");
    // Parts shorter than five characters go in whole, without padding: abc, nothing, 0 and 12.
    EXPECT_EQ(PlayerKey("abc", "", 0, 12), "abc012");
}

TEST(Wire, CookieValueFindsOneCookieAmongOthers) {
    // A cookie that is absent, lacks its equals sign or has no value gives the same empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"sid=abc", "abc"},
        {"a=1; sid=xyz; b=2", "xyz"},
        {"  sid = spaced ", "spaced"},
        {"sidx=1; xsid=2", ""},
        {"", ""},
        {"sid", ""},
        {";;sid=last", "last"},
        {"sid=", ""},
    };
    for (const auto& [header, value] : cases) EXPECT_EQ(CookieValue(header, "sid"), value) << header;
}

TEST(Wire, RoundsAreWholeWeeksFromTheFirstMonday) {
    // Times before the first start still count as round 1; the last case falls 329 whole weeks
    // after it.
    const std::pair<int64_t, int64_t> cases[] = {
        {kFirstRoundStart, 1},
        {kFirstRoundStart + kRoundSeconds - 1, 1},  // Sunday 23:59:59
        {kFirstRoundStart + kRoundSeconds, 2},
        {kFirstRoundStart - 1, 1},
        {0, 1},
        {1772445600, 330},  // Monday 2026-03-02 10:00
    };
    for (const auto& [seconds, round] : cases) EXPECT_EQ(RoundAt(seconds), round) << seconds;
}

}  // namespace
}  // namespace standin
