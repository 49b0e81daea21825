#pragma once
#include "platform/object/Component.h"
#include "platform/time/Routine.h"

// The open gold box: when shown it plays "buy", holds touch for a second, then hides and opens the gold gift.
class OpenGoldBox : public platform::Component {
public:
    static constexpr float HoldTime = 1.f;
    static constexpr int SlotGoldGift = 9;
    static constexpr const char* Sound = "buy";

protected:
    void OnEnable() override;

private:
    platform::Routine Co_Show();
};
