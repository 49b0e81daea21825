#pragma once
#include <functional>

namespace platform {

// The app as the system sees it: sent to the background and back (a minimised window), and its screen mode.
class Application {
public:
    using PauseListener = std::function<void(bool paused)>;

    // Called on the main thread in frame step 1, after input, each time the app pauses (true) or resumes (false).
    static int AddPauseListener(PauseListener listener);
    static void RemovePauseListener(int id);
    // The backend (or a test) reports a change; listeners hear of it at the next delivery, once per change.
    static void InjectPause(bool paused);
    static bool IsPaused();
    // Runs the listeners for the changes reported since the last delivery (the frame loop calls it).
    static void Deliver();

    // Leaves or enters full-screen mode (a window backend; headless ignores it).
    static void SetFullScreen(bool on);
    static bool IsFullScreen();
};

}  // namespace platform
