/*
 * Shows the food-exit marker and animates its scale when food arrives.
 */
#include "board/panels/FoodArvPanel.h"

#include "platform/object/Transform.h"
#include "platform/tween/TransformTweens.h"

void FoodArvPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
    // An animation cut short can leave the marker squashed.
    transform()->SetLocalScale(platform::Vector3::one());
}

void FoodArvPanel::ArvAnim() {
    using platform::Ease;
    using platform::TransformTweens;
    platform::Transform* t = transform();
    // Squashes to 1.2 x 0.7 by 0.2 s, holds until 0.5 s, stretches to 0.9 x 1.1 by 0.8 s and is
    // back at 1 x 1 by 0.9 s.
    platform::TweenManager::CreateSequence(t)
        .Append(TransformTweens::ScaleY(t, 0.7f, 0.2f).SetEase(Ease::OutQuart))
        .Join(TransformTweens::ScaleX(t, 1.2f, 0.2f).SetEase(Ease::OutQuart))
        .Insert(0.5f, TransformTweens::ScaleY(t, 1.1f, 0.3f).SetEase(Ease::OutQuart))
        .Insert(0.5f, TransformTweens::ScaleX(t, 0.9f, 0.3f).SetEase(Ease::OutQuart))
        .Insert(0.8f, TransformTweens::ScaleY(t, 1.f, 0.1f).SetEase(Ease::Linear))
        .Insert(0.8f, TransformTweens::ScaleX(t, 1.f, 0.1f).SetEase(Ease::Linear));
}
