/*
 * Runs the notice through three chained steps: the slide, the hold and fade, and the reset. The
 * completion callback of one tween starts the next step. Each tween is tied to its target, the
 * transform for the slide and the panel for the fade, so either can be cancelled through that
 * target.
 */
#include "services/kovalink/Kovalink_Toss.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"

void Kovalink_Toss::ActiveKLToss(int kl) {
    if (!_RewardNoticePop) return;
    platform::Transform* t = _RewardNoticePop->transform();
    platform::TweenManager::Kill(t);
    // A fade that is cut short leaves the panel partly transparent, so its alpha goes back to 1
    // before the next slide.
    if (_TweenAlpha) {
        platform::TweenManager::Kill(_TweenAlpha);
        _TweenAlpha->SetAlpha(1.f);
    }
    if (_RewardNoticeLavel) _RewardNoticeLavel->SetText(std::to_string(kl) + "포인트 를 획득하셨습니다.");
    t->SetLocalPosition(HiddenPosition);
    _RewardNoticePop->SetActive(true);
    platform::TransformTweens::LocalMove(t, ShownPosition, SlideSeconds)
        .SetEase(platform::Ease::OutBack)
        .OnComplete([this] { TossAnimationOnFinish(); });
}

void Kovalink_Toss::TossAnimationOnFinish() {
    // With no panel to fade, the notice is hidden as soon as the slide ends, without the hold.
    if (!_TweenAlpha) {
        TossAlphaOnFinish();
        return;
    }
    platform::UIPanel* panel = _TweenAlpha;
    // The panel is also passed as the tween's target, which lets Kill(_TweenAlpha) reach this
    // fade. A full showing takes 0.45 + 1.2 + 0.6 = 2.25 seconds.
    platform::TweenManager::To([panel] { return panel->alpha(); }, [panel](float a) { panel->SetAlpha(a); }, 0.f,
                               FadeSeconds, panel)
        .SetDelay(HoldSeconds)
        .OnComplete([this] { TossAlphaOnFinish(); });
}

void Kovalink_Toss::TossAlphaOnFinish() {
    if (!_RewardNoticePop) return;
    _RewardNoticePop->transform()->SetLocalPosition(HiddenPosition);
    _RewardNoticePop->SetActive(false);
    if (_TweenAlpha) _TweenAlpha->SetAlpha(1.f);
}

void Kovalink_Toss::OnDestroy() {
    if (_RewardNoticePop) platform::TweenManager::Kill(_RewardNoticePop->transform());
    if (_TweenAlpha) platform::TweenManager::Kill(_TweenAlpha);
}
