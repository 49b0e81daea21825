#pragma once
#include "platform/render/Backend.h"

namespace platform {

// The backend of tests, auto-play and --headless: no window, no events, nothing drawn, fixed time steps.
class HeadlessBackend : public Backend {
public:
    bool PollEvents() override { return false; }
    void Draw() override { ++frames; }
    void Present() override {}
    bool RealTime() const override { return false; }
    const char* Name() const override { return "headless"; }
    // Number of frames drawn so far.
    int FramesDrawn() const { return frames; }

private:
    int frames = 0;
};

}  // namespace platform
