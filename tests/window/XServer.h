#pragma once
#include <string>

// A display for window tests: the one in $DISPLAY, else an Xvfb of this test program's own (it picks a free
// display number, so test programs running side by side never share or stop each other's server).
class XServer {
public:
    // True when a display is ready; otherwise `why` says what failed.
    static bool Ensure(std::string* why);
    // Stops the Xvfb started by Ensure, if any.
    static void Stop();
};
