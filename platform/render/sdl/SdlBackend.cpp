/*
 * Runs a game in an SDL window: Create opens the window, renderer and drawer, and the frame loop
 * then works through PollEvents, Draw and Present. PollEvents turns SDL events into Input and
 * Application calls; Draw builds the scene's draw list and hands it to the drawer; Present shows
 * it and sleeps when the frame came back too soon. The options are kept after Create because
 * pacing and screenshots still read them. The destructor takes things down in the reverse order of
 * their dependence on each other.
 */
#include "platform/render/sdl/SdlBackend.h"

#include "platform/object/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/sdl/SdlTextInput.h"
#include "platform/object/Application.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlDrawer.h"
#include "platform/render/sdl/SdlLeakCheckPause.h"

namespace platform {
namespace {

constexpr Uint64 kFrameMillis = 16;
// With vsync on, a frame back sooner than this means the present did not wait for the display (a virtual
// display, a busy compositor), and the frame is paced like one without vsync.
constexpr Uint64 kVsyncFloorMillis = 12;

bool HasDisplay() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(v);
        // A variable that is set but empty counts as missing; a non-empty value is taken as it is,
        // without trying to connect.
        if (value && *value) return true;
    }
    return false;
}

// The leak checker ignores what the graphics libraries keep while the window opens, presents and closes.
using LeakCheckPause = SdlLeakCheckPause;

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
    // The hints come first because SDL reads them when the window, the renderer and its textures
    // are made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // The message is built before SDL_Quit, which could clear the error text it reads.
        auto failed = fail("no display");
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        return failed;
    }
    SdlTextInput::Install();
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
        // Set only when the accelerated renderer was made. The software fallback below leaves it
        // false, and Present then paces to the full frame time.
        b->vsync = b->ren != nullptr;
    }
    if (!b->ren) b->ren = SDL_CreateRenderer(b->win, -1, SDL_RENDERER_SOFTWARE);
    if (!b->ren) return fail("renderer");  // the destructor closes the window
    // SDL scales and letter-boxes to this size from here on, and reports mouse positions in the
    // same logical units, so PollEvents passes them on unscaled.
    SDL_RenderSetLogicalSize(b->ren, options.width, options.height);
    SDL_SetRenderDrawBlendMode(b->ren, SDL_BLENDMODE_BLEND);
    // Not fatal: without SDL_ttf the window still opens and only a warning is logged.
    if (TTF_Init() != 0) Log::Warning(std::string("text: ") + TTF_GetError());
    b->drawer = std::make_unique<SdlDrawer>(b->ren);
    Screen::SetSize(options.width, options.height);
    Log::Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + " video, renderer " +
              [&] { SDL_RendererInfo info{}; SDL_GetRendererInfo(b->ren, &info); return std::string(info.name ? info.name : "?"); }());
    // Gives the first Present a starting point to measure its frame from.
    b->lastPresent = SDL_GetTicks64();
    return b;
}

SdlBackend::~SdlBackend() {
    [[maybe_unused]] LeakCheckPause pause;
    // The drawer goes first, since its textures belong to the renderer and its fonts to SDL_ttf.
    // The checks on ren and win below matter because Create can drop a backend that never got a
    // renderer.
    drawer.reset();
    if (TTF_WasInit()) TTF_Quit();
    if (ren) SDL_DestroyRenderer(ren);
    if (win) SDL_DestroyWindow(win);
    SdlTextInput::Uninstall();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // the last SDL user also frees SDL's own state
}

bool SdlBackend::PollEvents() {
    bool quit = false;
    SDL_Event e;
    // Empties the whole queue even after a quit event, so input that arrived with it is still
    // delivered.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
                // A minimised window is the desktop's app in the background.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::InjectPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) Application::InjectPause(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::InjectPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Application::InjectPause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = e.button.button == SDL_BUTTON_LEFT    ? PointerButton::Left
                                   : e.button.button == SDL_BUTTON_RIGHT ? PointerButton::Right
                                   : e.button.button == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                                                                           : -1;
                // Buttons other than these three are dropped, for press and release alike.
                if (button < 0) break;
                const Vector2 at{float(e.button.x), float(e.button.y)};
                if (e.type == SDL_MOUSEBUTTONDOWN) Input::InjectPress(at, button);
                else Input::InjectRelease(at, button);
                break;
            }
            case SDL_MOUSEWHEEL:
                // A flipped wheel reports the opposite sign, so y = -1 is injected as 1. Purely
                // sideways scrolling has y = 0 and is ignored.
                if (e.wheel.y != 0) Input::InjectWheel(float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_LCTRL) Input::InjectLeftControl(false);
                break;
            case SDL_MOUSEMOTION:
                Input::InjectMove({float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_LCTRL) Input::InjectLeftControl(true);
                // Key repeats are filtered here, so holding Escape goes back once.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                    Input::InjectBack();
                } else if (!e.key.repeat && ((e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) ||
                                             (e.key.keysym.sym >= SDLK_0 && e.key.keysym.sym <= SDLK_9))) {
                    // SDL's codes for these keys equal their ASCII characters, so the A key
                    // arrives as 'a' whether or not Shift is held.
                    Input::InjectKey(static_cast<char>(e.key.keysym.sym));
                }
                break;
            default:
                break;
        }
    }
    return quit;
}

void SdlBackend::SetFullScreen(bool on) {
    if (win) SDL_SetWindowFullscreen(win, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlBackend::Draw() {
    sceneRenderer.Build(list);
    Submit(list);
}

void SdlBackend::Submit(const DrawList& frame) { drawer->Draw(frame); }

void SdlBackend::Present() {
    {
        [[maybe_unused]] LeakCheckPause pause;
        SDL_RenderPresent(ren);
    }
    if (opts.pace) {
        const Uint64 now = SDL_GetTicks64();
        const Uint64 floor = vsync ? kVsyncFloorMillis : kFrameMillis;
        // Without vsync, a frame back after 5 ms sleeps 11. With vsync, 13 ms passes the floor and
        // does not sleep, while 10 ms sleeps 6. Both floors are at most kFrameMillis, so the
        // unsigned subtraction cannot wrap.
        if (now - lastPresent < floor) SDL_Delay(static_cast<Uint32>(kFrameMillis - (now - lastPresent)));
    }
    // Read again after the sleep, so the next frame is measured from when this one really ended.
    lastPresent = SDL_GetTicks64();
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    // The back buffer's contents are undefined after a present, so the scene is drawn anew and
    // read before the next one.
    Draw();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(ren, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The whole output, borders included: the logical size (and its viewport) is lifted for the read.
    SDL_RenderSetLogicalSize(ren, 0, 0);
    bool ok = SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    // Put back before the PNG is written and whether or not the read worked; otherwise later
    // frames would lose their scaling.
    SDL_RenderSetLogicalSize(ren, opts.width, opts.height);
    ok = ok && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
