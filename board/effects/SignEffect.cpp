#include "board/effects/SignEffect.h"

#include "board/effects/EffectManager.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TweenManager.h"

void SignEffect::Awake() { m_Sr = GetComponent<platform::SpriteRenderer>(); }

void SignEffect::Play(platform::SpriteRenderer* sprite, float brightness, float time) {
    if (m_Sr) platform::TweenManager::Kill(m_Sr);
    StopCoroutine(m_Routine);
    if (sprite) {
        platform::Transform* t = transform();
        t->SetParent(sprite->transform());
        const platform::Vector3 at = sprite->transform()->position();
        t->SetPosition({at.x, at.y, at.z - InFront});
        t->SetLocalScale({1, 1, 1});
        t->SetLocalEulerZ(0);
        if (m_Sr) {
            m_Sr->SetSprite(sprite->sprite());
            m_Sr->SetSize(sprite->size());
            m_Sr->SetSortingLayer(sprite->sortingLayer());
            m_Sr->SetSortingOrder(sprite->sortingOrder() + 1);
        }
    }
    m_Time = time;
    m_Flashing = true;
    m_Routine = StartCoroutine(Flash(brightness));
}

platform::Routine SignEffect::Flash(float brightness) {
    if (m_Sr) {
        platform::SpriteRenderer* sr = m_Sr;
        sr->SetColor(platform::Color::black());
        platform::TweenManager::To<platform::Color>([sr] { return sr->color(); },
                                                    [sr](platform::Color c) { sr->SetColor(c); },
                                                    platform::Color{brightness, brightness, brightness, 1},
                                                    PulseTime, sr)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    float counter = 0;
    while (true) {
        co_await platform::WaitFrame();
        counter += platform::Time::deltaTime();
        if (counter >= m_Time) break;
    }
    if (m_Sr) platform::TweenManager::Kill(m_Sr);
    m_Flashing = false;
    SetRestoreTime(0);   // given back by a delayed call, outside this routine
}

void SignEffect::OnDisable() {
    if (m_Sr) platform::TweenManager::Kill(m_Sr);
    const bool cutShort = m_Flashing;
    m_Flashing = false;
    // Switched off with its piece before its time: the manager takes the copy back on its next frame.
    if (cutShort && gameObject()->activeSelf())
        if (EffectManager* fx = EffectManager::Instance) fx->ReturnLater(gameObject());
}
