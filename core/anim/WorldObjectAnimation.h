#pragma once
#include "platform/object/Component.h"

// Base of the world-map decorations that bounce, jump, squash, flip, rock or play a tweener group. Each runs
// cycles by itself; `AnimationManager` may make one animation of an object loop and plays idle ones near the
// world camera.
class WorldObjectAnimation : public platform::Component {
public:
    // This animation may never be made to loop.
    bool IsCantLoop = false;
    // Repeats its cycle for as long as its object is shown.
    bool IsLoop = false;

    // A cycle is running.
    virtual bool IsPlay() const = 0;
    // Starts one cycle; ignored while a cycle runs or while the object is off.
    virtual void Actor() = 0;
    // Sets IsLoop unless IsCantLoop is set.
    void SetLoop(bool loop) {
        if (!IsCantLoop) IsLoop = loop;
    }
    // The component's own switch is on.
    bool Active() const { return enabled(); }

protected:
    bool m_IsPlay = false;

    // Started and not yet hidden: the looping animations start here and again on every switch on.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Called when the component first runs, before a looping animation starts its first cycle.
    virtual void OnFirstRun() {}
    // Called when the object is switched off, after the cycle has been marked ended.
    virtual void OnSwitchedOff() {}
    // The object can run a cycle now (shown in the scene); routines cannot run on a hidden object.
    bool CanRun() const;
    // The target of the tweens this animation starts (the component, as the pool kills them).
    const void* TweenTarget() const { return static_cast<const platform::Component*>(this); }

private:
    bool firstRunDone = false;
};
