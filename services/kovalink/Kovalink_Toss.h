#pragma once
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UILabel;
class UIPanel;
}  // namespace platform

// The notice that flies in when the reward-point service grants points: it slides down from above the screen,
// stays a moment, fades out and goes back to its place above. A new notice during a running one starts over.
class Kovalink_Toss : public platform::Component {
public:
    static constexpr float SlideSeconds = 0.45f;
    static constexpr float HoldSeconds = 1.2f;
    static constexpr float FadeSeconds = 0.6f;
    static inline const platform::Vector3 HiddenPosition{0, 610, 0};
    static inline const platform::Vector3 ShownPosition{0, 470, 0};  // clear of the top bar and of a popup's title

    platform::GameObject* _RewardNoticePop = nullptr;
    platform::UILabel* _RewardNoticeLavel = nullptr;
    platform::UIPanel* _TweenAlpha = nullptr;  // the notice's panel, whose alpha fades

    // "{kl}포인트 를 획득하셨습니다." on the notice, shown and sliding in.
    void ActiveKLToss(int kl);
    // The slide has ended: the fade starts (after a moment to read it).
    void TossAnimationOnFinish();
    // The fade has ended: back above the screen, hidden.
    void TossAlphaOnFinish();

protected:
    void OnDestroy() override;
};
