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

protected:
    void OnEnable() override;

private:
    platform::Routine Check();
};
