#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

// The system's full-screen movie player. No video decoder ships on the desktop: a request is recorded and the
// scene shows its own picture over the given background.
class Movie {
public:
    enum class Controls { Full, Minimal, CancelOnInput, Hidden };
    struct Request {
        std::string file;
        Color background;
        Controls controls;
    };
    static void PlayFullScreen(std::string_view file, Color background, Controls controls);
    // Every request so far, oldest first.
    static const std::vector<Request>& Requests();
    static void Reset();
};

}  // namespace platform
