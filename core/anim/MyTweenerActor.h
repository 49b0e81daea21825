#pragma once
#include <vector>

#include "core/anim/WorldObjectAnimation.h"
#include "platform/object/Ref.h"

namespace platform {
class SpriteRenderer;
class UITweener;
}  // namespace platform

// A group of interface tweeners played together, showing its pictures while they play. A shared one
// (`IsPublicObj`) is an effect other animations borrow by name (see AnimationManager::EffectActors).
class MyTweenerActor : public WorldObjectAnimation {
public:
    bool IsPublicObj = false;
    // Filled, when empty, with the tweeners on the object and below when it first runs.
    std::vector<platform::Ref<platform::UITweener>> Tweeners;
    // The sprite renderers and interface sprites shown while playing (filled when empty, as Tweeners).
    std::vector<platform::Ref<platform::SpriteRenderer>> Images;
    std::vector<platform::Ref<platform::Component>> Sprites;
    // Seconds one play lasts; -1 derives it from the first tweener when first run.
    float RepeatTime = -1.f;
    // Local scale of the object while playing, on every axis.
    float Size = 1.f;

    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

protected:
    void OnFirstRun() override;

private:
    platform::Routine Cycle();
    void SetTweenersOn(bool on, bool reset);
    void ShowImages(bool show);
};
