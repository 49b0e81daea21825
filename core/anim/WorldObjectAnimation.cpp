#include "core/anim/WorldObjectAnimation.h"

#include "platform/tween/TweenManager.h"

void WorldObjectAnimation::Start() {
    firstRunDone = true;
    OnFirstRun();
    if (IsLoop) Actor();
}

void WorldObjectAnimation::OnEnable() {
    // The first switch on comes before the first run, which starts the loop itself.
    if (firstRunDone && IsLoop) Actor();
}

void WorldObjectAnimation::OnDisable() {
    // Routines stop with the object; the tweens this animation started stop with it too.
    platform::TweenManager::Kill(TweenTarget());
    m_IsPlay = false;
    OnSwitchedOff();
}

bool WorldObjectAnimation::CanRun() const { return gameObject() && gameObject()->activeInHierarchy(); }
