// The stored-value cipher: every text the save store writes is DES-CBC enciphered (PKCS#7) with the build's
// key and vector, then Base64. Deciphering a damaged text gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class AESEncryption {
  public:
    static std::string Md5Encrypt(std::string_view strSource);
    // Nothing when the text is not Base64, has a broken last block, or is not UTF-8.
    static std::optional<std::string> Md5Decrypt(std::string_view source);
};
