#pragma once
#include "board/panels/Panel.h"

// An ice-cream block: spreads onto a neighbouring plain piece by the stage's interval.
class IceCreamPanel : public Panel {
public:
    // Active copies on the board.
    static inline int m_Count = 0;
    // Some ice cream was hit since the flag was last cleared.
    static inline bool m_IceCreamBrust = false;

protected:
    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }
};
