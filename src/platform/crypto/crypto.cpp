/*
 * Wraps Nettle's Base64, DES and HMAC calls in functions that take views and return fresh
 * containers, and does the hexadecimal conversion itself. The encoding and encrypting functions
 * have no failure result, while their inverses check the input and answer nothing when it is
 * malformed. Both CBC functions build the key schedule anew on each call, and no state is kept
 * between calls.
 */
#include "platform/crypto/crypto.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/hmac.h>

#include <algorithm>

namespace pf::crypto {

namespace {

constexpr std::size_t kBase64Group = 4;
constexpr int kHexBase = 16;

des_ctx DesContext(const DesBlock& key) {
    des_ctx context;
    // The result only reports the handful of weak keys; the keys here are fixed by the build, so it is
    // ignored.
    des_set_key(&context, key.data());
    return context;
}

// Adapters with the block-function shape that the CBC mode expects, so no function pointer is cast.
void EncryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

void DecryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

// PKCS#7: n bytes of value n, 1 to 8, so that even a whole block gains one full block of padding.
std::size_t PaddingOf(std::size_t length) { return kDesBlockSize - length % kDesBlockSize; }

// Reads the last byte, so the text must not be empty; DesCbcDecrypt has ruled that out. The range
// check comes before the scan, because a count such as 200 could put the start of the scan before
// the buffer.
bool HasValidPadding(const Bytes& plain) {
    const std::uint8_t count = plain.back();
    if (count == 0 || count > kDesBlockSize) return false;
    return std::all_of(plain.end() - count, plain.end(),
                       [count](std::uint8_t byte) { return byte == count; });
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsText(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

std::optional<DesBlock> DesBlockFromText(std::string_view text) {
    if (text.size() != kDesBlockSize) return std::nullopt;
    DesBlock block;
    std::copy(text.begin(), text.end(), block.begin());
    return block;
}

std::string Base64Encode(ByteView bytes) {
    // Nettle's raw encoder writes exactly this many characters and no terminator: 5 bytes give two
    // groups, 8 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % kBase64Group != 0) return std::nullopt;
    base64_decode_ctx context;
    base64_decode_init(&context);
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    // The decoder reports here how many bytes it wrote; the buffer has the largest size the text
    // could need, so it is cut to this length below.
    std::size_t length = bytes.size();
    if (!base64_decode_update(&context, &length, bytes.data(), text.size(), text.data())) return std::nullopt;
    if (!base64_decode_final(&context)) return std::nullopt;
    bytes.resize(length);
    // The decoder forgives white space and stray bits; a stored value must be canonical to count as
    // undamaged.
    if (Base64Encode(bytes) != text) return std::nullopt;
    return bytes;
}

Bytes DesCbcEncrypt(ByteView plain, const DesBlock& key, const DesBlock& iv) {
    const des_ctx context = DesContext(key);
    // 13 bytes leave 5 over, so 8 - 5 = 3 bytes of value 3 make 16; 16 bytes gain eight bytes of
    // value 8 and make 24.
    const std::size_t padding = PaddingOf(plain.size());
    Bytes padded(plain.begin(), plain.end());
    padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));
    Bytes cipher(padded.size());
    // The CBC call overwrites its vector with the last cipher block, so it works on a copy.
    DesBlock chain = iv;
    cbc_encrypt(&context, EncryptBlocks, kDesBlockSize, chain.data(), padded.size(), cipher.data(),
                padded.data());
    return cipher;
}

std::optional<Bytes> DesCbcDecrypt(ByteView cipher, const DesBlock& key, const DesBlock& iv) {
    if (cipher.empty() || cipher.size() % kDesBlockSize != 0) return std::nullopt;
    const des_ctx context = DesContext(key);
    Bytes plain(cipher.size());
    DesBlock chain = iv;
    cbc_decrypt(&context, DecryptBlocks, kDesBlockSize, chain.data(), cipher.size(), plain.data(),
                cipher.data());
    if (!HasValidPadding(plain)) return std::nullopt;
    // The last byte is the number of padding bytes, just checked. A text that was all padding
    // leaves an empty result, which differs from no result.
    plain.resize(plain.size() - plain.back());
    return plain;
}

Sha1Digest HmacSha1(ByteView key, ByteView message) {
    hmac_sha1_ctx context;
    hmac_sha1_set_key(&context, key.size(), key.data());
    hmac_sha1_update(&context, message.size(), message.data());
    Sha1Digest digest;
    hmac_sha1_digest(&context, digest.size(), digest.data());
    return digest;
}

std::string ToHex(ByteView bytes, HexCase letters) {
    const char* digits = letters == HexCase::kLower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // Byte 167 gives 167 / 16 = 10 and 167 % 16 = 7, so "a7" in lower case.
        text.push_back(digits[byte / kHexBase]);
        text.push_back(digits[byte % kHexBase]);
    }
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        // HexValue marks a non-digit with -1, so this test must come before the sum; "4F" then
        // gives 4 * 16 + 15 = 79.
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * kHexBase + low));
    }
    return bytes;
}

}  // namespace pf::crypto
