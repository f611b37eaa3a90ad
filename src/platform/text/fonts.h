// The two fonts labels are drawn with, found on the system without fontconfig.
#pragma once

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pf::text {

// The emoji font has bitmaps of one size only, which SDL_ttf picks when opened at this size.
inline constexpr int kEmojiOpenSize = 109;
// A wild <size> or pixel scale must not ask SDL for a font larger than this.
inline constexpr int kLargestPixelSize = 512;

// Both faces, opened once: metrics in em for layout (from FreeType, so layout opens no font per size) and
// SDL fonts for drawing, one per pixel size, kept open once made.
class Fonts {
  public:
    static Fonts& Get();

    bool HasText(char32_t code);
    bool HasEmoji(char32_t code);
    // Advances in em of the font size; a code the text face lacks gets the width of its empty box.
    float TextAdvance(char32_t code);
    float EmojiAdvance(std::u32string_view cluster);

    // The text face's line box above and below the baseline, and the top of its ideograph square, in em.
    float Ascent() { return Load(), ascent_; }
    float Descent() { return Load(), descent_; }
    float IdeographTop() { return Load(), ideographTop_; }

    // Null when the font file was not found or cannot be opened. Valid until the next call: only the sizes
    // used last stay open, as each open size of the large CJK face holds about a megabyte.
    TTF_Font* TextFont(int pixelSize);
    TTF_Font* EmojiFont();

    void Close();

  private:
    // A font file and the face in it that we use.
    struct FaceFile {
        std::string path;
        long index = 0;
        FT_Face face = nullptr;
    };

    void Load();
    void ReadTextMetrics();
    bool StartTtf();

    bool loaded_ = false;
    bool ttfStarted_ = false;
    FT_Library library_ = nullptr;
    FaceFile text_, emoji_;
    float ascent_ = 1, descent_ = 0, ideographTop_ = 1;
    float emojiCell_ = 1;  // width over height of the emoji bitmaps
    struct OpenSize {
        TTF_Font* font = nullptr;
        uint64_t used = 0;
    };
    std::map<int, OpenSize> textFonts_;
    uint64_t fontUses_ = 0;
    TTF_Font* emojiFont_ = nullptr;
    std::unordered_map<std::u32string, float> emojiAdvances_;
};

}  // namespace pf::text
