// UTF-8 reading and writing for the text code.
#pragma once

#include <string>
#include <string_view>

namespace pf::text {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at `pos`, advancing `pos` past it; a broken or overlong sequence yields U+FFFD and
// advances one byte, so damaged text still shows where it broke.
char32_t NextCodePoint(std::string_view text, size_t& pos);

void AppendUtf8(std::string& out, char32_t code);

std::string ToUtf8(std::u32string_view codes);

}  // namespace pf::text
