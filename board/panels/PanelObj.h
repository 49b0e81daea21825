#pragma once
#include <string>

#include "core/enums/PanelType.h"

// One row of the layer registry: a layer kind and the name of its template.
struct PanelObj {
    PanelType m_PanelType = PanelType::Default_Full;
    std::string m_PanelObj;
};
