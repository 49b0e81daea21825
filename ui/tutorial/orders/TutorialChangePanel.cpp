/*
 * Gives the object's own item the colour value in info and puts the captured colour back on a
 * reset.
 */
#include "ui/tutorial/orders/TutorialChangePanel.h"

#include "platform/object/GameObject.h"
#include "ui/tutorial/TutorialItem.h"

void TutorialChangePanel::Capture() {
    if (TutorialItem* item = OwnItem()) {
        start = item->GetColor();
        captured = true;
    }
}

void TutorialChangePanel::Actor() {
    if (TutorialItem* item = OwnItem()) item->SetColorProperty(static_cast<::ColorType>(info.ColorType));
    StartBase();
}

void TutorialChangePanel::ResetOrder() {
    // Without an item nothing is captured, and start would still be Rnd.
    if (!captured) return;
    if (TutorialItem* item = OwnItem()) item->SetColorProperty(start);
    TutorialOrder::ResetOrder();
}
