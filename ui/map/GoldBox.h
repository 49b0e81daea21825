#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
}

// The closed gold box on a node: its opening shakes the box with touch blocked, then shows the open box.
class GoldBox : public platform::Component {
public:
    static constexpr float OpenTime = 0.6f;
    static constexpr const char* OpenFlag = "BOX_OPEN";

    platform::Ref<platform::GameObject> OpenGoldBox;
    bool opening() const { return open; }

    // Starts the opening; touch stays blocked until ChangeGoldBox.
    void openAniSetting();
    // The opening's end: the closed box hides, the open one shows, touch comes back.
    void ChangeGoldBox();

private:
    platform::Routine Co_Open();
    bool open = false;
};
