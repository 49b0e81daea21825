/*
 * Tests six small components that move, show or time objects: an event sequence, a staggered
 * reveal, a shake, a background, a follower and a tweener reset. Most of them act when their
 * object is switched on or off, so the tests build it hidden, set the fields, then toggle it and
 * step frames. A recurring rule is that switching off in the middle leaves a clean state: nothing
 * more is revealed, and position, turn and scale are back at rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/anim/AnimFixture.h"
#include "core/anim/Background.h"
#include "core/anim/EnhancedAnimationSequences.h"
#include "core/anim/Follow.h"
#include "core/anim/ObjectControl.h"
#include "core/anim/Shake.h"
#include "core/anim/UITweenerResetter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/tweeners/TweenPosition.h"
#include "ui/StageItemManager.h"

namespace {
// Logs when its object is shown and hidden.
class ShowLog : public platform::Component {
public:
    // Null until the test sets it, so a show or hide before that is simply not recorded.
    std::vector<std::string>* log = nullptr;
    std::vector<float>* times = nullptr;

protected:
    void OnEnable() override {
        if (log) log->push_back("+" + gameObject()->name());
        if (times) times->push_back(platform::Time::time());
    }
    void OnDisable() override {
        if (log) log->push_back("-" + gameObject()->name());
    }
};

// Starts a sequence when asked, so tests can run it as its caller would.
class SequenceCaller : public platform::Component {
public:
    // The coroutine runs on this component and not on the sequence, so the sequence needs no part
    // in starting itself.
    void Run(EnhancedAnimationSequences* s, std::function<void()> onEnd) { StartCoroutine(s->RunAnimation(onEnd)); }
};

using Arg = EnhancedAnimationSequences::CustomEventArg;
}  // namespace

using SmallAnimationsTest = AnimFixture;

TEST_F(SmallAnimationsTest, SequenceRaisesEachEventAfterTheDelaysBeforeIt) {
    auto* seq = MakeObject("giftbox")->AddComponent<EnhancedAnimationSequences>();
    seq->Animations.resize(3);
    seq->Animations[0].StartDelay = 0.2f;
    seq->Animations[0].Duration = 1.f;
    seq->Animations[1].Duration = 0.5f;
    seq->Animations[1].Argument.arg_string = "open";
    seq->Animations[1].Argument.arg_int = 7;
    seq->Animations[2].StartDelay = 0.f;   // nobody listens: skipped
    std::vector<float> raised;
    std::string got;
    const float begin = platform::Time::time();
    seq->Animations[0].Action.AddListener([&](const Arg&) { raised.push_back(platform::Time::time() - begin); });
    seq->Animations[1].Action.AddListener([&](const Arg& a) {
        raised.push_back(platform::Time::time() - begin);
        got = a.arg_string + std::to_string(a.arg_int);
    });
    // 0.2 + 1 + 0.5 = 1.7; the delays left at their defaults add nothing.
    EXPECT_FLOAT_EQ(seq->GetAllDelay(), 1.7f);
    seq->Animations.push_back({});
    seq->Animations.back().Duration = 5.f;
    EXPECT_FLOAT_EQ(seq->GetAllDelay(), 1.7f);   // kept from the first call
    // Removed again so that the run below covers just the three entries the expected times are
    // based on.
    seq->Animations.pop_back();

    float ended = -1;
    MakeObject("caller")->AddComponent<SequenceCaller>()->Run(seq, [&] { ended = platform::Time::time() - begin; });
    StepSeconds(2.f);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_NEAR(raised[0], 0.2f, 1.5f * Frame);
    // An entry's Duration passes after its own event, so the second event comes 1 s after the
    // first.
    EXPECT_NEAR(raised[1] - raised[0], 1.f, 1.5f * Frame);
    // The end waits for the last heard entry's 0.5 s too: 0.2 + 1 + 0.5. The entry without a
    // listener takes no time.
    EXPECT_NEAR(ended, 1.7f, 2.5f * Frame);
    EXPECT_EQ(got, "open7");

    // The run switch starts it on the next frame, once.
    seq->run = true;
    Step();
    EXPECT_FALSE(seq->run);
    StepSeconds(2.f);
    // Two more events on top of the first two: one run fits into the 2 s (it takes 1.7 s), and the
    // cleared switch does not start another.
    EXPECT_EQ(raised.size(), 4u);
}

TEST_F(SmallAnimationsTest, ObjectControlRevealsInOrderAndHidesLastFirst) {
    std::vector<std::string> log;
    std::vector<float> shownAt;
    platform::GameObject* holder = MakeHidden("list");
    auto* control = holder->AddComponent<ObjectControl>();
    std::vector<platform::GameObject*> items;
    for (const char* name : {"a", "b", "c", "d"}) {
        platform::GameObject* o = MakeObject(name);
        auto* l = o->AddComponent<ShowLog>();
        l->log = &log;
        l->times = &shownAt;
        items.push_back(o);
        control->m_ListObj.emplace_back(o);
        // Sits between b and c, where an extra wait for it would show up in the times below.
        if (items.size() == 2) control->m_ListObj.emplace_back(nullptr);   // an empty entry is skipped
    }
    // Drops what was logged while the objects were being made, so only the control's own actions
    // are compared.
    log.clear();
    shownAt.clear();
    const float begin = platform::Time::time();
    holder->SetActive(true);
    // All of this happens within the activation, before any frame: everything is hidden in list
    // order, then the first object is shown at once.
    EXPECT_EQ(log, (std::vector<std::string>{"-a", "-b", "-c", "-d", "+a"}));
    StepSeconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"-a", "-b", "-c", "-d", "+a", "+b", "+c", "+d"}));
    ASSERT_EQ(shownAt.size(), 4u);
    EXPECT_FLOAT_EQ(shownAt[0], begin);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.1f, 1.5f * Frame);
    // Three gaps of 0.1 s. If the empty entry took a turn of its own, d would come at 0.4 s,
    // outside the tolerance.
    EXPECT_NEAR(shownAt[3] - shownAt[0], 0.3f, 2.5f * Frame);

    // Switched off midway through a reveal: every object goes, the last shown first.
    holder->SetActive(false);
    holder->SetActive(true);
    // a appears at 0 and b at 0.1 s; c is due at 0.2 s, so exactly two are showing.
    StepSeconds(0.15f);
    log.clear();
    holder->SetActive(false);
    // c and d were never shown in this round, so hiding them logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"-b", "-a"}));
    for (platform::GameObject* o : items) EXPECT_FALSE(o->activeSelf()) << o->name();
    // Long enough for c and d to have come up if the interrupted reveal were still running.
    StepSeconds(0.5f);
    for (platform::GameObject* o : items) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(SmallAnimationsTest, ShakeJittersWithinItsPowerAndEndsExactlyAtRest) {
    platform::GameObject* o = MakeHidden("popup");
    o->transform()->SetLocalPosition({3.25f, -1.5f, 0.5f});
    auto* shake = o->AddComponent<Shake>();
    o->SetActive(true);
    const platform::Vector3 rest{3.25f, -1.5f, 0.5f};
    bool moved = false;
    for (int round = 0; round < 2; ++round) {
        while (shake->IsShaking()) {
            Step();
            const platform::Vector3 off = o->transform()->localPosition() - rest;
            // The step that ends the shake puts the object back at rest, where the minimum offset
            // of 1 no longer holds.
            if (!shake->IsShaking()) break;
            // Each shaking frame is displaced by at least 1 on both axes, so no frame of the shake
            // looks still.
            EXPECT_GE(std::fabs(off.x), 1.f - 1e-4f);
            EXPECT_LE(std::fabs(off.x), Shake::Power + 1e-4f);
            EXPECT_GE(std::fabs(off.y), 1.f - 1e-4f);
            EXPECT_FLOAT_EQ(off.z, 0.f);
            moved = moved || off.x < 0;
        }
        EXPECT_EQ(o->transform()->localPosition(), rest);
        // The clock runs on over both rounds, so the second passes only if switching on again gave
        // a full new shake.
        EXPECT_GT(platform::Time::time(), Shake::ShakeTime * (round + 1) - 1e-3f);
        // Switched off mid-shake and on again: it starts over from rest.
        o->SetActive(false);
        o->SetActive(true);
    }
    EXPECT_TRUE(moved);
    // The loop's last activation began another shake. Three frames in, the object is displaced,
    // and toggling it must bring back the original place, not take the displaced one as rest.
    Step(3);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(o->transform()->localPosition(), rest);
}

TEST_F(SmallAnimationsTest, BackgroundShowsTheFirstSpriteWhateverThePart) {
    auto* parts = MakeObject("map")->AddComponent<StageItemManager>();
    for (int part : {1, 2, 3, 5}) {
        parts->nowPart = part;
        platform::GameObject* o = MakeHidden("bg");
        auto* sprite = o->AddComponent<platform::SpriteRenderer>();
        o->AddComponent<Background>()->m_ListBG = {"Map_BG_1", "Map_BG_2", "Map_BG_3", "Map_BG_4", "Map_BG_5"};
        o->SetActive(true);
        EXPECT_EQ(sprite->sprite(), "Map_BG_1") << "part " << part;
        // Overwritten so that the check after the toggle can pass only if the sprite is set at
        // every activation, not just the first.
        sprite->SetSprite("other");
        o->SetActive(false);
        o->SetActive(true);
        EXPECT_EQ(sprite->sprite(), "Map_BG_1");
        platform::DestroyImmediate(o);
    }
}

TEST_F(SmallAnimationsTest, FollowTracksItsTargetAndKeepsTheLastPlaceWhenItGoes) {
    platform::GameObject* target = MakeObject("target");
    platform::GameObject* parent = MakeObject("parent");
    // With the parent at x = 10, world and local positions differ: standing at world (1, 2, 0)
    // takes a local x of -9. Copying the target's position as a local one would be caught.
    parent->transform()->SetPosition({10, 0, 0});
    platform::GameObject* o = MakeObject("follower", parent->transform());
    o->AddComponent<Follow>()->FollowObj = target;
    target->transform()->SetPosition({1, 2, 0});
    Step();
    EXPECT_EQ(o->transform()->position(), platform::Vector3(1, 2, 0));
    platform::DestroyImmediate(target);
    Step();
    // The target is destroyed while still assigned; the follower must neither use it nor jump back
    // to its parent.
    EXPECT_EQ(o->transform()->position(), platform::Vector3(1, 2, 0));
}

TEST_F(SmallAnimationsTest, ResetterPlaysFromTheStartAndPutsEverythingBackWhenOff) {
    platform::GameObject* o = MakeHidden("button");
    o->transform()->SetLocalPosition({0, -4, 0});
    auto* t = o->AddComponent<platform::TweenPosition>();
    t->from = {0, -4, 0};
    t->to = {0, 0, 0};
    t->duration = 0.5f;
    // Switched off so that the tween moves only once Play is called.
    t->SetEnabled(false);
    auto* resetter = o->AddComponent<UITweenerResetter>();
    o->SetActive(true);

    resetter->Play(false);
    Step(15);
    // 15 frames are 0.25 s, half of the 0.5 s duration.
    EXPECT_NEAR(t->tweenFactor(), 0.5f, 1e-4f);
    resetter->Play(false);   // goes on from where it is
    Step(3);
    // 3 more frames add 0.05 / 0.5 = 0.1 to the factor; a restart would have left it at 0.1.
    EXPECT_NEAR(t->tweenFactor(), 0.6f, 1e-4f);
    resetter->Play(true);    // from the beginning
    // Checked without a step in between: Play(true) rewinds at once, not on the next frame.
    EXPECT_NEAR(t->tweenFactor(), 0.f, 1e-4f);
    Step(6);
    // The tween changes only the position, so turn and scale are altered by hand to give the
    // switch-off something to put back.
    o->transform()->SetLocalEulerZ(30);
    o->transform()->SetLocalScale({2, 2, 2});
    o->SetActive(false);
    EXPECT_NEAR(t->tweenFactor(), 0.f, 1e-4f);
    EXPECT_EQ(o->transform()->localPosition(), platform::Vector3(0, -4, 0));
    EXPECT_EQ(o->transform()->localScale(), platform::Vector3::one());
    EXPECT_FLOAT_EQ(o->transform()->localEulerZ(), 0.f);
}
