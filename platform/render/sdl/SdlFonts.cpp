/*
 * Chooses a font face for a text, opens it at a pixel size and breaks the text into lines. Layout
 * runs at the reference size: the face picked from the characters is opened without an outline,
 * and each paragraph between newlines is measured and wrapped with it. Opened fonts and finished
 * layouts are kept in maps, so a repeated request costs one lookup. The fonts stay open until the
 * destructor, while the layouts are dropped together once the map is full.
 */
#include "platform/render/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kJapaneseFace = 0;  // faces in the collections
constexpr int kKoreanFace = 1;
constexpr size_t kMaxLayouts = 4096;

// Decodes the code point at s[i] and advances i.
uint32_t Next(std::string_view s, size_t& i) {
    // The lead byte gives the length and the top bits, and each following byte adds six: EA B0 80
    // starts as 0x0a, becomes 0x2b0, then 0xac00. A sequence cut off by the end of the string
    // leaves i at the end, so callers' loops still finish.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int len = 1;
    if (c >= 0xf0) cp = c & 0x07, len = 4;
    else if (c >= 0xe0) cp = c & 0x0f, len = 3;
    else if (c >= 0xc0) cp = c & 0x1f, len = 2;
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    i = std::min(s.size(), i + len);
    return cp;
}

bool IsHangul(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11ff) || (cp >= 0x3130 && cp <= 0x318f) || (cp >= 0xac00 && cp <= 0xd7af);
}
bool IsWide(uint32_t cp) { return IsHangul(cp) || (cp >= 0x3000 && cp <= 0x9fff) || (cp >= 0xff00 && cp <= 0xffef); }

// A 64 pixel line gives 51 points; the floor of 4 takes over for lines under 5 pixels.
int PointSize(int linePixels) { return std::max(4, linePixels * 4 / 5); }

int Width(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    // A missing font measures as 0, so without one a paragraph passes as fitting and stays on one
    // line.
    if (!f || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy wrapping of one paragraph: breaks after spaces and around wide (CJK) characters; a piece wider than
// the line on its own breaks between characters.
void WrapParagraph(TTF_Font* f, std::string_view p, float maxWidth, std::vector<std::string>& out) {
    // An empty paragraph also leaves here, which keeps blank lines in the output.
    if (maxWidth <= 0 || Width(f, std::string(p)) <= maxWidth) {
        out.emplace_back(p);
        return;
    }
    // Pieces: a word with its trailing spaces, or one wide character.
    std::vector<std::string> pieces;
    std::string cur;
    for (size_t i = 0; i < p.size();) {
        const size_t start = i;
        const uint32_t cp = Next(p, i);
        const std::string_view ch = p.substr(start, i - start);
        if (IsWide(cp)) {
            if (!cur.empty()) pieces.push_back(std::move(cur)), cur.clear();
            pieces.emplace_back(ch);
        } else {
            // The break comes at the first character after a space, so a run of spaces stays with
            // the word before it.
            if (cp != ' ' && !cur.empty() && cur.back() == ' ') pieces.push_back(std::move(cur)), cur.clear();
            cur += ch;
        }
    }
    if (!cur.empty()) pieces.push_back(std::move(cur));
    auto trimmed = [](std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    std::string line;
    for (const std::string& piece : pieces) {
        // Measured without trailing spaces, so a space hanging over the edge does not push its
        // word to the next line.
        if (Width(f, trimmed(line + piece)) <= maxWidth) {
            line += piece;
            continue;
        }
        if (!line.empty()) out.push_back(trimmed(line)), line.clear();
        if (Width(f, trimmed(piece)) <= maxWidth) {
            line = piece;
            continue;
        }
        for (size_t i = 0; i < piece.size();) {  // a piece longer than a line
            const size_t start = i;
            Next(piece, i);
            const std::string ch = piece.substr(start, i - start);
            // The check for an empty line lets a single character wider than the limit stand alone
            // instead of putting out an empty line first. What remains in the line is open for the
            // next piece.
            if (!line.empty() && Width(f, line + ch) > maxWidth) out.push_back(line), line.clear();
            line += ch;
        }
    }
    if (!trimmed(line).empty() || out.empty()) out.push_back(trimmed(line));
}

}  // namespace

SdlFonts::~SdlFonts() {
    for (auto& [key, f] : fonts) {
        if (f) TTF_CloseFont(f);
    }
}

// One wide character moves the whole text to a CJK face, and one Hangul character makes that face
// Korean, even among Japanese ones. "display_hangul" stays Korean for plain Latin text too.
SdlFonts::Face SdlFonts::Pick(std::string_view font, std::string_view text) {
    bool wide = false, korean = false;
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = Next(text, i);
        wide = wide || IsWide(cp);
        korean = korean || IsHangul(cp);
    }
    if (font == "display_hangul") return korean || !wide ? Face::KoreanBold : Face::JapaneseBold;
    const bool bold = font == "bold" || font == "display_latin";
    if (!wide) return bold ? Face::SansBold : Face::Sans;
    if (korean) return bold ? Face::KoreanBold : Face::Korean;
    return bold ? Face::JapaneseBold : Face::Japanese;
}

TTF_Font* SdlFonts::Get(Face face, int linePixels, int outline) {
    // The outline is part of the key because it is set on the font object itself; sharing one
    // object would outline the plain glyphs as well.
    const auto key = std::make_tuple(face, linePixels, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const int pt = PointSize(linePixels);
    TTF_Font* f = nullptr;
    switch (face) {
        case Face::Sans: f = TTF_OpenFont(kSans, pt); break;
        case Face::SansBold: f = TTF_OpenFont(kSansBold, pt); break;
        case Face::Japanese: f = TTF_OpenFontIndex(kCjk, pt, kJapaneseFace); break;
        case Face::Korean: f = TTF_OpenFontIndex(kCjk, pt, kKoreanFace); break;
        case Face::JapaneseBold: f = TTF_OpenFontIndex(kCjkBold, pt, kJapaneseFace); break;
        case Face::KoreanBold: f = TTF_OpenFontIndex(kCjkBold, pt, kKoreanFace); break;
    }
    // The fallback is opened anew and stored under the face asked for, so no two keys share a
    // pointer and the destructor closes each font once.
    if (!f && face != Face::Sans) f = TTF_OpenFont(kSans, pt);
    if (!f && !warned) {
        warned = true;
        Log::Warning(std::string("text: no font could be opened (") + TTF_GetError() + "); text is not drawn");
    }
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    // A null is stored too, so a font that failed to open is not tried again.
    fonts.emplace(key, f);
    return f;
}

const SdlFonts::Layout& SdlFonts::LayOut(std::string_view text, std::string_view font, float wrapLines) {
    // The wrap width's bytes, the font, a zero byte and the text: built without formatting on every lookup.
    probe.assign(reinterpret_cast<const char*>(&wrapLines), sizeof wrapLines);
    probe += font;
    // Without the separator, font "a" with text "bc" and font "ab" with text "c" would share a
    // key.
    probe += '\0';
    probe += text;
    if (auto it = layouts.find(probe); it != layouts.end()) return it->second;
    std::string key = probe;
    // This ends the life of every layout reference handed out before; plain insertion into the map
    // leaves them valid.
    if (layouts.size() >= kMaxLayouts) layouts.clear();
    Layout layout;
    layout.face = Pick(font, text);
    TTF_Font* f = Get(layout.face, kReferencePixels);
    for (std::string_view rest = text;;) {
        const size_t nl = rest.find('\n');
        // The limit goes from line heights to pixels: 10 becomes 640. A newline at the end of the
        // text gives one more, empty line.
        WrapParagraph(f, rest.substr(0, nl), wrapLines * kReferencePixels, layout.lines);
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    for (const std::string& line : layout.lines) layout.widest = std::max(layout.widest, float(Width(f, line)));
    return layouts.emplace(std::move(key), std::move(layout)).first->second;
}

}  // namespace platform
