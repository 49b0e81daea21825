#pragma once
#include "ui/tutorial/TutorialItem.h"

// One of a phase's three layer roots (pieces, layers, base layers); it may carry orders of its own.
class TutorialParent : public TutorialItem {
public:
    TutorialItemType Kind() const override { return TutorialItemType::Parent; }
};
