#pragma once
#include <functional>

#include "platform/object/Component.h"

namespace platform {

// Game-time timers of the local SDK providers: a hidden scene object that runs each due call in its Update. It
// belongs to the scene in front, so a scene change drops what was pending, as a torn-down SDK would.
class SdkTimers : public Component {
public:
    // Calls fn once `seconds` of game time have passed (at the earliest on the next frame).
    static void After(float seconds, std::function<void()> fn);
    // Pending calls.
    static int Count();

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace platform
