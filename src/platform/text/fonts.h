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
// SDL fonts for drawing: one for the text face, set to each pixel size as it is asked for, and one for emoji.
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

    // Null when the font file was not found or cannot be opened. The one font is resized for each call, as
    // each open copy of the large CJK face holds a megabyte or two: use it before asking for another size.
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
    TTF_Font* textFont_ = nullptr;
    int textSize_ = 0;        // what textFont_ is set to
    bool textTried_ = false;  // opened once, or found not to open
    TTF_Font* emojiFont_ = nullptr;
    std::unordered_map<std::u32string, float> emojiAdvances_;
};

}  // namespace pf::text
