#pragma once
#include "tools/editor/Comp.h"

enum class EtcType : int { Focus = 0 };

// A palette entry standing for the focus mark of the stage's tutorial.
class EtcComp : public Comp {
public:
    EtcComp() { m_CompType = CompType::Etc; }
    EtcType m_EtcType = EtcType::Focus;
};
