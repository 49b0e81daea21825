/*
 * Runs the decoration animations through the fixture's frames and checks when their sampled values
 * cross given thresholds. Most tests start a component with Actor or by switching its object on,
 * record a height, angle or scale with Trace, and pick the crossings out with FirstTime. The gaps
 * between crossings are then compared with the expected durations within Slack. IsPlay separates a
 * finished cycle from a running one, and several tests switch the object off to check that its
 * starting pose returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/anim/AnimFixture.h"
#include "core/anim/Dounce.h"
#include "core/anim/Jump.h"
#include "core/anim/Reverse.h"
#include "core/anim/Rocking.h"
#include "core/anim/Spring.h"

namespace {
// Two frames: waits resume on frame boundaries and each chained wait may add one.
constexpr float Slack = 2.5f / 60.f;

float Y(const platform::GameObject* o) { return o->transform()->localPosition().y; }
}  // namespace

using WorldDecorationTest = AnimFixture;

TEST_F(WorldDecorationTest, DounceGoesDownAfterItsPauseAndBackUpInOneSecondEach) {
    platform::GameObject* o = MakeObject("flower");
    o->transform()->SetLocalPosition({2, 3, 0});
    Dounce* d = o->AddComponent<Dounce>();
    d->Actor();
    EXPECT_TRUE(d->IsPlay());
    const auto trace = Trace(4.f, [&] { return Y(o); });

    // The first sample below the resting height of 3 marks the end of the pause, so the expected
    // time is the 1.1 s pause plus one frame of movement.
    const float down = FirstTime(trace, [](float y) { return y < 3.f; });
    EXPECT_NEAR(down, 1.1f + Frame, Slack);
    // The drop is 5 units from wherever the object rests: 3 - 5 = -2. The small tolerance lets an
    // interpolated end value count as arrived.
    const float bottom = FirstTime(trace, [](float y) { return y <= -2.f + 1e-4f; });
    EXPECT_NEAR(bottom - down, 1.f, Slack);
    // The search has to begin at `bottom`, because the samples taken during the pause also sit at
    // 3 and would match at once.
    const float home = FirstTime(trace, [](float y) { return y >= 3.f - 1e-4f; }, bottom);
    EXPECT_NEAR(home - bottom, 1.f, Slack);
    EXPECT_FLOAT_EQ(ValueAt(trace, 3.9f), 3.f);
    EXPECT_FALSE(d->IsPlay());
    Step();
    d->Actor();
    EXPECT_TRUE(d->IsPlay());   // a new cycle once the last has ended
}

TEST_F(WorldDecorationTest, ALoopingDounceStartsItsNextPauseWhileMovingUp) {
    platform::GameObject* o = MakeHidden("flower");
    Dounce* d = o->AddComponent<Dounce>();
    d->IsLoop = true;
    d->MoveMultiply = 2.f;
    // Activation starts the bounce here without a call to Actor, so the loop flag and the distance
    // are set before it.
    o->SetActive(true);
    const auto trace = Trace(6.f, [&] { return Y(o); });

    const float firstDown = FirstTime(trace, [](float y) { return y < 0.f; });
    // A MoveMultiply of 2 doubles the drop from 5 to 10 units while its duration stays at one
    // second.
    const float bottom = FirstTime(trace, [](float y) { return y <= -10.f + 1e-4f; });
    EXPECT_NEAR(bottom - firstDown, 1.f, Slack);
    // The second bounce goes down 1.1 s after the first up move began.
    const float top = FirstTime(trace, [](float y) { return y >= -1e-4f; }, bottom);
    // The sample at `top` may still be a hair below 0, within the 1e-4 tolerance. Starting one
    // frame later keeps it from being taken for the second drop.
    const float secondDown = FirstTime(trace, [](float y) { return y < 0.f; }, top + Frame);
    // The way up uses 1 s of the 1.1 s, which leaves the object about 0.1 s at the top.
    EXPECT_NEAR(secondDown - bottom, 1.1f, Slack);
    EXPECT_TRUE(d->IsPlay());

    // Switched off mid-move it goes back to where it came up, and starts over when switched on.
    o->SetActive(false);
    EXPECT_FLOAT_EQ(Y(o), 0.f);
    EXPECT_FALSE(d->IsPlay());
    // Stepping while switched off shows that no leftover move still drives the object.
    Step(30);
    EXPECT_FLOAT_EQ(Y(o), 0.f);
    o->SetActive(true);
    EXPECT_TRUE(d->IsPlay());
}

TEST_F(WorldDecorationTest, ARandomStartBouncesOnceHoweverOftenItIsAskedDuringTheWait) {
    for (int run = 0; run < 4; ++run) {
        platform::GameObject* o = MakeObject("flower");
        Dounce* d = o->AddComponent<Dounce>();
        d->RandomStartDelay = true;
        d->Actor();
        d->Actor();
        const auto trace = Trace(3.5f, [&] {
            d->Actor();   // ignored while the start wait or the cycle runs
            return Y(o);
        });
        const float down = FirstTime(trace, [](float y) { return y < 0.f; });
        // The window runs from 1 s to 2.2 s plus Slack, about 2.24 s. The 1.1 s pause alone lands
        // near its lower edge, so the random wait may add roughly 1.1 s at most.
        EXPECT_GE(down, 1.f);
        EXPECT_LE(down, 1.f + 1.1f + 0.1f + Slack);
        // Drops that added up would carry the object below -5, so the lowest sample exposes an
        // overlapping bounce.
        float lowest = 0;
        for (const auto& s : trace) lowest = std::min(lowest, s.value);
        EXPECT_NEAR(lowest, -5.f, 1e-4f) << "one bounce at a time";
        platform::DestroyImmediate(o);
    }
}

TEST_F(WorldDecorationTest, RockingSwingsToItsMinimumThenItsMaximumEachInOneSecond) {
    platform::GameObject* o = MakeObject("sign");
    Rocking* r = o->AddComponent<Rocking>();
    Step();
    r->Actor();
    const auto trace = Trace(3.5f, [&] { return o->transform()->localEulerZ(); });

    const float start = FirstTime(trace, [](float z) { return z < 0.f; });
    EXPECT_NEAR(start, 1.1f + Frame, Slack);
    const float atMin = FirstTime(trace, [](float z) { return z <= -10.f + 1e-3f; });
    EXPECT_NEAR(atMin - start, 1.f, Slack);
    // No start time is needed, since the angle begins at 0 and turns negative first, so no earlier
    // sample reaches 10. The 20 degrees up take the same second as the 10 degrees down.
    const float atMax = FirstTime(trace, [](float z) { return z >= 10.f - 1e-3f; });
    EXPECT_NEAR(atMax - atMin, 1.f, Slack);
    EXPECT_FALSE(r->IsPlay());
}

TEST_F(WorldDecorationTest, RockingTurnsItsTargetAndPutsItsPositionBackWhenOff) {
    platform::GameObject* o = MakeHidden("sign");
    platform::GameObject* board = MakeObject("board", o->transform());
    o->transform()->SetLocalPosition({1, 1, 0});
    Rocking* r = o->AddComponent<Rocking>();
    r->Terget = board;
    r->IsLoop = true;
    r->RepeatTime = 0.5f;
    o->SetActive(true);
    StepSeconds(1.2f);
    EXPECT_LT(board->transform()->localEulerZ(), 0.f);
    // Only the target turns; the object that carries the component keeps its own angle.
    EXPECT_FLOAT_EQ(o->transform()->localEulerZ(), 0.f);
    // Moving the object while it rocks tells the two positions apart: switching off has to bring
    // back (1, 1, 0), held since activation, and not the last one set.
    o->transform()->SetLocalPosition({5, 5, 0});
    o->SetActive(false);
    EXPECT_EQ(o->transform()->localPosition(), platform::Vector3(1, 1, 0));
}

TEST_F(WorldDecorationTest, ReverseTurnsABackToTheFrontAndAnythingElseToTheBack) {
    struct Case {
        float start;
        float end;
    };
    // Whole turns do not count when the start is judged: 540 - 360 = 180 and -180 + 360 = 180 are
    // both the back, so they end at 0. A start of 90 is neither side and goes to 180.
    for (const Case c : {Case{180.f, 0.f}, Case{0.f, 180.f}, Case{-180.f, 0.f}, Case{90.f, 180.f},
                         Case{540.f, 0.f}}) {
        platform::GameObject* o = MakeObject("card");
        // A width other than 1 shows that mirroring keeps the size: 2 has to become -2, not -1.
        o->transform()->SetLocalScale({2, 1, 1});
        Reverse* r = o->AddComponent<Reverse>();
        r->SetLocalEulerY(c.start);
        Step();
        r->Actor();
        // The whole turn has to fit into this quarter second, as IsPlay must be false right after
        // it.
        StepSeconds(0.25f);
        EXPECT_NEAR(r->localEulerY(), c.end, 1e-3f) << "from " << c.start;
        // Facing the back the picture is mirrored at full width.
        EXPECT_NEAR(o->transform()->localScale().x, c.end == 0.f ? 2.f : -2.f, 1e-4f);
        EXPECT_FALSE(r->IsPlay());
        platform::DestroyImmediate(o);
    }
}

TEST_F(WorldDecorationTest, SpringSquashesAndComesBackAndPutsItsScaleBackWhenOff) {
    platform::GameObject* o = MakeObject("mushroom");
    Spring* s = o->AddComponent<Spring>();
    s->Actor();
    const auto trace = Trace(1.f, [&] { return o->transform()->localScale().y; });
    const float low = FirstTime(trace, [](float y) { return y <= 0.9f + 1e-4f; });
    EXPECT_NEAR(low, 0.4f, Slack);
    EXPECT_NEAR(FirstTime(trace, [](float y) { return y >= 1.f - 1e-4f; }, low) - low, 0.2f, Slack);
    EXPECT_FALSE(s->IsPlay());

    s->Actor();
    // At 0.3 s the squash has not reached its low point at 0.4 s, so the object is switched off
    // with its scale between 0.9 and 1.
    StepSeconds(0.3f);
    EXPECT_LT(o->transform()->localScale().y, 1.f);
    o->SetActive(false);
    EXPECT_FLOAT_EQ(o->transform()->localScale().y, 1.f);
}

TEST_F(WorldDecorationTest, JumpSquashesHopsAndLandsAndNeedsASpring) {
    platform::GameObject* o = MakeObject("frog");
    Spring* s = o->AddComponent<Spring>();
    Jump* j = o->AddComponent<Jump>();
    j->Actor();
    const auto trace = Trace(2.2f, [&] { return Y(o); });
    const float up = FirstTime(trace, [](float y) { return y > 0.f; });
    // The object stays down for 0.6 s, then rises 10 units and falls again in 0.6 s each. The jump
    // thus ends near 1.8 s, inside the 2.2 s trace.
    EXPECT_NEAR(up, 0.2f + 0.4f + Frame, Slack);
    const float peak = FirstTime(trace, [](float y) { return y >= 10.f - 1e-3f; });
    EXPECT_NEAR(peak - up, 0.6f, Slack);
    EXPECT_NEAR(FirstTime(trace, [](float y) { return y <= 1e-3f; }, peak) - peak, 0.6f, Slack);
    EXPECT_FALSE(j->IsPlay());
    EXPECT_FALSE(s->IsPlay());

    // Without a Spring on the same object, Actor must leave IsPlay false.
    platform::GameObject* lone = MakeObject("lone");
    Jump* alone = lone->AddComponent<Jump>();
    alone->Actor();
    EXPECT_FALSE(alone->IsPlay());
}
