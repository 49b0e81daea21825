/*
 * Uses the capture to hide the object rather than to store state, so a reset needs no captured
 * value and simply hides it again.
 */
#include "ui/tutorial/orders/TutorialProduce.h"

#include "ui/tutorial/orders/TutorialDelete.h"

void TutorialProduce::Capture() {
    TutorialDelete::ShowLooks(gameObject(), false);
    captured = true;
}

void TutorialProduce::Actor() {
    TutorialDelete::ShowLooks(gameObject(), true);
    StartBase();
}

void TutorialProduce::ResetOrder() {
    TutorialDelete::ShowLooks(gameObject(), false);
    TutorialOrder::ResetOrder();
}
