#pragma once
#include "core/pool/BaseRestore.h"
#include "platform/math/Vector3.h"

class SpriteFrameAnimation;

// A sprite-frame animation played once; the copy returns to the pool when the animation has switched itself off.
class SprAnimManager : public BaseRestore {
public:
    SpriteFrameAnimation* spranim = nullptr;

    // Plays the animation from its first frame at `pos`.
    void Play(platform::Vector3 pos);
    void Restore() { BaseRestore::Restore(); }

protected:
    void Awake() override;
    void Update() override;
};
