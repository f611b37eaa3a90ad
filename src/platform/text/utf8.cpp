/*
 * Converts between UTF-8 bytes and code points, one code point at a time. Reading and writing both
 * refuse surrogates and values above the Unicode limit by substituting kReplacement, so what is
 * written is well formed whatever comes in.
 */
#include "platform/text/utf8.h"

namespace pf::text {

namespace {

constexpr char32_t kMaxCode = 0x10FFFF;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// How many bytes a sequence starting with `lead` has, and the smallest code it may carry; 0 for a bad lead.
int SequenceLength(unsigned char lead, char32_t& smallest) {
    if (lead < 0x80) return smallest = 0, 1;
    if ((lead & 0xE0) == 0xC0) return smallest = 0x80, 2;
    if ((lead & 0xF0) == 0xE0) return smallest = 0x800, 3;
    if ((lead & 0xF8) == 0xF0) return smallest = 0x10000, 4;
    return 0;
}

}  // namespace

// pos must be below text.size(), as the lead byte is read unchecked. It moves forward on every
// path, so a loop over the text ends.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    char32_t smallest = 0;
    const int length = SequenceLength(lead, smallest);
    if (length == 0 || pos + length > text.size()) return ++pos, kReplacement;
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) return ++pos, kReplacement;
        code = (code << 6) | (byte & 0x3F);
    }
    // C0 AF decodes to 0x2F, below the smallest two-byte code 0x80, so it is refused as overlong;
    // the AF is then read alone as a bad lead.
    if (code < smallest || code > kMaxCode || IsSurrogate(code)) return ++pos, kReplacement;
    pos += length;
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code > kMaxCode || IsSurrogate(code)) code = kReplacement;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // For example 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string ToUtf8(std::u32string_view codes) {
    std::string out;
    out.reserve(codes.size());
    for (char32_t code : codes) AppendUtf8(out, code);
    return out;
}

}  // namespace pf::text
