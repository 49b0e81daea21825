#include "platform/render/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/NineSlice.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlSpriteTextures.h"
#include "platform/render/sdl/SdlTextTextures.h"

namespace platform {
namespace {

constexpr Uint64 kFrameMillis = 16;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

bool OnScreen(float cx, float cy, float radius, int w, int h) {
    return cx + radius >= 0 && cy + radius >= 0 && cx - radius <= w && cy - radius <= h;
}

bool HasDisplay() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(v);
        if (value && *value) return true;
    }
    return false;
}

// The system's graphics and desktop-bus libraries keep a few allocations for the life of the process; they
// are not ours to free, so the leak checker is told to ignore what is allocated while the window opens.
struct LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
#endif
};

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string* error) {
    auto fail = [&](std::string_view what) -> std::unique_ptr<SdlBackend> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (!options.hidden && !HasDisplay()) {
        if (error) *error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    [[maybe_unused]] LeakCheckPause pause;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        auto failed = fail("no display");
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        return failed;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->opts = options;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    b->win = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!b->win) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("window");
    }
    if (!options.software) {
        b->ren = SDL_CreateRenderer(b->win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        b->vsync = b->ren != nullptr;
    }
    if (!b->ren) b->ren = SDL_CreateRenderer(b->win, -1, SDL_RENDERER_SOFTWARE);
    if (!b->ren) return fail("renderer");  // the destructor closes the window
    SDL_RenderSetLogicalSize(b->ren, options.width, options.height);
    SDL_SetRenderDrawBlendMode(b->ren, SDL_BLENDMODE_BLEND);
    if (TTF_Init() != 0) Log::Warning(std::string("text: ") + TTF_GetError());
    b->sprites = std::make_unique<SdlSpriteTextures>(b->ren);
    b->texts = std::make_unique<SdlTextTextures>(b->ren);
    Screen::SetSize(options.width, options.height);
    Log::Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + " video, renderer " +
              [&] { SDL_RendererInfo info{}; SDL_GetRendererInfo(b->ren, &info); return std::string(info.name ? info.name : "?"); }());
    b->lastPresent = SDL_GetTicks64();
    return b;
}

SdlBackend::~SdlBackend() {
    [[maybe_unused]] LeakCheckPause pause;
    sprites.reset();
    texts.reset();
    if (TTF_WasInit()) TTF_Quit();
    if (ren) SDL_DestroyRenderer(ren);
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // the last SDL user also frees SDL's own state
}

bool SdlBackend::PollEvents() {
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::InjectPress({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::InjectRelease({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                Input::InjectMove({float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                    Input::InjectBack();
                } else if (!e.key.repeat && ((e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) ||
                                             (e.key.keysym.sym >= SDLK_0 && e.key.keysym.sym <= SDLK_9))) {
                    Input::InjectKey(static_cast<char>(e.key.keysym.sym));
                }
                break;
            default:
                break;
        }
    }
    return quit;
}

void SdlBackend::Draw() {
    sceneRenderer.Build(list);
    Submit(list);
}

void SdlBackend::Submit(const DrawList& frame) {
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    const SDL_Rect all{0, 0, opts.width, opts.height};
    for (const DrawPass& pass : frame.passes) {
        if (pass.clears) {
            const Color& c = pass.background;
            SDL_SetRenderDrawColor(ren, Byte(c.r), Byte(c.g), Byte(c.b), 255);
            SDL_RenderFillRect(ren, &all);
        }
        for (const DrawItem& item : pass.items) {
            if (item.kind == DrawItem::Kind::Sprite) {
                DrawSprite(frame, pass, item);
            } else {
                DrawText(frame, pass, item);
            }
        }
    }
    texts->EndFrame();
}

void SdlBackend::DrawSprite(const DrawList& frame, const DrawPass& pass, const DrawItem& item) {
    const float upp = frame.UnitsPerPixel(pass);
    if (upp <= 0) return;
    const Vector2 c = frame.ToScreen(pass, item.center);
    const float w = std::fabs(item.size.x) / upp, h = std::fabs(item.size.y) / upp;
    if (w < 0.5f || h < 0.5f || !OnScreen(c.x, c.y, 0.71f * (w + h), frame.width, frame.height)) return;
    const SdlSpriteTextures::Entry& e = sprites->Get(item.name);
    if (!e.texture) return;
    SDL_SetTextureColorMod(e.texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(e.texture, Byte(item.color.a));
    const float x0 = c.x - w * 0.5f, y0 = c.y - h * 0.5f;
    if (e.sliceBorder > 0 && item.rotation == 0 && std::fabs(w - h) > 0.5f) {
        const float bd = std::min(NineSliceBorder(w, h, e.sliceBorder, e.width), std::min(w, h) * 0.5f);
        const int b = e.sliceBorder;
        const int sx[4] = {0, b, e.width - b, e.width}, sy[4] = {0, b, e.height - b, e.height};
        const float dx[4] = {x0, x0 + bd, x0 + w - bd, x0 + w}, dy[4] = {y0, y0 + bd, y0 + h - bd, y0 + h};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                const SDL_FRect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                if (dst.w > 0 && dst.h > 0) SDL_RenderCopyF(ren, e.texture, &src, &dst);
            }
        }
        return;
    }
    const SDL_FRect dst{x0, y0, w, h};
    const int flip = (item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(ren, e.texture, nullptr, &dst, -item.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::DrawText(const DrawList& frame, const DrawPass& pass, const DrawItem& item) {
    const float upp = frame.UnitsPerPixel(pass);
    if (upp <= 0) return;
    const int lineHeight = static_cast<int>(std::lround(std::fabs(item.fontSize) / upp));
    if (lineHeight < 4 || lineHeight > 1024) return;
    const Vector2 c = frame.ToScreen(pass, item.center);
    const float stretch = item.size.y != 0 ? std::fabs(item.size.x / item.size.y) : 1.f;
    std::vector<std::string_view> lines;
    for (std::string_view rest = item.name;;) {
        const size_t nl = rest.find('\n');
        lines.push_back(rest.substr(0, nl));
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    const float top = c.y - lines.size() * lineHeight * 0.5f;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const SdlTextTextures::Entry& e = texts->Get(std::string(lines[i]), lineHeight);
        if (!e.texture) continue;
        const float w = e.width * stretch;
        float x = c.x - w * 0.5f;
        if (item.align == TextAlign::Left) x = c.x;
        if (item.align == TextAlign::Right) x = c.x - w;
        const SDL_FRect dst{x, top + i * lineHeight + (lineHeight - e.height) * 0.5f, w, float(e.height)};
        SDL_SetTextureColorMod(e.texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
        SDL_SetTextureAlphaMod(e.texture, Byte(item.color.a));
        const SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};
        SDL_RenderCopyExF(ren, e.texture, nullptr, &dst, -item.rotation, &pivot, SDL_FLIP_NONE);
    }
}

void SdlBackend::Present() {
    {
        [[maybe_unused]] LeakCheckPause pause;
        SDL_RenderPresent(ren);
    }
    if (opts.pace && !vsync) {
        const Uint64 now = SDL_GetTicks64();
        if (now - lastPresent < kFrameMillis) SDL_Delay(static_cast<Uint32>(kFrameMillis - (now - lastPresent)));
    }
    lastPresent = SDL_GetTicks64();
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    Draw();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(ren, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The whole output, borders included: the logical size (and its viewport) is lifted for the read.
    SDL_RenderSetLogicalSize(ren, 0, 0);
    bool ok = SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    SDL_RenderSetLogicalSize(ren, opts.width, opts.height);
    ok = ok && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
