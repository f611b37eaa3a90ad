// Small cryptographic building blocks: Base64, DES-CBC with PKCS#7 padding, HMAC-SHA1 and hexadecimal text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t kDesBlockSize = 8;
inline constexpr std::size_t kSha1DigestSize = 20;

// A DES key or initialisation vector: always exactly one block.
using DesBlock = std::array<std::uint8_t, kDesBlockSize>;
using Sha1Digest = std::array<std::uint8_t, kSha1DigestSize>;

// The bytes of a text as they are (a UTF-8 text gives its UTF-8 bytes), without copying.
ByteView AsBytes(std::string_view text);

// Bytes taken back as a text, unchanged.
std::string AsText(ByteView bytes);

// A key or vector from a text of exactly eight bytes (such as a build setting), or nothing for any other
// length.
std::optional<DesBlock> DesBlockFromText(std::string_view text);

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(ByteView bytes);

// Strict decoding: nothing unless the text is exactly what Base64Encode would write for some bytes
// (whole groups of four, alphabet characters only, padding only at the end, unused bits zero).
std::optional<Bytes> Base64Decode(std::string_view text);

// DES in CBC mode with PKCS#7 padding; the output is always 8 * (n / 8 + 1) bytes for n input bytes.
Bytes DesCbcEncrypt(ByteView plain, const DesBlock& key, const DesBlock& iv);

// The inverse of DesCbcEncrypt, or nothing when the length is not a positive multiple of the block size or
// the padding of the last block is not valid PKCS#7 (as with a wrong key or a damaged text).
std::optional<Bytes> DesCbcDecrypt(ByteView cipher, const DesBlock& key, const DesBlock& iv);

// The raw HMAC-SHA1 (RFC 2104) of a message under a key of any length.
Sha1Digest HmacSha1(ByteView key, ByteView message);

enum class HexCase { kLower, kUpper };

// Two hexadecimal digits per byte, zero-padded, no separators.
std::string ToHex(ByteView bytes, HexCase letters = HexCase::kLower);

// The bytes of a hexadecimal text of either case, or nothing for an odd length or a character that is no
// digit.
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace pf::crypto
