/*
 * Plays tweeners by whole frames and checks the factor, the value written to the object and
 * whether the tweener is still switched on. The expected numbers rest on 60 frames to a second, so
 * Step(15) is a quarter of a one-second play. Mover supplies a linear move whose x is ten times
 * the eased factor, which lets X confirm that the factor really reached the transform. The later
 * tests chain several plays on one tweener, so each expectation there depends on the steps before
 * it.
 */
#include <gtest/gtest.h>

#include "support/FrameDriver.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Easing.h"
#include "platform/widgets/tweeners/TweenAlpha.h"
#include "platform/widgets/tweeners/TweenColor.h"
#include "platform/widgets/tweeners/TweenPosition.h"
#include "platform/widgets/tweeners/TweenScale.h"

using platform::Color;
using platform::TweenPosition;
using platform::UITweener;
using platform::Vector3;
using Style = UITweener::Style;

namespace {
// Tolerance for factors. The x of a mover spans 10 units and magnifies a factor error tenfold, so
// mid-play positions are compared with 1e-3 instead.
constexpr float Tol = 1e-4f;

class TweenerTest : public FrameDriver {
protected:
    // A 1 s linear move from x 0 to x 10, playing from the next frame.
    TweenPosition* Mover(Style style, float duration = 1.f, float delay = 0.f) {
        // The fields are set after AddComponent and before any Step, so the first update already
        // sees the finished set-up.
        TweenPosition* t = MakeObject("mover")->AddComponent<TweenPosition>();
        t->from = {0, 0, 0};
        t->to = {10, 0, 0};
        t->duration = duration;
        t->delay = delay;
        t->style = style;
        return t;
    }
    static float X(const UITweener* t) { return t->gameObject()->transform()->localPosition().x; }
};
}  // namespace

TEST_F(TweenerTest, FactorsFollowTheStyleFrameByFrame) {
    struct Case {
        Style style;
        int frames;
        float factor;
        bool stillOn;
    };
    // Frames divided by 60 give the time in lengths of the play. Loop at 75 is 1.25, which wraps
    // to 0.25; PingPong at 75 is a quarter into the way back, so 0.75, and at 135 (2.25) it is a
    // quarter into the third leg, so 0.25. Once stays at 1 however long it runs on.
    const Case cases[] = {
        {Style::Once, 15, 0.25f, true},    {Style::Once, 60, 1.f, false},    {Style::Once, 90, 1.f, false},
        {Style::Loop, 75, 0.25f, true},    {Style::Loop, 150, 0.5f, true},   {Style::PingPong, 30, 0.5f, true},
        {Style::PingPong, 75, 0.75f, true}, {Style::PingPong, 135, 0.25f, true},
    };
    for (const Case& c : cases) {
        TweenPosition* t = Mover(c.style);
        Step(c.frames);
        EXPECT_NEAR(t->tweenFactor(), c.factor, Tol) << static_cast<int>(c.style) << " at frame " << c.frames;
        EXPECT_NEAR(X(t), 10.f * c.factor, 1e-3f);
        EXPECT_EQ(t->enabled(), c.stillOn);
        // Removes the mover so that it does not play on through the frames of the next case.
        platform::DestroyImmediate(t->gameObject());
    }
}

TEST_F(TweenerTest, DelayHoldsThePlayAndTheEasingShapesTheValue) {
    TweenPosition* t = Mover(Style::Once, 1.f, 0.5f);
    t->ease = platform::Ease::OutQuad;
    // The delay of 0.5 s takes exactly these 30 frames; the next 15 are the first quarter of the
    // play.
    Step(30);
    EXPECT_NEAR(t->tweenFactor(), 0.f, Tol);
    Step(15);
    EXPECT_NEAR(t->tweenFactor(), 0.25f, Tol);
    // The factor stays linear in time, and the easing is applied only to the value written to the
    // transform.
    EXPECT_NEAR(X(t), 10.f * platform::Easing::Evaluate(platform::Ease::OutQuad, 0.25f), 1e-3f);
}

TEST_F(TweenerTest, OnFinishedRunsOncePerEndOfAOncePlay) {
    TweenPosition* t = Mover(Style::Once, 0.5f);
    int finished = 0;
    t->onFinished.push_back([&] { ++finished; });
    // Half a second is 30 frames, so frame 29 is the last one before the end.
    Step(29);
    EXPECT_EQ(finished, 0);
    Step(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->enabled());
    Step(60);
    EXPECT_EQ(finished, 1);

    // Played back to the start: a second end, at factor 0.
    t->PlayReverse();
    // PlayReverse also switches the ended tweener on again. It runs from factor 1, so 15 of its 30
    // frames leave 0.5.
    Step(15);
    EXPECT_NEAR(t->tweenFactor(), 0.5f, Tol);
    Step(15);
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(X(t), 0.f, Tol);

    // A zero-length play ends on its first update.
    TweenPosition* instant = Mover(Style::Once, 0.f);
    int instantEnds = 0;
    instant->onFinished.push_back([&] { ++instantEnds; });
    Step();
    EXPECT_EQ(instantEnds, 1);
    EXPECT_NEAR(X(instant), 10.f, Tol);

    // Looping styles never finish.
    TweenPosition* loop = Mover(Style::PingPong, 0.25f);
    int loopEnds = 0;
    loop->onFinished.push_back([&] { ++loopEnds; });
    // Two seconds are eight legs of 0.25 s, so the play has turned around several times.
    Step(120);
    EXPECT_EQ(loopEnds, 0);
}

TEST_F(TweenerTest, SwitchingOffPausesAndResetStartsOverWithTheDelay) {
    TweenPosition* t = Mover(Style::Once, 1.f, 0.25f);
    // 15 frames of delay and 30 of play make half of the second.
    Step(45);
    EXPECT_NEAR(t->tweenFactor(), 0.5f, Tol);
    t->SetEnabled(false);
    Step(30);
    EXPECT_NEAR(t->tweenFactor(), 0.5f, Tol);
    t->SetEnabled(true);
    // Switching on again resumes at 0.5 without a new delay: 6 frames add 0.1.
    Step(6);
    EXPECT_NEAR(t->tweenFactor(), 0.6f, Tol);

    t->ResetToBeginning();
    EXPECT_NEAR(t->tweenFactor(), 0.f, Tol);
    EXPECT_NEAR(X(t), 0.f, Tol);   // applied at once
    Step(15);
    EXPECT_NEAR(t->tweenFactor(), 0.f, Tol);   // the delay again
    Step(6);
    EXPECT_NEAR(t->tweenFactor(), 0.1f, Tol);

    // In reverse the beginning is the end value.
    t->PlayReverse();
    t->ResetToBeginning();
    EXPECT_NEAR(X(t), 10.f, Tol);
}

TEST_F(TweenerTest, PlayReverseLoopsBackwardAndPlayForwardTurnsAround) {
    TweenPosition* t = Mover(Style::Loop);
    t->PlayReverse();
    t->ResetToBeginning();
    // Backward from 1, a quarter of a second gives 0.75, and 60 frames more are one whole lap back
    // to the same factor. PlayForward then continues from there, so 6 frames give 0.85.
    Step(15);
    EXPECT_NEAR(t->tweenFactor(), 0.75f, Tol);
    Step(60);
    EXPECT_NEAR(t->tweenFactor(), 0.75f, Tol);
    t->PlayForward();
    Step(6);
    EXPECT_NEAR(t->tweenFactor(), 0.85f, Tol);
    EXPECT_EQ(t->direction(), UITweener::Direction::Forward);
}

TEST_F(TweenerTest, ColourTweenersTintTheFirstTintableAndScaleTheTransform) {
    platform::GameObject* o = MakeObject("picture");
    auto* sprite = o->AddComponent<platform::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    auto* alpha = o->AddComponent<platform::TweenAlpha>();
    alpha->from = 1.f;
    alpha->to = 0.f;
    // No duration is set here: 0.75 after 15 frames relies on the default of one second.
    Step(15);
    EXPECT_NEAR(sprite->alpha(), 0.75f, Tol);
    EXPECT_NEAR(sprite->color().g, 0.4f, Tol);   // alpha only
    // Stops the alpha tweener so that it does not compete with the colour tweener for the same
    // alpha.
    alpha->SetEnabled(false);

    auto* colour = o->AddComponent<platform::TweenColor>();
    colour->from = Color::black();
    colour->to = {1.f, 0.5f, 0.f, 0.5f};
    colour->duration = 0.5f;
    auto* scale = o->AddComponent<platform::TweenScale>();
    scale->from = Vector3::one();
    scale->to = {3.f, 2.f, 1.f};
    scale->duration = 0.5f;
    // 15 of 30 frames is halfway: red from 0 to 1 gives 0.5, alpha from 1 to 0.5 gives 0.75, and
    // the x scale from 1 to 3 gives 2.
    Step(15);
    EXPECT_NEAR(sprite->color().r, 0.5f, Tol);
    EXPECT_NEAR(sprite->color().g, 0.25f, Tol);
    EXPECT_NEAR(sprite->color().a, 0.75f, Tol);
    EXPECT_NEAR(o->transform()->localScale().x, 2.f, Tol);
    EXPECT_NEAR(o->transform()->localScale().y, 1.5f, Tol);

    // Without anything to tint the colour tweeners play on harmlessly.
    auto* bare = MakeObject("bare")->AddComponent<platform::TweenAlpha>();
    // 70 frames outlast the default one-second play, so the tweener has ended and switched itself
    // off.
    Step(70);
    EXPECT_FALSE(bare->enabled());
}
