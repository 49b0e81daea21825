/*
 * Checks the state machine that plays timed clips, runs their events and moves between states on
 * parameters. Time passes only through Advance, so the tests pick exact frame counts and compare
 * the current state, its normalized time and the events seen. Each test builds its own Animator,
 * with states added before the transitions that name them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"

using platform::Animator;

namespace {
constexpr float Frame = 1.f / 60.f;
void Step(Animator& a, int frames) {
    for (int i = 0; i < frames; ++i) a.Advance(Frame);
}
}  // namespace

TEST(Animator, TheFirstStateIsTheDefaultAndPlayRestartsAState) {
    Animator a;
    a.AddState("Idle", 1.f, true);
    a.AddState("Pop", 0.5f);
    EXPECT_EQ(a.GetCurrentStateInfo(0).name, "Idle");

    a.Play("Pop");
    // 15 frames are 0.25 s, half of the 0.5 s clip. The 20 frames after that run past its end,
    // where the time of a clip that does not loop stays at 1.
    Step(a, 15);
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-4);
    EXPECT_FALSE(a.IsFinished());
    Step(a, 20);
    EXPECT_TRUE(a.IsFinished());
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo(0).normalizedTime, 1.f);

    a.Play(a.GetCurrentStateInfo(0).name, 0.f);
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo(0).normalizedTime, 0.f);
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo(0).length, 0.5f);

    // An unknown name leaves the current state in place.
    a.Play("Missing");
    EXPECT_EQ(a.GetCurrentStateInfo(0).name, "Pop");
}

TEST(Animator, EventsRunWhenThePlayPassesThem) {
    struct Case {
        bool loop;
        int frames;
        std::vector<std::string> expected;
    };
    // At 61 frames the loop has just wrapped, so the end event comes before the second start. 155
    // frames are about 2.58 s: two whole loops, then start and mid of the third.
    const Case cases[] = {
        {false, 1, {"start"}},
        {false, 30, {"start", "mid"}},
        {false, 200, {"start", "mid", "end"}},
        {true, 61, {"start", "mid", "end", "start"}},
        {true, 155, {"start", "mid", "end", "start", "mid", "end", "start", "mid"}},
    };
    for (const Case& c : cases) {
        Animator a;
        std::vector<std::string> seen;
        // The end event is added before mid, yet the expected order is by time, not by adding.
        a.AddState("Clip", 1.f, c.loop)
            .AddEvent(0.f, [&] { seen.push_back("start"); })
            .AddEvent(1.f, [&] { seen.push_back("end"); })
            .AddEvent(0.5f, [&] { seen.push_back("mid"); });
        Step(a, c.frames);
        EXPECT_EQ(seen, c.expected) << "loop " << c.loop << " frames " << c.frames;
    }
}

TEST(Animator, AnEventThatChangesTheStateEndsThePass) {
    Animator a;
    int late = 0, next = 0;
    a.AddState("First", 0.2f).AddEvent(0.1f, [&] { a.Play("Second"); }).AddEvent(0.15f, [&] { ++late; });
    a.AddState("Second", 1.f).AddEvent(0.f, [&] { ++next; });
    // One step of 0.5 s covers both events of First. The one at 0.1 s switches the state, so the
    // one at 0.15 s must not run any more.
    a.Advance(0.5f);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(a.GetCurrentStateInfo(0).name, "Second");
    a.Advance(Frame);
    EXPECT_EQ(next, 1);
}

TEST(Animator, ParametersDriveTransitions) {
    Animator a;
    a.AddState("Idle", 1.f, true);
    a.AddState("Scale", 0.5f, true);
    a.AddState("Close", 0.4f);
    a.AddState("Gone", 0.f);
    a.AddBool("SCALE_CHK");
    a.AddTrigger("TO_BOTTOM");
    a.AddTransition("Idle", "Scale", {{"SCALE_CHK", Animator::Test::IfTrue}});
    a.AddTransition("Scale", "Idle", {{"SCALE_CHK", Animator::Test::IfFalse}});
    // The empty source name matches whatever state is current; here it leads from Idle to Close.
    a.AddTransition("", "Close", {{"TO_BOTTOM", Animator::Test::Trigger}});
    // With no conditions, the last argument makes the transition wait for the clip's end. Close
    // lasts 0.4 s, or 24 frames, so it is still current after 21 and gone after 25.
    a.AddTransition("Close", "Gone", {}, true);

    a.SetBool("SCALE_CHK", true);
    a.Advance(Frame);
    EXPECT_EQ(a.GetCurrentStateInfo().name, "Scale");
    a.SetBool("SCALE_CHK", false);
    a.Advance(Frame);
    EXPECT_EQ(a.GetCurrentStateInfo().name, "Idle");

    a.SetTrigger("TO_BOTTOM");
    a.Advance(Frame);
    EXPECT_EQ(a.GetCurrentStateInfo().name, "Close");
    // Taking the transition uses the trigger up, so it cannot fire a second time.
    EXPECT_FALSE(a.GetBool("TO_BOTTOM"));
    Step(a, 21);
    EXPECT_EQ(a.GetCurrentStateInfo().name, "Close");
    Step(a, 4);
    EXPECT_EQ(a.GetCurrentStateInfo().name, "Gone");
}

TEST(Animator, RebindReturnsToTheDefaultStateAndDeclaredValues) {
    Animator a;
    a.AddState("Idle", 1.f, true);
    a.AddState("Open", 1.f);
    a.AddBool("BOX_OPEN");
    a.AddInteger("Count", 3);
    a.SetBool("BOX_OPEN", true);
    a.SetInteger("Count", 9);
    a.SetFloat("Undeclared", 2.5f);
    a.Play("Open");
    Step(a, 10);
    a.Rebind();
    EXPECT_EQ(a.GetCurrentStateInfo().name, "Idle");
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.f);
    EXPECT_FALSE(a.GetBool("BOX_OPEN"));
    // Rebind goes back to the declared 3, not to 0; the float that was never declared reads 0.
    EXPECT_EQ(a.GetInteger("Count"), 3);
    EXPECT_FLOAT_EQ(a.GetFloat("Undeclared"), 0.f);
}
