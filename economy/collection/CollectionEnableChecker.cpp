#include "economy/collection/CollectionEnableChecker.h"

#include "economy/collection/CollectionPop.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

void CollectionEnableChecker::OnEnable() {
    if (!collectionPop) return;
    collectionPop->Init();
    StartCoroutine(Check());
}

platform::Routine CollectionEnableChecker::Check() {
    while (isActiveAndEnabled() && collectionPop) {
        showNoticeSprite(collectionPop->IsBuyEnableCheck());
        const float until = platform::Time::realtimeSinceStartup() + CheckSeconds;
        co_await platform::WaitUntil([until] { return platform::Time::realtimeSinceStartup() >= until; });
    }
}

void CollectionEnableChecker::showNoticeSprite(bool isShow) {
    if (platform::GameObject* badge = m_NoticeSprite.Get()) badge->SetActive(isShow);
    for (const auto& sprite : m_spriteList)
        if (platform::GameObject* o = sprite.Get()) o->SetActive(!isShow);
}
