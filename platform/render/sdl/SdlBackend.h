#pragma once
#include <memory>
#include <string>

#include "platform/render/Backend.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

class SdlDrawer;

// A resizable SDL2 window showing the scene through its cameras, letter-boxed to a fixed logical size (the
// Screen size). Mouse events become pointer events, Escape (and the phone back key) the back key; closing
// the window quits. Frames follow real time, paced to about 60 a second.
class SdlBackend : public Backend {
public:
    struct Options {
        int width = 540;   // logical size, also the first window size
        int height = 960;
        std::string title = "Tessaloom";
        bool hidden = false;    // no visible window (benchmarks, tests that only read pixels)
        bool software = false;  // SDL's software renderer instead of a GPU one
        bool pace = true;       // sleep to about 60 frames a second when vsync does not
        bool fixedFrames = false;  // every frame one fixed step of game time, however long it really took
    };

    // Opens the window; null (with the reason in `error`) when there is no display or SDL fails.
    static std::unique_ptr<SdlBackend> Create(const Options& options, std::string* error = nullptr);
    ~SdlBackend() override;

    bool PollEvents() override;
    void Draw() override;
    void Present() override;
    bool RealTime() const override { return true; }
    bool FixedFrames() const override { return opts.fixedFrames; }
    const char* Name() const override { return "sdl"; }
    // Draws the current scene again and writes the back buffer as PNG.
    bool SaveScreenshot(const std::string& path) override;
    // Full screen at the desktop's size, or back to a window.
    void SetFullScreen(bool on) override;

    // Draws an already built draw list (benchmarks; Draw builds one from the scene).
    void Submit(const DrawList& list);
    SDL_Window* window() const { return win; }
    SDL_Renderer* renderer() const { return ren; }

private:
    SdlBackend() = default;

    Options opts;
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
    SceneRenderer sceneRenderer;
    DrawList list;
    unsigned long long lastPresent = 0;
    bool vsync = false;
};

}  // namespace platform
