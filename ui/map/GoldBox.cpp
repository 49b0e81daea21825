/*
 * Plays the opening of a gold box as a coroutine and then swaps the closed object for the open
 * one. openAniSetting blocks touch and starts Co_Open, which ends by calling ChangeGoldBox, where
 * touch is given back.
 */
#include "ui/map/GoldBox.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"

namespace {
constexpr float ShakeDegrees = 12.f;
constexpr float ShakeRate = 40.f;
constexpr float Swell = 0.25f;
}  // namespace

void GoldBox::openAniSetting() {
    if (GameManager* gm = GameManager::Instance()) gm->m_isTouch = false;
    open = true;
    StartCoroutine(Co_Open());
}

platform::Routine GoldBox::Co_Open() {
    // The resting scale is kept so that each frame scales from it; scaling the current value would
    // compound the swell.
    const platform::Vector3 scale = transform()->localScale();
    float t = 0;
    while (t < OpenTime) {
        co_await platform::WaitFrame();
        t += platform::Time::deltaTime();
        // Runs from 0 to 1. At 0.3 s of 0.6 it is 0.5: the swing is at most 6 degrees and the
        // scale 1.125 times the resting one.
        const float k = std::min(t / OpenTime, 1.f);
        transform()->SetLocalEulerZ(ShakeDegrees * std::sin(t * ShakeRate) * (1.f - k));
        transform()->SetLocalScale(scale * (1.f + Swell * k));
    }
    // Puts back the upright pose and size before the box hides.
    transform()->SetLocalEulerZ(0);
    transform()->SetLocalScale(scale);
    ChangeGoldBox();
}

void GoldBox::ChangeGoldBox() {
    open = false;
    // Touch comes back before the open box shows: the open box holds it again for its own second.
    if (GameManager* gm = GameManager::Instance()) gm->m_isTouch = true;
    if (platform::GameObject* o = OpenGoldBox.Get()) o->SetActive(true);
    gameObject()->SetActive(false);
}
