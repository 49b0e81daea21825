#pragma once
#include <functional>

namespace platform {

// The game's switch over interface touches: while the gate reports false, widgets ignore presses and clicks.
class UIEvents {
public:
    // An empty function lets every touch through.
    static void SetTouchGate(std::function<bool()> gate);
    static bool TouchAllowed();
};

}  // namespace platform
