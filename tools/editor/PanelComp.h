#pragma once
#include <cstdint>

#include "core/enums/PanelType.h"
#include "tools/editor/Comp.h"

// The six layer slots of an editor cell, lowest first.
enum class PanelSort : int { Default = 0, Bottom = 1, Floor = 2, Under = 3, Upper = 4, Top = 5 };

// A palette entry standing for a cell layer of one kind with one defence (for a stele: its shape, 1 to 5).
class PanelComp : public Comp {
public:
    PanelComp() { m_CompType = CompType::Panel; }
    PanelType m_PanelType = PanelType::Default_Full;
    PanelSort m_PanelSort = PanelSort::Default;
    int32_t Defence = -1;
    int32_t Value = 0;
};
