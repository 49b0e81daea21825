#pragma once
#include <string>

#include "platform/object/Component.h"

// Plays a named effect when its object is shown: after Delay seconds, or at once when Delay is 0 or less.
class SoundPlayer : public platform::Component {
public:
    std::string ClipName;
    float Volume = 1.f;
    float Delay = 0.f;
    // When set, showing the object plays nothing; Play is left to the caller.
    bool ignoreAutoEvent = false;

    // Plays ClipName once at Volume through the sound manager.
    void Play();

protected:
    void OnEnable() override;
};
