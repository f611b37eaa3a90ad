/*
 * Turns a label's markup string into a flat list of code points, each carrying its own colour and
 * size. One pass walks the bytes: a '<' is tried as a tag and applied to the stacks of open looks,
 * and anything else is decoded as UTF-8 and given the looks on top. A tag counts only when it both
 * parses and applies; otherwise its '<' goes out as a character and reading resumes just after it.
 * Stripping reuses this pass, so both agree on what is a tag.
 */
#include "platform/text/markup.h"

#include <charconv>
#include <optional>

#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace pf::text {

namespace {

// Anything longer between '<' and '>' is not one of our tags, so the search for '>' can stop early.
constexpr size_t kLongestTag = 24;
constexpr float kLargestTagSize = 1000;

enum class TagKind { OpenColour, OpenSize, OpenBold, CloseColour, CloseSize, CloseBold };

// colour means something only for OpenColour and size only for OpenSize; the other kinds leave
// both at their defaults.
struct Tag {
    TagKind kind;
    SDL_Color colour{};
    float size = 0;
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; a missing alpha is opaque.
std::optional<SDL_Color> ParseColour(std::string_view value) {
    if (value.empty() || value[0] != '#') return std::nullopt;
    value.remove_prefix(1);
    const size_t n = value.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const size_t width = n <= 4 ? 1 : 2;
    // Alpha starts at 255 and keeps that value when the loop below fills only three channels.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t c = 0; c * width < n; ++c) {
        int v = 0;
        for (size_t d = 0; d < width; ++d) {
            const int digit = HexDigit(value[c * width + d]);
            if (digit < 0) return std::nullopt;
            v = v * 16 + digit;
        }
        // A single digit is doubled: 'f' gives 15 * 17 = 255 and '8' gives 136, the same as "ff"
        // and "88".
        channels[c] = static_cast<uint8_t>(width == 1 ? v * 17 : v);
    }
    return SDL_Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "20px" fails here because parsing stops at the 'p'.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // Written as a negation so that NaN, which from_chars accepts as "nan", is refused along with
    // zero, negatives and infinity.
    if (!(size > 0 && size <= kLargestTagSize)) return std::nullopt;
    return size;
}

std::optional<Tag> ParseTagBody(std::string_view body) {
    if (SameNoCase(body, "b")) return Tag{TagKind::OpenBold};
    if (SameNoCase(body, "/b")) return Tag{TagKind::CloseBold};
    if (SameNoCase(body, "/color")) return Tag{TagKind::CloseColour};
    if (SameNoCase(body, "/size")) return Tag{TagKind::CloseSize};
    const size_t equals = body.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = body.substr(0, equals), value = body.substr(equals + 1);
    if (SameNoCase(name, "color")) {
        if (auto colour = ParseColour(value)) return Tag{TagKind::OpenColour, *colour};
    } else if (SameNoCase(name, "size")) {
        if (auto size = ParseSize(value)) return Tag{TagKind::OpenSize, {}, *size};
    }
    return std::nullopt;
}

// The looks in force: each open tag pushes, its closing tag pops.
class Looks {
  public:
    // The base colour sits at the bottom of the stack and is never popped, so Style can read
    // back() without a check.
    explicit Looks(SDL_Color base) : colours_{base} {}

    // False when a closing tag has nothing open to close; the tag is then shown as text.
    bool Apply(const Tag& tag) {
        // Colours, sizes and bold are tracked apart, so tags of different kinds may close in any
        // order.
        switch (tag.kind) {
            case TagKind::OpenColour:
                colours_.push_back(tag.colour);
                return true;
            case TagKind::OpenSize:
                sizes_.push_back(tag.size);
                return true;
            case TagKind::OpenBold:
                ++bold_;
                return true;
            case TagKind::CloseColour:
                return Pop(colours_, 1);
            case TagKind::CloseSize:
                return Pop(sizes_, 0);
            case TagKind::CloseBold:
                return bold_ > 0 ? (--bold_, true) : false;
        }
        return false;
    }

    StyledCode Style(char32_t code) const {
        return {code, colours_.back(), sizes_.empty() ? 0.0f : sizes_.back()};
    }

  private:
    template <typename T>
    static bool Pop(std::vector<T>& stack, size_t keep) {
        if (stack.size() <= keep) return false;
        stack.pop_back();
        return true;
    }

    std::vector<SDL_Color> colours_;
    std::vector<float> sizes_;
    int bold_ = 0;  // the font is bold already, so <b> only has to be matched
};

// The tag at the start of `rest` (which begins with '<') and its length in bytes.
std::optional<std::pair<Tag, size_t>> ReadTag(std::string_view rest) {
    // The window holds '<', up to 24 bytes of body and '>'; the longest colour form,
    // color=#rrggbbaa, needs 15.
    const size_t close = rest.substr(0, kLongestTag + 2).find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // rest[0] is '<', so close is at least 1 and the subtraction cannot wrap; "<>" yields an empty
    // body, which is no tag.
    auto tag = ParseTagBody(rest.substr(1, close - 1));
    if (!tag) return std::nullopt;
    return std::pair{*tag, close + 1};
}

}  // namespace

std::vector<StyledCode> ParseMarkup(std::string_view markup, SDL_Color base) {
    std::vector<StyledCode> out;
    // A code point takes at least one byte, so this is an upper bound and out never reallocates.
    out.reserve(markup.size());
    Looks looks(base);
    size_t pos = 0;
    while (pos < markup.size()) {
        if (markup[pos] == '<') {
            if (auto tag = ReadTag(markup.substr(pos)); tag && looks.Apply(tag->first)) {
                pos += tag->second;
                continue;
            }
        }
        const char32_t code = NextCodePoint(markup, pos);
        // The swap comes after the tag test, so an escaped '<' is shown but cannot open a tag.
        out.push_back(looks.Style(code == kEscapedLess ? U'<' : code));
    }
    return out;
}

std::string Strip(std::string_view markup) {
    std::string out;
    out.reserve(markup.size());
    for (const StyledCode& styled : ParseMarkup(markup, SDL_Color{})) AppendUtf8(out, styled.code);
    return out;
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A '<' byte never occurs inside a multi-byte UTF-8 sequence, so bytes can be replaced one by one.
        if (c == '<')
            AppendUtf8(out, kEscapedLess);
        else
            out += c;
    }
    return out;
}

}  // namespace pf::text
