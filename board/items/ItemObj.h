#pragma once
#include <string>

#include "core/enums/ItemType.h"

// One row of the piece factory: a piece kind and the name of its template.
struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    std::string m_ItemObj;
};
