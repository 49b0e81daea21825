#include "board/effects/SignEffect.h"

#include "board/effects/EffectManager.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TweenManager.h"

void SignEffect::Awake() {
    m_Sr = GetComponent<platform::SpriteRenderer>();
    for (platform::SpriteRenderer* sr : GetComponentsInChildren<platform::SpriteRenderer>(true))
        if (sr != m_Sr) m_Glow = sr;
}

namespace {
void Pulse(platform::SpriteRenderer* sr, float brightness) {
    sr->SetColor(platform::Color::white().WithAlpha(0));
    platform::TweenManager::To<platform::Color>([sr] { return sr->color(); },
                                                [sr](platform::Color c) { sr->SetColor(c); },
                                                platform::Color::white().WithAlpha(brightness), SignEffect::PulseTime, sr)
        .SetLoops(-1, platform::LoopType::Yoyo);
}
}  // namespace

void SignEffect::Play(platform::SpriteRenderer* sprite, float brightness, float time) {
    for (platform::SpriteRenderer* sr : {m_Sr, m_Glow})
        if (sr) platform::TweenManager::Kill(sr);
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
    // Sprites blend by alpha, not by adding: the copy and its glow pulse from nothing up to the brightness, which
    // looks as black-to-grey does when added.
    for (platform::SpriteRenderer* sr : {m_Sr, m_Glow})
        if (sr) Pulse(sr, brightness);
    float counter = 0;
    while (true) {
        co_await platform::WaitFrame();
        counter += platform::Time::deltaTime();
        if (counter >= m_Time) break;
    }
    for (platform::SpriteRenderer* sr : {m_Sr, m_Glow})
        if (sr) platform::TweenManager::Kill(sr);
    m_Flashing = false;
    SetRestoreTime(0);   // given back by a delayed call, outside this routine
}

void SignEffect::OnDisable() {
    for (platform::SpriteRenderer* sr : {m_Sr, m_Glow})
        if (sr) platform::TweenManager::Kill(sr);
    const bool cutShort = m_Flashing;
    m_Flashing = false;
    // Switched off with its piece before its time: the manager takes the copy back on its next frame.
    if (cutShort && gameObject()->activeSelf())
        if (EffectManager* fx = EffectManager::Instance) fx->ReturnLater(gameObject());
}
