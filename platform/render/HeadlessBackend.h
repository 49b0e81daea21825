#pragma once
#include "platform/render/Backend.h"
#include "platform/render/Image.h"

namespace platform {

// The backend of tests, auto-play and --headless: no window, no events, fixed time steps. Frames are not
// drawn unless asked for: Capture renders the current scene with the software renderer.
class HeadlessBackend : public Backend {
public:
    bool PollEvents() override { return false; }
    void Draw() override { ++frames; }
    void Present() override {}
    bool RealTime() const override { return false; }
    const char* Name() const override { return "headless"; }
    bool SaveScreenshot(const std::string& path) override;
    // Number of frames drawn so far.
    int FramesDrawn() const { return frames; }
    // The current scene drawn into a Screen-sized picture (text is left out).
    static Image Capture();

private:
    int frames = 0;
};

}  // namespace platform
