/*
 * Turns pointer events into a tinted press and a click, and swaps the sprite's look when the
 * button is enabled or disabled. OnPress saves the sprite's colour and sets isPressed; OnRelease
 * needs that flag, undoes the tint and then decides whether to click. Release, disabling the
 * button and disabling the component share Unpress, so an interrupted press ends without a click.
 */
#include "platform/widgets/UIButton.h"

#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/UIEvents.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"

namespace platform {

UISprite* UIButton::target() const { return GetComponent<UISprite>(); }

void UIButton::Awake() {
    if (!GetComponent<Collider2D>()) gameObject()->AddComponent<Collider2D>()->SetGroup(RenderGroup::Interface);
    if (auto* w = GetComponent<UIWidget>()) w->RefreshPanel();
}

void UIButton::SetIsEnabled(bool value) {
    if (value == buttonEnabled) return;
    // Must come before savedColor is taken, or the pressed tint would be saved and restored as the
    // normal colour.
    if (!value) Unpress();
    buttonEnabled = value;
    UISprite* s = target();
    if (!s) return;
    if (!value) {
        savedSprite = s->spriteName();
        savedColor = s->color();
        if (!disabledSprite.empty()) {
            s->SetSpriteName(disabledSprite);
        } else {
            s->SetColor(Color{0.5f, 0.5f, 0.5f, savedColor.a});
        }
    } else {
        s->SetSpriteName(savedSprite);
        s->SetColor(savedColor);
    }
}

void UIButton::Unpress() {
    if (!isPressed) return;
    isPressed = false;
    if (UISprite* s = target()) s->SetColor(pressColor);
}

void UIButton::OnPress(const PointerEvent& e) {
    if (!buttonEnabled || !UIEvents::TouchAllowed()) return;
    if (const auto* w = GetComponent<UIWidget>(); w && !w->ContainsWorld(e.world)) return;
    isPressed = true;
    if (UISprite* s = target()) {
        pressColor = s->color();
        s->SetColor(pressColor * pressedTint);
    }
    // The press is passed on so that a drag can begin on the button; OnRelease later asks the same
    // view whether it moved.
    if (UIScrollView* scroll = UIScrollView::Above(gameObject())) scroll->Press(e);
}

void UIButton::OnRelease(const PointerEvent& e) {
    if (!isPressed) return;
    // Comes before the checks below, so the tint goes even when the release does not click.
    Unpress();
    if (!buttonEnabled || !UIEvents::TouchAllowed()) return;
    if (const auto* w = GetComponent<UIWidget>(); w && !w->ContainsWorld(e.world)) return;
    if (const UIScrollView* scroll = UIScrollView::Above(gameObject()); scroll && scroll->dragMoved()) return;
    Click();
}

void UIButton::Click() {
    OnClicked();
    // Handlers may add handlers; run the ones present now.
    const auto handlers = onClick;
    for (const auto& h : handlers) {
        if (h) h();
    }
}

void UIButton::OnDisable() { Unpress(); }

}  // namespace platform
