#pragma once
#include <memory>
#include <string>

#include "platform/render/Backend.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/SceneRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class SdlDrawer;

// Frames without a window: SDL's software renderer drawing into a Screen-sized surface, with the same drawer
// as the window, so a headless picture shows what the window shows. No events, fixed time steps; every
// Draw renders the scene. Needs no display.
class SdlSurfaceBackend : public Backend {
public:
    // Null (with the reason in `error`) when SDL cannot make the surface or its renderer.
    static std::unique_ptr<SdlSurfaceBackend> Create(std::string* error = nullptr);
    ~SdlSurfaceBackend() override;

    bool PollEvents() override { return false; }
    void Draw() override;
    void Present() override {}
    bool RealTime() const override { return false; }
    const char* Name() const override { return "surface"; }
    // Draws the current scene and writes it as a PNG (SDL2_image).
    bool SaveScreenshot(const std::string& path) override;

    // Draws a built draw list (tests, benchmarks); the surface takes the list's size.
    void Submit(const DrawList& list);
    // The last drawn frame, as a picture and as a PNG file.
    Image Capture() const;
    bool SaveFrame(const std::string& path) const;

private:
    SdlSurfaceBackend() = default;
    bool Resize(int width, int height);

    SDL_Surface* surface = nullptr;
    SDL_Renderer* ren = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
    SceneRenderer sceneRenderer;
    DrawList list;
    bool ttf = false;
};

}  // namespace platform
