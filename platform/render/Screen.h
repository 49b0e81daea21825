#pragma once

namespace platform {

// The drawing area in screen pixels (origin top-left, y down). Headless it is 540 × 960; a window backend
// sets its letter-boxed logical size.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace platform
