#pragma once
#include <string>

// A display for window tests: the one in $DISPLAY, else an Xvfb started on :97 for the test program's life.
class XServer {
public:
    // True when a display is ready; otherwise `why` says what failed.
    static bool Ensure(std::string* why);
    // Stops the Xvfb started by Ensure, if any.
    static void Stop();
};
