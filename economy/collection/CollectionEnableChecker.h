#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
}
class CollectionPop;

// The badge on a collection button: shown, in place of its other sprites, while an upgrade is affordable. Asks the
// popup every half second of real time while its object is shown.
class CollectionEnableChecker : public platform::Component {
public:
    static constexpr float CheckSeconds = 0.5f;
    CollectionPop* collectionPop = nullptr;
    platform::Ref<platform::GameObject> m_NoticeSprite;
    std::vector<platform::Ref<platform::GameObject>> m_spriteList;

    void showNoticeSprite(bool isShow);
    // Puts a checker asking the collection popup of the popup slots on `button`, with `badge` as its badge.
    static CollectionEnableChecker* Install(platform::GameObject* button, platform::GameObject* badge);

protected:
    void OnEnable() override;

private:
    platform::Routine Check();
    CollectionPop* Asked() const;
    // Installed on a map button: the popup is looked up in the popup slots.
    bool findPop = false;
};
