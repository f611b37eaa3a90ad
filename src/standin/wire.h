// The local game server's side of the wire: request signatures, player keys and the reply envelope.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace standin {

// Request parameters by name. std::map orders its keys byte by byte, which is the ordinal order the
// signature is built in.
using Params = std::map<std::string, std::string>;

inline constexpr const char* kSignParam = "sign";
inline constexpr const char* kTimeParam = "Time";
inline constexpr std::size_t kSignLength = 40;

// HMAC-SHA1 of the text under the key as 40 lower-case hexadecimal digits.
std::string Hmac(std::string_view text, std::string_view key);

// The raw values of every parameter but "sign", concatenated in key order: what a request signs.
std::string SignedText(const Params& params);

// Whether two signatures are equal, in time that does not depend on where they differ.
bool SameSignature(std::string_view a, std::string_view b);

// A player's key: the first five characters of the open id and of the device id, then the channel and the
// game number in decimal.
std::string PlayerKey(std::string_view openId, std::string_view deviceId, int64_t channel, int64_t game);

// The whole reply body {"code":C,"msg":M,"sign":S,"time":T,"data":D}, with S the HMAC of C, D and T under the
// key. `data` is JSON text and stays the last member, so the client can cut it from the raw body.
std::string Envelope(int code, std::string_view msg, std::string_view data, std::string_view key,
                     int64_t timeMs);

// The value of one cookie in a "Cookie" header ("a=1; sid=xyz"), or empty.
std::string CookieValue(std::string_view header, std::string_view name);

}  // namespace standin
