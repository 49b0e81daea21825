#pragma once
#include <string>
#include <vector>

#include "platform/object/Component.h"

namespace platform {
class SpriteRenderer;
}

// Shows a list of sprite-book frames one after another on its object's sprite renderer. A non-looping animation
// switches itself off after its last frame.
class SpriteFrameAnimation : public platform::Component {
public:
    std::vector<std::string> frames;
    float framesPerSecond = 12.f;
    bool loop = false;

    // Back to the first frame (and switched on).
    void ResetToBeginning();
    void Play();
    int frame() const { return current; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();
    platform::SpriteRenderer* sr = nullptr;
    float elapsed = 0;
    int current = 0;
    bool playing = false;
};
