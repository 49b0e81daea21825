#pragma once
#include "core/enums/DROP_DIR.h"
#include "tools/editor/Comp.h"

// A palette entry standing for one drop direction (the side a cell is fed from).
class DropComp : public Comp {
public:
    DropComp() { m_CompType = CompType::Drop; }
    DROP_DIR m_DropDir = DROP_DIR::U;
};
