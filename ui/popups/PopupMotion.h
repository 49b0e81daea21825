#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/tween/Easing.h"

// How a popup moves as it opens and as it closes by each of its closing animations, written in its layout file
// under "motion" (assets/UI/README.md). Poses are offsets from where the layout places the popup, with a scale and
// a panel alpha; the popup rests at offset (0, 0), scale 1 and its layout's alpha.
struct PopupMotionPlan {
    struct Move {
        platform::Vector2 offset;  // open: where it starts; a close: where it ends
        float scale = 1;
        float alpha = 1;
        float seconds = 0.25f;
        platform::Ease ease = platform::Ease::OutQuad;
    };
    enum Close : int { ToBottom, ToContinue, ComebackGame, ToTop, CloseCount };
    // The animator flags of the closing animations, in Close order.
    static constexpr std::array<const char*, CloseCount> Flags{"TO_BOTTOM", "TO_CONTINUE", "COMEBACK_GAME", "TO_TOP"};

    Move open;
    std::array<Move, CloseCount> close;

    // The motion of a popup that writes none.
    static PopupMotionPlan Default();
    // The "motion" object of a layout's text over the defaults; false with `error` when it is malformed (an unknown
    // key, animation or ease, a bad number).
    static bool Read(std::string_view layoutText, PopupMotionPlan& out, std::string* error = nullptr);
};

// Plays a popup's motion: the opening move whenever the popup is shown, a closing move when its closing animation
// starts (the animation's end event still closes the slot when the animation ends).
class PopupMotion : public platform::Component {
public:
    PopupMotionPlan plan = PopupMotionPlan::Default();
    // Starts the closing move of the animation `which`.
    void PlayClose(PopupMotionPlan::Close which);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The pose `share` of the way from rest (0) to the move's pose (1).
    platform::Vector3 PositionOf(const PopupMotionPlan::Move& m, float share) const;
    void Pose(const PopupMotionPlan::Move& m, float share);
    void TweenTo(const PopupMotionPlan::Move& m, float share, float seconds, platform::Ease ease);
    platform::Vector2 restPos;
    float restAlpha = 1;
    bool rested = false;
};
