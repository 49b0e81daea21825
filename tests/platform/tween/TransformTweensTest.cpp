/*
 * Drives the Transform tween shortcuts on real scene objects, frame by frame, and checks the pose
 * they leave behind. A child at local {1, 2, 3} hangs under a parent at x = 10, so world and local
 * targets give different numbers and a mix-up shows. The tests start tweens on the child's
 * transform, let the frame driver run time past their end or stop them midway, then read the
 * transform back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "support/FrameDriver.h"

using namespace platform;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTweensTest : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        parent = MakeObject("parent");
        parent->transform()->SetLocalPosition({10, 0, 0});
        child = MakeObject("child", parent->transform());
        child->transform()->SetLocalPosition({1, 2, 3});
        child->transform()->SetLocalScale({1, 1, 1});
    }
    Transform* T() { return child->transform(); }

    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

struct ShortcutCase {
    const char* name;
    // Starts the tween on the given transform; the expected pose after it is stored in local
    // space, even for the world-space moves.
    std::function<Tween(Transform*)> start;
    Vector3 localPosition;
    Vector3 localScale;
};

TEST_F(TransformTweensTest, EveryShortcutReachesItsEndAndLeavesTheRest) {
    // Move aims at world {12, 1, 0}, which is local {2, 1, 0} under the parent at x = 10; MoveX to
    // 15 likewise ends at local x = 5. The relative LocalMoveY adds 1 to the 2 it finds, and the
    // From case runs from 0 back to the scale it found, 1.
    const ShortcutCase cases[] = {
        {"Move", [](Transform* t) { return TransformTweens::Move(t, {12, 1, 0}, 0.5f); }, {2, 1, 0}, {1, 1, 1}},
        {"MoveX", [](Transform* t) { return TransformTweens::MoveX(t, 15, 0.5f); }, {5, 2, 3}, {1, 1, 1}},
        {"MoveY", [](Transform* t) { return TransformTweens::MoveY(t, -1, 0.5f); }, {1, -1, 3}, {1, 1, 1}},
        {"MoveZ", [](Transform* t) { return TransformTweens::MoveZ(t, 7, 0.5f); }, {1, 2, 7}, {1, 1, 1}},
        {"LocalMove", [](Transform* t) { return TransformTweens::LocalMove(t, {4, 5, 6}, 0.5f); }, {4, 5, 6}, {1, 1, 1}},
        {"LocalMoveX", [](Transform* t) { return TransformTweens::LocalMoveX(t, 9, 0.5f); }, {9, 2, 3}, {1, 1, 1}},
        {"LocalMoveYRelative",
         [](Transform* t) { return TransformTweens::LocalMoveY(t, 1, 0.5f).SetRelative(); }, {1, 3, 3}, {1, 1, 1}},
        {"ScaleUniform", [](Transform* t) { return TransformTweens::Scale(t, 2.f, 0.5f); }, {1, 2, 3}, {2, 2, 2}},
        {"ScaleVector", [](Transform* t) { return TransformTweens::Scale(t, Vector3{2, 3, 1}, 0.5f); }, {1, 2, 3},
         {2, 3, 1}},
        {"ScaleY", [](Transform* t) { return TransformTweens::ScaleY(t, 0.8f, 0.5f); }, {1, 2, 3}, {1, 0.8f, 1}},
        {"ScaleXFrom", [](Transform* t) { return TransformTweens::ScaleX(t, 0.f, 0.5f).From(); }, {1, 2, 3},
         {1, 1, 1}},
    };
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one child, so the pose is put back before each; otherwise a relative or
        // single-axis case would build on the previous result.
        T()->SetLocalPosition({1, 2, 3});
        T()->SetLocalScale({1, 1, 1});
        Tween tween = c.start(T());
        EXPECT_EQ(tween.Target(), T());
        StepSeconds(0.6f);
        EXPECT_FALSE(tween.IsActive());
        ExpectNear(T()->localPosition(), c.localPosition);
        ExpectNear(T()->localScale(), c.localScale);
    }
}

TEST_F(TransformTweensTest, AxesTweenTogetherAndDieWithTheirTarget) {
    TransformTweens::LocalMoveX(T(), 5, 1.f).SetEase(Ease::Linear);
    TransformTweens::LocalMoveY(T(), 6, 1.f).SetEase(Ease::Linear);
    TransformTweens::ScaleX(T(), 3, 1.f).SetLoops(-1, LoopType::Yoyo);
    StepSeconds(0.5f);
    // Halfway, x has gone from 1 towards 5 and y from 2 towards 6. The wide tolerance leaves room
    // for time advancing in whole frames.
    EXPECT_NEAR(T()->localPosition().x, 3.f, 0.1f);
    EXPECT_NEAR(T()->localPosition().y, 4.f, 0.1f);
    EXPECT_TRUE(TweenManager::IsTweening(T()));
    // The count includes the endless scale tween, while completing on kill carries both moves to 5
    // and 6.
    EXPECT_EQ(TweenManager::Kill(T(), true), 3);
    ExpectNear(T()->localPosition(), {5, 6, 3});
    EXPECT_FALSE(TweenManager::IsTweening(T()));
}

TEST_F(TransformTweensTest, DestroyedObjectKillsItsTweensWithoutTouchingThem) {
    int completes = 0;
    TransformTweens::Scale(T(), 0.f, 1.f).SetLoops(-1, LoopType::Yoyo);
    TransformTweens::LocalRotateZ(T(), 90, 1.f).OnComplete([&] { ++completes; });
    Step(5);
    // Counted while both tweens are alive, so the drop of 2 after the destruction belongs to this
    // object alone.
    const int before = TweenManager::TweenCount();
    scene().DestroyImmediate(child);
    Step(2);
    EXPECT_EQ(TweenManager::TweenCount(), before - 2);
    EXPECT_EQ(completes, 0);
}

TEST_F(TransformTweensTest, RotationBeyond360InASequence) {
    // Shrinks while turning a full turn back, then grows while turning forward again.
    Sequence s = TweenManager::CreateSequence();
    // Each Insert runs a turn alongside the scale appended at the same time: 0 to 0.3 s, then 0.3
    // to 0.6 s.
    s.Append(TransformTweens::Scale(T(), 0.f, 0.3f).SetEase(Ease::Linear))
        .Insert(0.f, TransformTweens::LocalRotateZ(T(), -360, 0.3f, RotateMode::Beyond360).SetEase(Ease::Linear))
        .Append(TransformTweens::Scale(T(), 1.f, 0.3f).SetEase(Ease::Linear))
        .Insert(0.3f, TransformTweens::LocalRotateZ(T(), 0, 0.3f, RotateMode::Beyond360).SetEase(Ease::Linear));
    StepSeconds(0.15f);
    // The turn covers 1200 degrees a second, so 13 degrees allow for about 0.011 s of frame
    // rounding.
    EXPECT_NEAR(T()->localEulerZ(), -180.f, 13.f);
    StepSeconds(0.16f);
    // At about 0.31 s the second turn has only begun, near -348. It must have read its start when
    // its part began: the angle at creation was 0, which would fail here.
    EXPECT_LT(T()->localEulerZ(), -300.f);
    StepSeconds(0.35f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(T()->localEulerZ(), 0.f);
    ExpectNear(T()->localScale(), {1, 1, 1});
}

TEST_F(TransformTweensTest, WorldPathPassesThroughItsWaypoints) {
    const PathPoint points[] = {{12, 0, 0}, {14, 2, 0}};
    T()->SetLocalPosition({0, 0, 0});
    bool passedFirst = false;
    // The transform is sampled at every update because the end pose alone can't show that the
    // corner at {12, 0, 0} was visited.
    TransformTweens::Path(T(), points, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        const Vector3 p = T()->position();
        if (std::abs(p.x - 12.f) < 0.2f && std::abs(p.y) < 0.2f) passedFirst = true;
    });
    StepSeconds(1.1f);
    EXPECT_TRUE(passedFirst);
    ExpectNear(T()->position(), {14, 2, 0});
}

}  // namespace
