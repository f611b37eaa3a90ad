#include "platform/crypto/crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace pf::crypto {
namespace {

Bytes Hex(std::string_view text) {
    auto bytes = FromHex(text);
    EXPECT_TRUE(bytes.has_value()) << text;
    return bytes.value_or(Bytes{});
}

Bytes Repeat(std::uint8_t byte, std::size_t count) { return Bytes(count, byte); }

DesBlock Block(std::string_view hex) {
    Bytes bytes = Hex(hex);
    DesBlock block{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
    return block;
}

// RFC 4648, section 10.
TEST(Base64, MatchesPublishedVectorsBothWays) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(AsText(*decoded), plain);
    }
}

TEST(Base64, KeepsEveryByteValue) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
    auto decoded = Base64Decode(Base64Encode(all));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, all);
}

TEST(Base64, RejectsMalformedText) {
    const char* damaged[] = {
        "Zg=",       // not a whole group
        "Zm9vY",     // not a whole group
        "Zm9v\n",    // line break
        "Zm9 v",     // space inside
        "Zm-v",      // URL-safe alphabet
        "Zm9v!A==",  // character outside the alphabet
        "=Zm9",      // padding first
        "Zg==Zg==",  // padding in the middle
        "Z===",      // too much padding
        "Zh==",      // unused bits set
        "Zm9=",      // unused bits set
        "Zm9vYg=A",  // data after padding
    };
    for (const char* text : damaged) EXPECT_FALSE(Base64Decode(text).has_value()) << text;
}

// RFC 2202, section 3.
TEST(HmacSha1, MatchesPublishedVectors) {
    const std::string largeKeyText = "Test Using Larger Than Block-Size Key - Hash Key First";
    const std::string largeBothText =
        "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data";
    struct Vector {
        Bytes key;
        Bytes data;
        std::string digest;
    };
    const Vector vectors[] = {
        {Repeat(0x0b, 20), Hex("4869205468657265"), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {Hex("4a656665"), Hex("7768617420646f2079612077616e7420666f72206e6f7468696e673f"),
         "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {Repeat(0xaa, 20), Repeat(0xdd, 50), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {Hex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Repeat(0xcd, 50),
         "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {Repeat(0x0c, 20), Hex("546573742057697468205472756e636174696f6e"),
         "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {Repeat(0xaa, 80), Bytes(largeKeyText.begin(), largeKeyText.end()),
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {Repeat(0xaa, 80), Bytes(largeBothText.begin(), largeBothText.end()),
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const auto& vector : vectors) EXPECT_EQ(ToHex(HmacSha1(vector.key, vector.data)), vector.digest);
}

TEST(HmacSha1, SignsUtf8TextUnderATextKey) {
    // The digest was computed with an unrelated HMAC implementation over the same UTF-8 bytes.
    EXPECT_EQ(ToHex(HmacSha1(AsBytes("abcdeFGHIJklmno"), AsBytes("0.5小明&=?"))),
              "86fd0a3ddca3703e117b7872165dc6f0b9bdcc0c");
}

TEST(Hex, WritesEitherCaseAndReadsBoth) {
    const Bytes bytes = {0x00, 0x0f, 0xa0, 0xff, 0x5c};
    EXPECT_EQ(ToHex(bytes), "000fa0ff5c");
    EXPECT_EQ(ToHex(bytes, HexCase::kUpper), "000FA0FF5C");
    EXPECT_EQ(FromHex("000fa0ff5c"), bytes);
    EXPECT_EQ(FromHex("000FA0fF5C"), bytes);
    EXPECT_EQ(FromHex(""), Bytes{});
    for (const char* bad : {"abc", "0g", "0x00", " 00", "0-"}) EXPECT_FALSE(FromHex(bad).has_value()) << bad;
}

TEST(DesBlockFromText, TakesExactlyEightBytes) {
    auto block = DesBlockFromText("r4yrs#01");
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(ToHex(*block), "7234797273233031");
    EXPECT_FALSE(DesBlockFromText("r4yrs#0").has_value());
    EXPECT_FALSE(DesBlockFromText("r4yrs#012").has_value());
    EXPECT_FALSE(DesBlockFromText("").has_value());
}

class DesCbc : public ::testing::Test {
  protected:
    const DesBlock key = Block("0123456789abcdef");
    const DesBlock iv = Block("1234567890abcdef");
};

// FIPS 81, appendix C (CBC): three whole blocks, then one block of padding of our own.
TEST_F(DesCbc, MatchesThePublishedCbcExample) {
    const Bytes cipher = DesCbcEncrypt(AsBytes("Now is the time for all "), key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(ToHex(ByteView(cipher).first(24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    auto plain = DesCbcDecrypt(cipher, key, iv);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(AsText(*plain), "Now is the time for all ");
}

// With a zero vector the first CBC block is the plain block cipher: the classic single-block vector.
TEST_F(DesCbc, MatchesThePublishedSingleBlockVector) {
    const Bytes cipher = DesCbcEncrypt(AsBytes("Now is t"), key, DesBlock{});
    EXPECT_EQ(ToHex(ByteView(cipher).first(8)), "3fa40e8a984d4815");
}

TEST_F(DesCbc, PadsEveryLengthToTheNextWholeBlockAndBack) {
    const std::string source = "0123456789abcdefghij";
    for (std::size_t length = 0; length <= source.size(); ++length) {
        const std::string plain = source.substr(0, length);
        const Bytes cipher = DesCbcEncrypt(AsBytes(plain), key, iv);
        EXPECT_EQ(cipher.size(), kDesBlockSize * (length / kDesBlockSize + 1)) << length;
        auto back = DesCbcDecrypt(cipher, key, iv);
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(AsText(*back), plain);
    }
}

TEST_F(DesCbc, StoredTextsKeepTheirLengthsAndChineseText) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 12}, {"1234567", 12}, {"12345678", 24}, {"30000", 12}, {"穷学生·小明 2019/11/11", 44},
    };
    for (const auto& [text, base64Length] : cases) {
        const std::string stored = Base64Encode(DesCbcEncrypt(AsBytes(text), key, iv));
        EXPECT_EQ(stored.size(), base64Length) << text;
        auto cipher = Base64Decode(stored);
        ASSERT_TRUE(cipher.has_value());
        auto plain = DesCbcDecrypt(*cipher, key, iv);
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(AsText(*plain), text);
    }
}

TEST_F(DesCbc, RejectsLengthsThatAreNoWholeBlocks) {
    const Bytes cipher = DesCbcEncrypt(AsBytes("whatever it is"), key, iv);
    for (std::size_t length : {0u, 1u, 7u, 9u, 15u}) {
        EXPECT_FALSE(DesCbcDecrypt(ByteView(cipher).first(length), key, iv).has_value()) << length;
    }
    // The published cipher text is whole blocks but ends in a space, which is no padding.
    EXPECT_FALSE(DesCbcDecrypt(Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"), key, iv).has_value());
}

// In CBC a change of the vector flips the same bits of the first plain block, so each case below sets the
// deciphered padding block (eight bytes of 8) to a chosen pattern without touching the cipher text.
TEST_F(DesCbc, ChecksEveryByteOfThePadding) {
    const Bytes cipher = DesCbcEncrypt({}, key, iv);
    struct Case {
        std::size_t position;
        std::uint8_t flip;
        std::optional<std::size_t> plainLength;
    };
    const Case cases[] = {
        {7, 0x08 ^ 0x00, std::nullopt},  // last byte 0
        {7, 0x08 ^ 0x09, std::nullopt},  // last byte 9, more than a block
        {7, 0x08 ^ 0xff, std::nullopt},  // last byte 255
        {0, 0x08 ^ 0x07, std::nullopt},  // first padding byte disagrees
        {6, 0x01, std::nullopt},         // an inner padding byte disagrees
        {7, 0x08 ^ 0x01, 7},             // valid: one byte of padding, seven bytes of data
    };
    for (const auto& c : cases) {
        DesBlock changed = iv;
        changed[c.position] ^= c.flip;
        auto plain = DesCbcDecrypt(cipher, key, changed);
        ASSERT_EQ(plain.has_value(), c.plainLength.has_value()) << c.position << " " << int(c.flip);
        if (plain) {
            EXPECT_EQ(plain->size(), *c.plainLength);
        }
    }
}

TEST_F(DesCbc, WrongKeyOrVectorDoesNotGiveTheText) {
    const Bytes cipher = DesCbcEncrypt(AsBytes("money=30000"), key, iv);
    DesBlock otherKey = key;
    otherKey[3] ^= 0x10;
    auto withOtherKey = DesCbcDecrypt(cipher, otherKey, iv);
    EXPECT_TRUE(!withOtherKey || AsText(*withOtherKey) != "money=30000");
    DesBlock otherIv = iv;
    otherIv[0] ^= 0x01;
    auto withOtherIv = DesCbcDecrypt(cipher, key, otherIv);
    ASSERT_TRUE(withOtherIv.has_value());  // only the first block changes, the padding survives
    EXPECT_NE(AsText(*withOtherIv), "money=30000");
}

}  // namespace
}  // namespace pf::crypto
