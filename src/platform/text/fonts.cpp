/*
 * Finds one text font and one emoji font in fixed system folders and serves them in two ways:
 * FreeType faces answer coverage and width questions in em, and SDL_ttf fonts opened from the same
 * files do the drawing. The public queries go through a lazy load that runs once, so callers need
 * no setup call. SDL_ttf starts later, when a drawing font or the width of an emoji sequence is
 * first needed. Closing releases everything and clears the load flag, so a later query loads
 * afresh.
 */
#include "platform/text/fonts.h"

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <filesystem>
#include <optional>

#include "platform/text/utf8.h"

namespace pf::text {

namespace {

// Where Debian and other common systems keep these fonts.
constexpr const char* kFolders[] = {
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/noto-cjk",
    "/usr/share/fonts/google-noto-cjk",
    "/usr/share/fonts/noto",
    "/usr/share/fonts/google-noto-emoji",
    "/usr/share/fonts/opentype/noto-cjk",
    "/usr/share/fonts/truetype/noto-color-emoji",
    "/usr/local/share/fonts",
    "/usr/share/fonts",
};

struct Candidate {
    const char* file;
    long index;  // the Simplified Chinese face inside a collection
};
constexpr Candidate kTextFiles[] = {
    {"NotoSansCJK-Bold.ttc", 2}, {"NotoSansCJKsc-Bold.otf", 0}, {"NotoSansSC-Bold.otf", 0}};
constexpr Candidate kEmojiFiles[] = {{"NotoColorEmoji.ttf", 0}};
constexpr std::string_view kSimplifiedFamily = "Noto Sans CJK SC";

// The line box of Noto Sans CJK, used only if the font lacks the tables that say it.
constexpr float kFallbackIdeographTop = 0.88f;
constexpr char32_t kEmojiSelector = 0xFE0F;

// Folders are the outer loop, so an earlier folder wins even if a later one holds a file listed
// first; the file order decides only within one folder. Subfolders are not searched, and `path` is
// left alone when nothing is found.
template <size_t N>
std::optional<Candidate> FindFile(const Candidate (&files)[N], std::string& path) {
    for (const char* folder : kFolders)
        for (const Candidate& file : files) {
            // With an error code, an unreadable or absent folder counts as not found instead of
            // throwing.
            std::error_code error;
            std::filesystem::path candidate = std::filesystem::path(folder) / file.file;
            if (!std::filesystem::is_regular_file(candidate, error)) continue;
            path = candidate.string();
            return file;
        }
    return std::nullopt;
}

bool IsSimplified(FT_Face face) {
    return face->family_name && std::string_view(face->family_name) == kSimplifiedFamily;
}

// Opens the expected face; if a collection orders its faces differently, looks for the Simplified one.
FT_Face OpenFace(FT_Library library, const std::string& path, long& index, bool needSimplified) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
    if (!needSimplified || IsSimplified(face)) return face;
    // Read before the face is released, since the loop below still needs the count.
    const long count = face->num_faces;
    FT_Done_Face(face);
    for (long i = 0; i < count; ++i) {
        if (FT_New_Face(library, path.c_str(), i, &face) != 0) continue;
        // The caller's index is updated too, because TextFont later opens the same face by that
        // number.
        if (IsSimplified(face)) return index = i, face;
        FT_Done_Face(face);
    }
    return nullptr;
}

bool Provides(FT_Face face, char32_t code) { return face && FT_Get_Char_Index(face, code) != 0; }

}  // namespace

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

void Fonts::Load() {
    if (loaded_) return;
    // Set before the work starts, so a failed load is not repeated, nor its messages logged again,
    // on each query until Close.
    loaded_ = true;
    if (FT_Init_FreeType(&library_) != 0) {
        SDL_Log("text: FreeType cannot start");
        library_ = nullptr;
        return;
    }
    if (auto file = FindFile(kTextFiles, text_.path)) {
        text_.index = file->index;
        // Only a collection is checked for its family name; a single-face file is taken as it is.
        text_.face = OpenFace(library_, text_.path, text_.index, text_.path.ends_with(".ttc"));
    }
    if (auto file = FindFile(kEmojiFiles, emoji_.path))
        emoji_.face = OpenFace(library_, emoji_.path, emoji_.index, false);
    // The height check keeps the division below from a zero divisor. A strike 136 wide and 128
    // high gives 1.0625.
    if (emoji_.face && emoji_.face->num_fixed_sizes > 0 && emoji_.face->available_sizes[0].height > 0)
        emojiCell_ = static_cast<float>(emoji_.face->available_sizes[0].width) /
                     emoji_.face->available_sizes[0].height;
    if (!text_.face) SDL_Log("text: Noto Sans CJK SC Bold not found; every character will show as missing");
    if (!emoji_.face) SDL_Log("text: Noto Color Emoji not found; emoji will show as missing");
    ReadTextMetrics();
}

void Fonts::ReadTextMetrics() {
    if (!text_.face) return;
    // Held as a float so that the divisions below keep their fractions. FreeType gives the
    // descender as negative below the baseline, hence the sign change: -250 in a 1000-unit em
    // becomes 0.25.
    const float em = text_.face->units_per_EM;
    ascent_ = text_.face->ascender / em;
    descent_ = -text_.face->descender / em;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(text_.face, FT_SFNT_OS2));
    ideographTop_ = os2 && os2->sTypoAscender > 0 ? os2->sTypoAscender / em : kFallbackIdeographTop;
}

bool Fonts::HasText(char32_t code) { return Load(), Provides(text_.face, code); }

bool Fonts::HasEmoji(char32_t code) { return Load(), Provides(emoji_.face, code); }

float Fonts::TextAdvance(char32_t code) {
    Load();
    if (!text_.face) return 1;
    FT_Fixed advance = 0;
    // Unscaled loading gives font units, so no size has to be set on the face. A code the face
    // lacks maps to glyph 0, whose width is the empty box's.
    FT_Get_Advance(text_.face, FT_Get_Char_Index(text_.face, code), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / text_.face->units_per_EM;
}

float Fonts::EmojiAdvance(std::u32string_view cluster) {
    Load();
    // A lone emoji is one bitmap cell; only a sequence needs shaping to learn whether it joins into one.
    if (cluster.size() == 1 || (cluster.size() == 2 && cluster[1] == kEmojiSelector)) return emojiCell_;
    auto found = emojiAdvances_.find(std::u32string(cluster));
    if (found != emojiAdvances_.end()) return found->second;
    // Drawn one em high, so the advance is the shaped width over the bitmap height.
    float advance = emojiCell_;
    int w = 0, h = 0;
    TTF_Font* font = EmojiFont();
    if (font && TTF_SizeUTF8(font, ToUtf8(cluster).c_str(), &w, &h) == 0 && h > 0)
        advance = static_cast<float>(w) / h;
    // The fallback width is cached as well, so a sequence that could not be measured keeps one
    // cell until Close.
    emojiAdvances_.emplace(cluster, advance);
    return advance;
}

bool Fonts::StartTtf() {
    if (ttfStarted_) return true;
    if (TTF_Init() != 0) {
        SDL_Log("text: SDL_ttf cannot start: %s", TTF_GetError());
        return false;
    }
    return ttfStarted_ = true;
}

TTF_Font* Fonts::TextFont(int pixelSize) {
    if (textFont_ && textSize_ == pixelSize) return textFont_;
    Load();
    // StartTtf comes last in the test, so if SDL_ttf fails to start, the font is not marked as
    // tried and a later call tries again.
    if (!textTried_ && text_.face && StartTtf()) {
        textTried_ = true;
        textFont_ = TTF_OpenFontIndex(text_.path.c_str(), pixelSize, text_.index);
        if (!textFont_) SDL_Log("text: cannot open %s: %s", text_.path.c_str(), TTF_GetError());
        textSize_ = pixelSize;
        return textFont_;
    }
    if (!textFont_) return nullptr;
    if (TTF_SetFontSize(textFont_, pixelSize) != 0) {
        SDL_Log("text: cannot set %s to %d: %s", text_.path.c_str(), pixelSize, TTF_GetError());
        // Zero stops the shortcut at the top from trusting the old size, so the next request sets
        // the size again.
        textSize_ = 0;
        return nullptr;
    }
    textSize_ = pixelSize;
    return textFont_;
}

TTF_Font* Fonts::EmojiFont() {
    Load();
    if (!emojiFont_ && emoji_.face && StartTtf()) {
        emojiFont_ = TTF_OpenFont(emoji_.path.c_str(), kEmojiOpenSize);
        if (!emojiFont_) {
            SDL_Log("text: cannot open %s: %s", emoji_.path.c_str(), TTF_GetError());
            FT_Done_Face(emoji_.face);  // so that emoji count as missing rather than vanish silently
            emoji_.face = nullptr;
        }
    }
    return emojiFont_;
}

// Pointers handed out by TextFont and EmojiFont are dead after this. Fonts go before TTF_Quit and
// faces before their FreeType library, as each depends on what is shut down after it.
void Fonts::Close() {
    if (textFont_) TTF_CloseFont(textFont_);
    textFont_ = nullptr;
    textSize_ = 0;
    textTried_ = false;
    if (emojiFont_) TTF_CloseFont(emojiFont_);
    emojiFont_ = nullptr;
    emojiAdvances_.clear();
    emojiCell_ = 1;
    for (FaceFile* file : {&text_, &emoji_}) {
        if (file->face) FT_Done_Face(file->face);
        *file = FaceFile{};
    }
    if (library_) FT_Done_FreeType(library_);
    library_ = nullptr;
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
    loaded_ = false;
}

}  // namespace pf::text
