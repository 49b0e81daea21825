#pragma once
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The game's fonts through SDL2_ttf, and the one text layout both drawing and measuring use: DejaVu Sans
// (and Bold) for Latin text, Noto Sans CJK for text with Hangul or Japanese characters. Lines are wrapped at
// a reference size, so where a text breaks does not depend on the size it is drawn at.
class SdlFonts {
public:
    static constexpr int kReferencePixels = 64;  // line height of the layout

    enum class Face { Sans, SansBold, Japanese, Korean, JapaneseBold, KoreanBold };
    struct Layout {
        std::vector<std::string> lines;
        float widest = 0;  // pixels at the reference line height
        Face face = Face::Sans;  // the face the text is drawn in (Pick)
    };

    SdlFonts() = default;
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The face a text is drawn in, for a font name of DrawItem::font.
    static Face Pick(std::string_view font, std::string_view text);
    // A face opened for a line height in pixels, with an outline of `outline` pixels (0: none); null when the
    // font file cannot be opened (one warning is logged).
    TTF_Font* Get(Face face, int linePixels, int outline = 0);
    // The lines of a text wrapped at `wrapLines` line heights (0: only at '\n').
    const Layout& LayOut(std::string_view text, std::string_view font, float wrapLines);

private:
    std::map<std::tuple<Face, int, int>, TTF_Font*> fonts;
    std::unordered_map<std::string, Layout> layouts;
    std::string probe;  // the key being looked up (kept to reuse its storage)
    bool warned = false;
};

}  // namespace platform
