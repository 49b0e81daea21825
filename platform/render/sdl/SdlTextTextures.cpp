#include "platform/render/sdl/SdlTextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int kCjkJapanese = 0;  // faces in the collection
constexpr int kCjkKorean = 1;
constexpr unsigned long long kKeepFrames = 120;

// Scans UTF-8 text for Hangul (korean) and other East Asian characters (cjk).
void Classify(const std::string& s, bool& cjk, bool& korean) {
    cjk = korean = false;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        int len = 1;
        if (c >= 0xf0) cp = c & 0x07, len = 4;
        else if (c >= 0xe0) cp = c & 0x0f, len = 3;
        else if (c >= 0xc0) cp = c & 0x1f, len = 2;
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        i += len;
        const bool hangul = (cp >= 0x1100 && cp <= 0x11ff) || (cp >= 0x3130 && cp <= 0x318f) || (cp >= 0xac00 && cp <= 0xd7af);
        if (hangul) korean = true;
        if (hangul || (cp >= 0x3000 && cp <= 0x9fff) || (cp >= 0xff00 && cp <= 0xffef)) cjk = true;
    }
}

}  // namespace

SdlTextTextures::~SdlTextTextures() {
    for (auto& [key, e] : entries) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    for (auto& [key, f] : fonts) {
        if (f) TTF_CloseFont(f);
    }
}

TTF_Font* SdlTextTextures::Font(bool cjk, bool korean, int pixelHeight) {
    const auto key = std::make_tuple(cjk, korean, pixelHeight);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = cjk ? TTF_OpenFontIndex(kCjkFont, pixelHeight, korean ? kCjkKorean : kCjkJapanese)
                      : TTF_OpenFont(kLatinFont, pixelHeight);
    if (!f && cjk) f = TTF_OpenFont(kLatinFont, pixelHeight);
    if (!f && !warned) {
        warned = true;
        Log::Warning(std::string("text: no font could be opened (") + TTF_GetError() + "); text is not drawn");
    }
    fonts.emplace(key, f);
    return f;
}

const SdlTextTextures::Entry& SdlTextTextures::Get(const std::string& line, int pixelHeight) {
    bool cjk, korean;
    Classify(line, cjk, korean);
    std::string key = std::to_string(pixelHeight);
    key += korean ? 'k' : cjk ? 'j' : 'l';
    key += line;
    auto it = entries.find(key);
    if (it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second;
    }
    Entry e;
    e.lastUsed = frame;
    // Fonts are opened at a size whose line height is about the asked pixel height.
    if (TTF_Font* font = Font(cjk, korean, std::max(4, pixelHeight * 4 / 5))) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            e.texture = SDL_CreateTextureFromSurface(ren, s);
            e.width = s->w;
            e.height = s->h;
            SDL_FreeSurface(s);
        }
    }
    return entries.emplace(std::move(key), e).first->second;
}

void SdlTextTextures::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
