/*
 * Switches an object's renderers while the object itself stays active; TutorialProduce shares
 * ShowLooks.
 */
#include "ui/tutorial/orders/TutorialDelete.h"

#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "ui/tutorial/orders/TutorialProduce.h"

void TutorialDelete::ShowLooks(platform::GameObject* object, bool on) {
    if (auto* sr = object->GetComponent<platform::SpriteRenderer>()) sr->SetEnabled(on);
    if (auto* label = object->GetComponentInChildren<platform::TextRenderer>(true)) label->SetEnabled(on);
}

void TutorialDelete::Actor() {
    ShowLooks(gameObject(), false);
    StartBase();
}

void TutorialDelete::ResetOrder() {
    // With a TutorialProduce beside it the object's starting look is hidden, so showing it here
    // could undo that order's reset.
    if (!GetComponent<TutorialProduce>()) ShowLooks(gameObject(), true);
    TutorialOrder::ResetOrder();
}
