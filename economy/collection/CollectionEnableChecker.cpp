/*
 * Keeps a button's badge in step with whether the collection popup has an affordable upgrade.
 * Enabling the component refreshes the popup and starts Check, a polling loop that passes the
 * popup's answer to showNoticeSprite. Asked supplies the popup, either from the collectionPop
 * field or, for a checker made by Install, from the popup slots.
 */
#include "economy/collection/CollectionEnableChecker.h"

#include "economy/collection/CollectionPop.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "ui/popups/Popup_Manager.h"

CollectionEnableChecker* CollectionEnableChecker::Install(platform::GameObject* button, platform::GameObject* badge) {
    if (!button) return nullptr;
    auto* checker = button->AddComponent<CollectionEnableChecker>();
    checker->m_NoticeSprite = badge;
    checker->findPop = true;
    // Added to a shown button it was enabled before it knew what to ask.
    checker->SetEnabled(false);
    // Switching off and on runs OnEnable a second time, now with findPop set; the first run,
    // inside AddComponent, returned early and started no loop.
    checker->SetEnabled(true);
    return checker;
}

void CollectionEnableChecker::OnEnable() {
    if (!collectionPop && !findPop) return;
    if (CollectionPop* pop = Asked()) pop->Init();
    StartCoroutine(Check());
}

CollectionPop* CollectionEnableChecker::Asked() const {
    if (!findPop) return collectionPop;
    // A badge of the map asks the popup of the slots, once they are built.
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    return pm ? pm->SlotComponent<CollectionPop>(CollectionPop::Slot) : nullptr;
}

platform::Routine CollectionEnableChecker::Check() {
    while (isActiveAndEnabled()) {
        // Looked up again on each pass, since the slots may not be built yet; until a popup is
        // found the badge stays as it is.
        if (CollectionPop* pop = Asked()) {
            // Without the grouped table rows the popup has no levels to judge, so it is
            // initialized before being asked.
            if (CollectionPop::m_Collections.empty()) pop->Init();
            showNoticeSprite(pop->IsBuyEnableCheck());
        }
        // A real-time deadline keeps the polling going while game time is paused: a check at 10.0
        // s is followed by one at 10.5 s.
        const float until = platform::Time::realtimeSinceStartup() + CheckSeconds;
        co_await platform::WaitUntil([until] { return platform::Time::realtimeSinceStartup() >= until; });
    }
}

void CollectionEnableChecker::showNoticeSprite(bool isShow) {
    if (platform::GameObject* badge = m_NoticeSprite.Get()) badge->SetActive(isShow);
    // The other sprites get the opposite state, so the badge replaces them instead of being drawn
    // over them.
    for (const auto& sprite : m_spriteList)
        if (platform::GameObject* o = sprite.Get()) o->SetActive(!isShow);
}
