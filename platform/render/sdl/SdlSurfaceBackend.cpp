/*
 * Renders frames with SDL's software renderer into a memory surface that can be copied out or
 * saved as a PNG. Draw builds the scene into the member draw list and passes it to Submit, which
 * fits the surface to the list's size and draws it; Capture and SaveFrame then read what the last
 * Submit left. The drawer needs the renderer and the renderer needs the surface, so they are torn
 * down in that order, both on a resize and at the end.
 */
#include "platform/render/sdl/SdlSurfaceBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlDrawer.h"

namespace platform {

std::unique_ptr<SdlSurfaceBackend> SdlSurfaceBackend::Create(std::string* error) {
    std::unique_ptr<SdlSurfaceBackend> b(new SdlSurfaceBackend());
    // SDL reads this hint when a texture is created, so it is set before Resize makes the drawer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (TTF_Init() != 0) {
        // A failed text start is not fatal: ttf stays false, so the destructor skips TTF_Quit.
        Log::Warning(std::string("text: ") + TTF_GetError());
    } else {
        b->ttf = true;
    }
    if (!b->Resize(std::max(1, Screen::width()), std::max(1, Screen::height()))) {
        if (error) *error = std::string("surface renderer: ") + SDL_GetError();
        return nullptr;
    }
    return b;
}

SdlSurfaceBackend::~SdlSurfaceBackend() {
    drawer.reset();
    if (ren) SDL_DestroyRenderer(ren);
    if (surface) SDL_FreeSurface(surface);
    if (ttf) TTF_Quit();
}

bool SdlSurfaceBackend::Resize(int width, int height) {
    if (surface && surface->w == width && surface->h == height) return true;
    drawer.reset();  // its textures belong to the old renderer
    if (ren) SDL_DestroyRenderer(ren), ren = nullptr;
    if (surface) SDL_FreeSurface(surface), surface = nullptr;
    // Opaque pixels, bytes in R, G, B order (the screenshots have no alpha channel).
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888);
    if (!surface) return false;
    ren = SDL_CreateSoftwareRenderer(surface);
    if (!ren) return false;
    drawer = std::make_unique<SdlDrawer>(ren);
    return true;
}

void SdlSurfaceBackend::Draw() {
    sceneRenderer.Build(list);
    Submit(list);
}

void SdlSurfaceBackend::Submit(const DrawList& frame) {
    if (frame.width <= 0 || frame.height <= 0 || !Resize(frame.width, frame.height)) return;
    drawer->Draw(frame);
    // Presenting flushes queued draw commands into the surface, where Capture and SaveFrame read
    // them.
    SDL_RenderPresent(ren);
}

bool SdlSurfaceBackend::SaveScreenshot(const std::string& path) {
    Draw();
    return SaveFrame(path);
}

bool SdlSurfaceBackend::SaveFrame(const std::string& path) const {
    return surface && IMG_SavePNG(surface, path.c_str()) == 0;
}

Image SdlSurfaceBackend::Capture() const {
    if (!surface) return {};
    Image img(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are copied singly because the pitch may exceed the pixels' 4 * w bytes: at w = 3,
        // 12 bytes are taken per row.
        std::memcpy(img.At(0, y), static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4);
    }
    SDL_UnlockSurface(surface);
    // The surface format's fourth byte holds no alpha, so bytes 3, 7, 11 and so on are made
    // opaque.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

}  // namespace platform
