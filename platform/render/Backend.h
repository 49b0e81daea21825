#pragma once
#include <string>

namespace platform {

// What the frame loop needs of a display: events in, pictures out. The headless backend does nothing; a window
// backend polls its window, draws the scene and presents it.
class Backend {
public:
    virtual ~Backend() = default;
    // Frame step 1: takes the pending window events and hands them to the input layer. True when the user asked
    // to quit (window closed).
    virtual bool PollEvents() = 0;
    // Frame step 8: draws the current scene.
    virtual void Draw() = 0;
    // Shows what Draw produced.
    virtual void Present() = 0;
    // True when frames follow real time (a window); false for fixed steps with no sleeping.
    virtual bool RealTime() const = 0;
    // True when every frame advances the game clock by one fixed step: always without real time, and for a window
    // opened to replay a game exactly (a seeded game then plays the same whatever the machine's speed).
    virtual bool FixedFrames() const { return !RealTime(); }
    virtual const char* Name() const = 0;
    // False when nothing drawn is ever seen or kept (the headless backend), so purely visual work may be skipped.
    virtual bool Shows() const { return true; }
    // Writes the current frame as a PNG file; false when the backend cannot or the file cannot be written.
    virtual bool SaveScreenshot(const std::string& path) { (void)path; return false; }
    // Enters or leaves full-screen mode; backends without a window ignore it.
    virtual void SetFullScreen(bool on) { (void)on; }
};

}  // namespace platform
