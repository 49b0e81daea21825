/*
 * Show sets the text, grows the banner from a fifth of its size with a slight overshoot, and
 * schedules its return.
 */
#include "ui/stage/TextBanner.h"

#include "platform/object/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UILabel.h"

namespace {
constexpr float PopTime = 0.25f;
}

void TextBanner::Show(int textNumber) {
    ShownText = textNumber;
    if (Text) Text->SetTextNumber(textNumber);
    platform::Transform* t = transform();
    // A reused banner may still have a scale tween running, which would fight the new pop-in.
    platform::TweenManager::Kill(t);
    t->SetLocalScale({0.2f, 0.2f, 1});
    platform::TransformTweens::Scale(t, 1.f, PopTime).SetEase(platform::Ease::OutBack);
    ScheduleRestore(ShowTime);
}
