#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// Reveals a list of objects one by one when switched on, and hides them all, last first, when switched off.
class ObjectControl : public platform::Component {
public:
    // Seconds between two reveals.
    static constexpr float m_DelayTime = 0.1f;
    // Empty entries are skipped.
    std::vector<platform::Ref<platform::GameObject>> m_ListObj;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Reveal();
    void HideAll();

    platform::RoutineHandle running;
};
