#pragma once
#include "ui/tutorial/orders/TutorialOrder.h"

// Hides the object's sprite and count label; a reset shows them again unless the object also appears by an order.
class TutorialDelete : public TutorialOrder {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialDelete"; }
    // Shows or hides the sprite and the count label of an object.
    static void ShowLooks(platform::GameObject* object, bool on);
};
