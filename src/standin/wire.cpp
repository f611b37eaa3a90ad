/*
 * Builds and compares signatures and reads cookies, without keeping state. SignedText gives the
 * text a request signs, Hmac signs it, SameSignature compares two results, and Envelope signs a
 * reply itself.
 */
#include "standin/wire.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/crypto.h"

namespace standin {
namespace {

constexpr std::size_t kKeyPart = 5;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string Hmac(std::string_view text, std::string_view key) {
    using namespace pf::crypto;
    const Sha1Digest digest = HmacSha1(AsBytes(key), AsBytes(text));
    return ToHex(digest, HexCase::kLower);
}

// No names or separators go in: a=1, b=23 and sign=x give "123".
std::string SignedText(const Params& params) {
    std::string text;
    for (const auto& [name, value] : params)
        if (name != kSignParam) text += value;
    return text;
}

bool SameSignature(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Differences are gathered over the whole length instead of stopping at the first.
    unsigned char differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differ |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return differ == 0;
}

// Shorter ids give what they have: "abcdefg", "12", 3 and 4 make "abcde1234".
std::string PlayerKey(std::string_view openId, std::string_view deviceId, int64_t channel, int64_t game) {
    return std::string(openId.substr(0, kKeyPart)) + std::string(deviceId.substr(0, kKeyPart)) +
           std::to_string(channel) + std::to_string(game);
}

std::string Envelope(int code, std::string_view msg, std::string_view data, std::string_view key,
                     int64_t timeMs) {
    const std::string codeText = std::to_string(code);
    const std::string timeText = std::to_string(timeMs);
    // `msg` is left unsigned. `data` must go into the body byte for byte as signed here.
    std::string sign = Hmac(codeText + std::string(data) + timeText, key);
    // dump() escapes the message and throws if it is not valid UTF-8.
    return "{\"code\":" + codeText + ",\"msg\":" + nlohmann::json(std::string(msg)).dump() + ",\"sign\":\"" +
           sign + "\",\"time\":" + timeText + ",\"data\":" + std::string(data) + "}";
}

// The first match wins, and only the first '=' splits, so "sid=x=y" gives "x=y".
std::string CookieValue(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        const auto end = header.find(';');
        const std::string_view pair = Trimmed(header.substr(0, end));
        const auto equals = pair.find('=');
        if (equals != std::string_view::npos && Trimmed(pair.substr(0, equals)) == name)
            return std::string(Trimmed(pair.substr(equals + 1)));
        if (end == std::string_view::npos) break;
        header.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace standin
