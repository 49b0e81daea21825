#pragma once
#include "board/panels/Panel.h"

// An ice-cream source: spreads new ice cream by the stage's source interval.
class IceCreamCreatorPanel : public Panel {
public:
    // Active copies on the board.
    static inline int m_Count = 0;

protected:
    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }
};
