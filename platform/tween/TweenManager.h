#pragma once

namespace platform {

// Owns every running tween and sequence. (Placeholder: the tween library fills this in.)
class TweenManager {
public:
    // Advances every tween by dt seconds; called once a frame by the frame loop (step 5).
    static void Update(float dt);
};

}  // namespace platform
