#pragma once
#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"
#include "tools/editor/Comp.h"

// A palette entry standing for a piece of one kind and colour (`Rnd`: a random colour in play).
class ItemComp : public Comp {
public:
    ItemComp() { m_CompType = CompType::Item; }
    ItemType m_ItemType = ItemType::Normal;
    ColorType m_ColorType = ColorType::Rnd;
};
