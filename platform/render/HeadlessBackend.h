#pragma once
#include "platform/render/Backend.h"

namespace platform {

// The backend of logic tests and auto-play: no window, no events, fixed time steps, nothing drawn. Pictures of
// frames without a window come from the surface backend (platform/render/sdl/SdlSurfaceBackend).
class HeadlessBackend : public Backend {
public:
    bool PollEvents() override { return false; }
    void Draw() override { ++frames; }
    void Present() override {}
    bool RealTime() const override { return false; }
    const char* Name() const override { return "headless"; }
    bool Shows() const override { return false; }
    // Number of frames drawn so far.
    int FramesDrawn() const { return frames; }

private:
    int frames = 0;
};

}  // namespace platform
