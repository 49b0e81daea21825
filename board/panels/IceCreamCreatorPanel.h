#pragma once
#include "board/StageState.h"
#include "board/panels/Panel.h"

// The source of ice cream: takes no hits; its sprite keeps turning.
class IceCreamCreatorPanel : public Panel {
public:
    // Ice-cream sources whose objects are active.
    static inline int& m_Count = StageState::Current().iceCreamCreatorCount;
    // Degrees per second the sprite turns about the view axis.
    static constexpr float SpinSpeed = -150.f;

protected:
    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }
    void Update() override;
};
