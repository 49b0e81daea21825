#pragma once
#include "ui/tutorial/orders/TutorialOrder.h"

// Makes the object appear: hidden from its first showing, shown when played, hidden again by a reset.
class TutorialProduce : public TutorialOrder {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialProduce"; }

protected:
    void Capture() override;
};
