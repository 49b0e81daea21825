#pragma once
#include "ui/tutorial/TutorialItem.h"

// A cell layer of a demonstration board; its sprites are indexed by colour value, so SetColor(c) shows sprite c.
class TutorialPanel : public TutorialItem {
public:
    void SetColor(ColorType c) override { SetSprite(static_cast<int>(c)); }
    TutorialItemType Kind() const override { return TutorialItemType::Panel; }
};
