#pragma once
#include <string>

#include "core/anim/WorldObjectAnimation.h"
#include "platform/object/Ref.h"

class MyTweenerActor;

// Plays a shared effect actor, found by name, at a pivot.
class EffectActpr : public WorldObjectAnimation {
public:
    std::string EffectName;
    // Where the effect plays; its own object when not set.
    platform::Ref<platform::GameObject> Pivot;

    // The resolved actor's state, else this component's own.
    bool IsPlay() const override;
    void Actor() override;

protected:
    void OnFirstRun() override;

private:
    platform::Ref<MyTweenerActor> AnimationActor;
};
