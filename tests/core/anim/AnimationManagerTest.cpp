/*
 * Tests how the manager chooses which decorations loop, plays idle ones near the camera, and hands
 * out shared effects by name. Objects are mostly built switched off, given their settings and then
 * activated, because the manager reads its lists and settings as it comes up. A test that changes
 * them later has to call Init itself. The manager instance and the effect list are reached through
 * the class, so they are shared by the decorations, the effect players and the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/anim/AnimFixture.h"
#include "core/anim/AnimationManager.h"
#include "core/anim/Dounce.h"
#include "core/anim/EffectActpr.h"
#include "core/anim/MyTweenerActor.h"
#include "core/anim/Spring.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/tweeners/TweenScale.h"
#include "ui/GameManager.h"

namespace {
class AnimationManagerTest : public AnimFixture {
protected:
    void TearDown() override {
        // The effect list and the templates are static and would outlive the test, so a later test
        // could find an effect of this one by name.
        AnimationManager::EffectActors.clear();
        platform::Templates::Clear();
        AnimFixture::TearDown();
    }
    // A manager that comes up with the given settings (its Init runs as it comes up).
    AnimationManager* Manager(std::vector<WorldObjectAnimation*> objs, int loopPercent, bool randomLoop = true,
                              std::vector<MyTweenerActor*> effects = {}) {
        platform::GameObject* o = MakeHidden("animations");
        auto* m = o->AddComponent<AnimationManager>();
        for (WorldObjectAnimation* a : objs) m->AnimationObjs.emplace_back(a);
        for (MyTweenerActor* e : effects) m->EarlyEffectActors.emplace_back(e);
        m->LoopPercent = loopPercent;
        m->RandomLoop = randomLoop;
        // Everything set above has to be in place here, since activation runs Init.
        o->SetActive(true);
        return m;
    }
    // A world camera at height y.
    void WorldCameraAt(float y) {
        platform::GameObject* o = MakeObject("game");
        auto* gm = o->AddComponent<GameManager>();
        platform::GameObject* cam = MakeObject("worldcam");
        cam->transform()->SetPosition({0, y, 0});
        // The camera is reached through GameManager, so both objects are needed before the ambient
        // loop can measure a distance.
        gm->WorldCamera = cam->AddComponent<platform::Camera>();
    }
    // A shared effect: a tweener group with a picture below it.
    MyTweenerActor* Effect(const std::string& name) {
        platform::GameObject* o = MakeHidden(name);
        BuildEffect(*o);
        o->SetActive(true);
        return o->GetComponent<MyTweenerActor>();
    }
    // Builds the live shared actor as well as the registered template, so a copy made by name has
    // the same content as the actor it stands in for.
    static void BuildEffect(platform::GameObject& o) {
        platform::GameObject* spark = platform::GameObject::Create("spark", o.transform());
        spark->AddComponent<platform::SpriteRenderer>()->SetSprite("glow");
        auto* t = spark->AddComponent<platform::TweenScale>();
        t->style = platform::UITweener::Style::PingPong;
        t->duration = 0.5f;
        // Effect() calls this while the object is still off, so the actor is already marked as
        // shared when it comes up.
        o.AddComponent<MyTweenerActor>()->IsPublicObj = true;
    }
};

template <class T>
T* Decoration(platform::GameObject* o) {
    return o->AddComponent<T>();
}
}  // namespace

TEST_F(AnimationManagerTest, LoopChoiceFollowsTheDrawAndLoopsOneAnimationPerObject) {
    // Every draw is below 9: every directed decoration loops.
    std::vector<WorldObjectAnimation*> singles;
    // The objects stay switched off, so IsLoop shows only what Init decided and no animation runs.
    for (int i = 0; i < 6; ++i) singles.push_back(Decoration<Spring>(MakeHidden("s" + std::to_string(i))));
    Manager(singles, 9);
    for (WorldObjectAnimation* a : singles) EXPECT_TRUE(a->IsLoop);

    // Draws never reach below 0: nothing loops; without RandomLoop nothing is drawn at all.
    std::vector<WorldObjectAnimation*> none;
    for (int i = 0; i < 6; ++i) none.push_back(Decoration<Spring>(MakeHidden("n" + std::to_string(i))));
    AnimationManager::Instance->AnimationObjs.clear();
    for (WorldObjectAnimation* a : none) AnimationManager::Instance->AnimationObjs.emplace_back(a);
    AnimationManager::Instance->LoopPercent = 0;
    // The manager is already up and will not run Init again by itself; this call makes it read the
    // replaced list and the new percentage.
    AnimationManager::Instance->Init();
    for (WorldObjectAnimation* a : none) EXPECT_FALSE(a->IsLoop);

    // One in nine: about 20 of 180 (a fixed seed; far from 0 and from 180 whatever the seed).
    std::vector<WorldObjectAnimation*> some;
    for (int i = 0; i < 180; ++i) some.push_back(Decoration<Spring>(MakeHidden("m" + std::to_string(i))));
    AnimationManager::Instance->AnimationObjs.clear();
    for (WorldObjectAnimation* a : some) AnimationManager::Instance->AnimationObjs.emplace_back(a);
    AnimationManager::Instance->LoopPercent = 1;
    AnimationManager::Instance->Init();
    int looping = 0;
    for (WorldObjectAnimation* a : some) looping += a->IsLoop;
    // The expected count is 180 / 9 = 20 with a standard deviation of about 4.2, so 8 and 35 each
    // leave more than two and a half deviations of room.
    EXPECT_GE(looping, 8);
    EXPECT_LE(looping, 35);
}

TEST_F(AnimationManagerTest, OfTwoAnimationsOnAnObjectExactlyOneLoopsForGood) {
    std::vector<WorldObjectAnimation*> entries;
    std::vector<std::pair<Dounce*, Spring*>> pairs;
    int dounces = 0;
    for (int i = 0; i < 12; ++i) {
        platform::GameObject* o = MakeHidden("pair" + std::to_string(i));
        pairs.emplace_back(Decoration<Dounce>(o), Decoration<Spring>(o));
        // Only the Dounce is handed to the manager. The Spring must be found through the object
        // they share, or the checks on it below would fail.
        entries.push_back(pairs.back().first);
    }
    // One more object whose Dounce may never loop: its Spring is the one.
    platform::GameObject* fixed = MakeHidden("fixed");
    Dounce* cant = Decoration<Dounce>(fixed);
    // Set before the manager comes up, so the choice between the two has only one possible
    // outcome.
    cant->IsCantLoop = true;
    Spring* other = Decoration<Spring>(fixed);
    entries.push_back(cant);
    Manager(entries, 9);

    for (auto [d, s] : pairs) {
        EXPECT_NE(d->IsLoop, s->IsLoop);
        EXPECT_NE(d->IsCantLoop, s->IsCantLoop);
        // The animation that lost the choice carries the mark, and the one that loops does not.
        EXPECT_EQ(d->IsCantLoop, s->IsLoop);
        dounces += d->IsLoop;
        // The cast gives both branches one type; Dounce* and Spring* have no common type of their
        // own.
        WorldObjectAnimation* left = d->IsLoop ? static_cast<WorldObjectAnimation*>(s) : d;
        left->SetLoop(true);   // marked for good
        // IsCantLoop outranks a later SetLoop(true), so the object cannot end up with two loops.
        EXPECT_FALSE(left->IsLoop);
    }
    // Both kinds must win at least once in the 12 pairs. With an even draw, one kind taking all of
    // them has a chance of 2 in 4096.
    EXPECT_GT(dounces, 0);
    EXPECT_LT(dounces, 12);
    EXPECT_TRUE(other->IsLoop);
    EXPECT_FALSE(cant->IsLoop);
}

TEST_F(AnimationManagerTest, TheAmbientLoopPlaysOnlyIdleDecorationsNearTheCamera) {
    WorldCameraAt(10.f);
    auto at = [&](const std::string& name, float y) {
        platform::GameObject* o = MakeObject(name);
        o->transform()->SetPosition({0, y, 0});
        return Decoration<Spring>(o);
    };
    // The camera is at 10, so this one is 1.2 away and plays, while 11.3 (1.3 away) and 8.6 (1.4
    // away) must not. The limit therefore lies between 1.2 and 1.3.
    Spring* near = at("near", 11.2f);
    Spring* farAbove = at("far", 11.3f);
    Spring* farBelow = at("below", 8.6f);
    Spring* looping = at("looping", 10.f);
    // At the camera's own height, so only its loop rules it out. If it were a candidate it could
    // take picks from the near one, and the count at the end would fall short.
    looping->IsLoop = true;
    MyTweenerActor* shared = Effect("Shared");
    // Also within range; it is left out for being a shared effect, not for its distance.
    shared->transform()->SetPosition({0, 10, 0});
    platform::GameObject* gone = MakeObject("gone");
    Spring* goneSpring = Decoration<Spring>(gone);

    AnimationManager* m = Manager({goneSpring, farAbove, near, looping, shared, farBelow}, 0, false);
    // Destroyed after the manager has taken its list, so the loop has to cope with an entry whose
    // object is gone.
    platform::DestroyImmediate(gone);
    Step();
    m->OnPlay();
    int nearPlays = 0;
    for (int i = 0; i < 600; ++i) {
        const bool was = near->IsPlay();
        Step();
        // Counts changes from idle to playing, so a play that lasts many frames counts once.
        nearPlays += !was && near->IsPlay();
        ASSERT_FALSE(farAbove->IsPlay());
        ASSERT_FALSE(farBelow->IsPlay());
        ASSERT_FALSE(shared->IsPlay());
    }
    // The only candidate, played at every pick (its cycle of 0.4 s ends before the next pick, 0.5 s later).
    EXPECT_GE(nearPlays, 19);
    // 600 frames of 1/60 s make 10 s, which holds 20 picks at 0.5 s; the lower bound lets one fall
    // outside the window.
    EXPECT_LE(nearPlays, 20);
}

TEST_F(AnimationManagerTest, WithoutACandidateOrACameraTheLoopPlaysNothing) {
    platform::GameObject* o = MakeObject("far");
    o->transform()->SetPosition({0, 5, 0});
    Spring* far = Decoration<Spring>(o);
    AnimationManager* m = Manager({far}, 0, false);
    m->OnPlay();
    StepSeconds(2.f);
    EXPECT_FALSE(far->IsPlay());   // no world camera yet
    // OnPlay is not called again, so the second wait still depends on the call made without a
    // camera. The object is 5 away from this camera, far out of range.
    WorldCameraAt(0.f);
    StepSeconds(2.f);
    EXPECT_FALSE(far->IsPlay());
}

TEST_F(AnimationManagerTest, SharedEffectsAreBorrowedOrCopiedByName) {
    // Registered under the same name as the shared actor: the template serves those that need a
    // copy, the actor those that borrow.
    platform::Templates::Register("Sparkle", [](platform::GameObject& root) { BuildEffect(root); });
    MyTweenerActor* shared = Effect("Sparkle");
    AnimationManager* m = Manager({}, 0, false, {shared});
    EXPECT_EQ(AnimationManager::Instance, m);
    EXPECT_EQ(AnimationManager::FindEffectActor("Sparkle"), shared);
    EXPECT_EQ(AnimationManager::FindEffectActor("Missing"), nullptr);
    // A second manager neither takes over nor registers.
    platform::GameObject* second = MakeHidden("second");
    second->AddComponent<AnimationManager>();
    second->SetActive(true);
    // Instance keeps pointing to the first manager, so lookups by name go on using the effects
    // registered there.
    EXPECT_EQ(AnimationManager::Instance, m);

    // A one-off bounce borrows the shared actor and plays it under itself at the up move.
    platform::GameObject* flower = MakeObject("flower");
    Dounce* bounce = Decoration<Dounce>(flower);
    bounce->EffectName = "Sparkle";
    bounce->EffectSize = 2.f;
    // A looping one gets its own copy.
    platform::GameObject* tree = MakeHidden("tree");
    Dounce* looping = Decoration<Dounce>(tree);
    looping->EffectName = "Sparkle";
    // Has to be set before the object is activated, since a looping bounce holds on to its effect
    // and so must not take the shared one.
    looping->IsLoop = true;
    tree->SetActive(true);
    Step();
    bounce->Actor();
    EXPECT_TRUE(StepUntil([&] { return shared->IsPlay(); }, 200));
    EXPECT_NEAR(platform::Time::time(), 2.1f, 0.07f);
    // Borrowing moves the one shared actor below the borrower, so it can be in only one place at a
    // time.
    EXPECT_EQ(shared->transform()->parent(), flower->transform());
    EXPECT_FLOAT_EQ(shared->transform()->localScale().x, 2.f);
    EXPECT_NEAR(shared->RepeatTime, 1.1f, 1e-4f);
    // The tweener was built with 0.5 s; after being borrowed it runs for 1.1 s, the same as
    // RepeatTime.
    EXPECT_NEAR(shared->GetComponentInChildren<platform::TweenScale>()->duration, 1.1f, 1e-4f);
    // The copy is the only child, which makes GetChild(0) below certain to be the effect.
    ASSERT_EQ(tree->transform()->childCount(), 1);
    platform::GameObject* copy = tree->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copy->name(), "Sparkle");
    EXPECT_NE(copy->GetComponent<MyTweenerActor>(), shared);
    MyTweenerActor* own = copy->GetComponent<MyTweenerActor>();
    // Nobody calls Actor on the tree: a looping bounce starts its effect by itself.
    EXPECT_TRUE(StepUntil([&] { return own->IsPlay(); }, 5));

    // An effect player places the actor at its pivot; an unknown name plays nothing.
    StepUntil([&] { return !shared->IsPlay(); }, 200);
    platform::GameObject* pivot = MakeObject("pivot");
    platform::GameObject* player = MakeObject("player");
    auto* ep = player->AddComponent<EffectActpr>();
    ep->EffectName = "Sparkle";
    ep->Pivot = pivot;
    auto* unknown = MakeObject("unknown")->AddComponent<EffectActpr>();
    unknown->EffectName = "Nothing";
    Step();
    ep->Actor();
    unknown->Actor();
    EXPECT_TRUE(ep->IsPlay());
    EXPECT_FALSE(unknown->IsPlay());
    // The actor has moved from the flower to the pivot, not to the player object that asked for
    // it.
    EXPECT_EQ(shared->transform()->parent(), pivot->transform());
}
