/*
 * Enciphers a text with DES-CBC and writes it as Base64, and reverses both steps; despite the
 * names, neither MD5 nor AES is involved. Both directions share one key and one vector from the
 * settings, so changing either makes texts stored earlier unreadable.
 */
#include "shell/cipher.h"

#include <string>

#include "platform/crypto/crypto.h"
#include "settings.h"

namespace {
using namespace pf::crypto;

// The build checks both settings; a key of another size could never open a save.
static_assert(std::char_traits<char>::length(settings::kCipherKey) == kDesBlockSize);
static_assert(std::char_traits<char>::length(settings::kCipherIv) == kDesBlockSize);

const DesBlock& Key() {
    // Built once, on the first call. The result is dereferenced without a test, which relies on
    // the length checks above.
    static const DesBlock key = *DesBlockFromText(settings::kCipherKey);
    return key;
}
const DesBlock& Vector() {
    static const DesBlock iv = *DesBlockFromText(settings::kCipherIv);
    return iv;
}

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}
}  // namespace

std::string AESEncryption::Md5Encrypt(std::string_view strSource) {
    return Base64Encode(DesCbcEncrypt(AsBytes(strSource), Key(), Vector()));
}

std::optional<std::string> AESEncryption::Md5Decrypt(std::string_view source) {
    auto bytes = Base64Decode(source);
    if (!bytes) return std::nullopt;
    auto plain = DesCbcDecrypt(*bytes, Key(), Vector());
    if (!plain) return std::nullopt;
    std::string text = AsText(*plain);
    // A wrong key can by chance leave valid padding, so the bytes must also be well-formed text.
    if (!ValidUtf8(text)) return std::nullopt;
    return text;
}
