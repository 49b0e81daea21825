/*
 * Pins down how the object pool lends out copies of named templates and takes them back. The tests
 * drive GetObject and the restore calls on the fixture's pool, then read the public objectPools
 * map and the transform tree to see where a copy ended up. A copy is free while it is inactive,
 * and lending makes a new one when no free copy is left. Giving back has to end routines, delayed
 * calls and tweens, because the same object is lent again later. Step moves time on, sixty frames
 * to the second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PoolFixture.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

using namespace pooltest;
using platform::GameObject;

TEST_F(PoolFixture, TheInstanceIsTheLivePool) {
    EXPECT_EQ(ObjectPool::Instance, pool);
    // The instance has to be cleared when the pool object dies. The fixture's pool and poolObject
    // pointers must not be used after this line.
    platform::DestroyImmediate(poolObject);
    EXPECT_EQ(ObjectPool::Instance, nullptr);
}

TEST_F(PoolFixture, CreatePoolMakesInactiveCopiesUnderThePoolOnce) {
    EXPECT_TRUE(pool->CreatePool("Piece", 3));
    EXPECT_EQ(PoolSize("Piece"), 3);
    EXPECT_EQ(ChildCount(poolObject), 3);
    for (auto& copy : pool->objectPools["Piece"]) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->name(), "Piece");
        EXPECT_EQ(copy->transform()->parent(), poolObject->transform());
    }
    // A second CreatePool for the same name is refused and does not top the pool up: it stays at 3
    // copies, not 5 or 8.
    EXPECT_FALSE(pool->CreatePool("Piece", 5));
    EXPECT_EQ(PoolSize("Piece"), 3);
    EXPECT_FALSE(pool->CreatePool("NoSuchTemplate", 2));
    EXPECT_FALSE(pool->CreatePool("", 2));
    // A refused name must leave no entry behind. PoolSize gives -1 for a missing entry, while an
    // empty pool would give 0.
    EXPECT_EQ(PoolSize("NoSuchTemplate"), -1);
}

TEST_F(PoolFixture, LendingTakesTheFirstInactiveCopyAndGrowsWhenAllAreLent) {
    GameObject* field = MakeObject("Field");
    // The parent stands off the origin so that the position check below can tell world from local
    // placement. A copy keeping a zero local position under this parent would stand at (3, 4, 0).
    field->transform()->SetPosition({3, 4, 0});

    GameObject* first = pool->GetObject("Piece", field->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PoolSize("Piece"), 1);  // an unseen template gets a pool of one copy, and that copy is lent
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), field->transform());

    GameObject* second = pool->GetObject("Piece", field->transform());
    EXPECT_NE(second, first);
    EXPECT_EQ(PoolSize("Piece"), 2);
    EXPECT_EQ(second->name(), "Piece");
    EXPECT_EQ(second->transform()->position(), platform::Vector3{});  // a new copy stands at the origin

    pool->Restore(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), poolObject->transform());
    // The handle is taken while the copy is parked. Lending the same object again makes
    // SameOccupant false, so a holder can tell the new loan from the old one.
    const platform::Ref<GameObject> held(first);
    EXPECT_EQ(pool->GetObject("Piece", field->transform()), first);
    EXPECT_FALSE(held.SameOccupant());
    EXPECT_EQ(PoolSize("Piece"), 2);

    // A copy counts as lent while active, whoever activated it.
    pool->Restore(second);
    // The copy is still under the pool object, where Restore put it, so being parked there is not
    // enough to make it free.
    second->SetActive(true);
    GameObject* third = pool->GetObject("Piece", nullptr);
    EXPECT_NE(third, second);
    EXPECT_EQ(PoolSize("Piece"), 3);

    // All three copies are active by now, so the typed overload has to make a fourth, at index 3.
    // It returns that copy's component instead of the object.
    Probe* probe = pool->GetObject<Probe>("Piece", nullptr);
    ASSERT_EQ(PoolSize("Piece"), 4);
    EXPECT_EQ(probe, pool->objectPools["Piece"][3]->GetComponent<Probe>());
    EXPECT_EQ(pool->GetObject("NoSuchTemplate", nullptr), nullptr);
}

TEST_F(PoolFixture, AForeignObjectIsParkedButNeverLent) {
    GameObject* stranger = MakeObject("Piece");
    // The name matches a template, but the object was not made by the pool. Restore hides and
    // parks it without entering it in the pool, so the next GetObject makes a copy of its own.
    pool->Restore(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform()->parent(), poolObject->transform());
    GameObject* lent = pool->GetObject("Piece", nullptr);
    EXPECT_NE(lent, stranger);
    EXPECT_FALSE(stranger->activeSelf());
}

TEST_F(PoolFixture, GivingBackStopsRoutinesAndDelayedCallsSoALentCopyStartsClean) {
    GameObject* copy = pool->GetObject("Piece", nullptr);
    Probe* probe = copy->GetComponent<Probe>();
    probe->StartWork();
    Step(3);
    EXPECT_EQ(probe->routineTicks, 3);

    pool->Restore(copy);
    // The delayed call is set for 0.5 s, which is 30 frames, and 3 have passed. Forty more would
    // run it if giving back had left it pending.
    Step(40);
    EXPECT_EQ(probe->routineTicks, 3);
    EXPECT_EQ(probe->delayedCalls, 0);

    ASSERT_EQ(pool->GetObject("Piece", nullptr), copy);
    // A second wait after lending again shows that the old work was ended, not merely paused while
    // the copy was hidden.
    Step(40);
    EXPECT_EQ(probe->routineTicks, 3);
    EXPECT_EQ(probe->delayedCalls, 0);
    EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(PoolFixture, GivingBackKillsTheTweensOfTheWholeCopy) {
    GameObject* copy = pool->GetObject("Piece", nullptr);
    platform::Transform* shadow = copy->transform()->GetChild(0);
    platform::TransformTweens::LocalMoveX(copy->transform(), 10.f, 1.f);
    platform::TransformTweens::LocalMoveY(shadow, 5.f, 1.f);
    // This tween moves no transform and is tied to the Probe component, so giving back must look
    // at the components of a copy as well as its transforms.
    platform::TweenManager::To<float>([] { return 0.f; }, [](float) {}, 1.f, 1.f, copy->GetComponent<Probe>());
    Step(10);
    // Proves that the tween was really moving the copy; otherwise the checks after Restore would
    // pass without testing anything.
    ASSERT_GT(copy->transform()->localPosition().x, 0.f);

    pool->Restore(copy);
    EXPECT_FALSE(platform::TweenManager::IsTweening(copy->transform()));
    EXPECT_FALSE(platform::TweenManager::IsTweening(shadow));
    EXPECT_FALSE(platform::TweenManager::IsTweening(copy->GetComponent<Probe>()));
    ASSERT_EQ(pool->GetObject("Piece", nullptr), copy);
    // Put back to zero so that a surviving tween would show as a move in the next ten frames.
    copy->transform()->SetLocalPosition({});
    Step(10);
    EXPECT_EQ(copy->transform()->localPosition(), platform::Vector3{});
}

TEST_F(PoolFixture, RestoreObjGivesBackEveryCopyOfOneTemplate) {
    GameObject* field = MakeObject("Field");
    GameObject* a = pool->GetObject("Piece", field->transform());
    GameObject* b = pool->GetObject("Piece", field->transform());
    GameObject* cell = pool->GetObject("Cell", field->transform());
    pool->Restore_Obj("Piece");
    // A name without a pool must be harmless.
    pool->Restore_Obj("Unknown");
    for (GameObject* o : {a, b}) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform()->parent(), poolObject->transform());
    }
    EXPECT_TRUE(cell->activeSelf());
}

TEST_F(PoolFixture, RestoreAllDropsDestroyedCopiesAndDeactivatesTheRestButLeavesCells) {
    GameObject* field = MakeObject("Field");
    GameObject* gone = pool->GetObject("Piece", field->transform());
    GameObject* active = pool->GetObject("Piece", field->transform());
    GameObject* cell = pool->GetObject("Cell", field->transform());
    platform::GameObject* deadCell = pool->GetObject("Cell", field->transform());
    GameObject* named = pool->GetObject("Named", field->transform());
    // Destroying lent copies behind the pool's back leaves dead entries in its lists, which
    // Restore_All has to cope with: the pieces go from 2 entries to 1.
    platform::DestroyImmediate(gone);
    platform::DestroyImmediate(deadCell);

    pool->Restore_All();
    EXPECT_EQ(PoolSize("Piece"), 1);
    EXPECT_FALSE(active->activeSelf());
    EXPECT_EQ(active->transform()->parent(), field->transform());  // not re-parented
    // One OnDisable in the copy's whole life: neither its making nor its lending ran the hook, and
    // Restore_All ran it once.
    EXPECT_EQ(active->GetComponent<Probe>()->disables, 1);

    EXPECT_TRUE(cell->activeSelf());
    EXPECT_EQ(PoolSize("Cell"), 2);  // the cells' pool is not even cleaned
    EXPECT_FALSE(named->activeSelf());  // a component's name does not make a cell
}

TEST_F(PoolFixture, ObjectPoolClearForgetsThePoolsAndAdoptsTheField) {
    pool->CreatePool("Piece", 2);
    GameObject* field = MakeObject("Field");
    GameObject* background = MakeObject("Background", field->transform());
    GameObject* board = MakeObject("Board", field->transform());
    GameObject* firstCell = MakeObject("Cell", board->transform());
    GameObject* cellA = MakeObject("Cell", board->transform());
    GameObject* cellB = MakeObject("Cell", board->transform());
    // Hidden before the adoption, to show that inactive objects are adopted too and that their
    // state is left as it is.
    cellB->SetActive(false);
    GameObject* effects = MakeObject("EffectLayer", field->transform());
    pool->_FieldObj = field;
    // The handle outlives the map entry, so the test can still ask about the copy once the pool
    // has forgotten it.
    const platform::Ref<GameObject> pooledCopy(pool->objectPools["Piece"][0].Get());

    pool->ObjectPoolClear();
    // One frame passes before the check, so it does not depend on whether the copies are destroyed
    // at once or at the end of the frame.
    Step();
    EXPECT_FALSE(pooledCopy.Alive());
    EXPECT_EQ(ChildCount(poolObject), 0);

    // The old pool is gone, and neither Background nor Board gets one. Of the three cells under
    // Board the first is not adopted, which leaves cellA at index 0 and cellB at index 1.
    EXPECT_EQ(PoolSize("Piece"), -1);
    EXPECT_EQ(PoolSize("Background"), -1);
    EXPECT_EQ(PoolSize("Board"), -1);
    ASSERT_EQ(PoolSize("EffectLayer"), 1);
    EXPECT_EQ(pool->objectPools["EffectLayer"][0].Get(), effects);
    ASSERT_EQ(PoolSize("Cell"), 2);
    EXPECT_EQ(pool->objectPools["Cell"][0].Get(), cellA);
    EXPECT_EQ(pool->objectPools["Cell"][1].Get(), cellB);
    EXPECT_EQ(cellA->transform()->parent(), board->transform());  // adopted objects stay put
    EXPECT_FALSE(cellB->activeSelf());
    (void)background;
    (void)firstCell;

    // The adopted inactive cell is lent before a new copy is made.
    EXPECT_EQ(pool->GetObject("Cell", nullptr), cellB);
}

TEST_F(PoolFixture, RestoreAllStopsEveryRoutineDelayedCallAndTweenOfTheCopiesItDeactivates) {
    GameObject* field = MakeObject("Field");
    GameObject* copy = pool->GetObject("Piece", field->transform());
    Probe* probe = copy->GetComponent<Probe>();
    platform::Transform* shadow = copy->transform()->GetChild(0);
    probe->StartWork();
    platform::TransformTweens::LocalMoveX(copy->transform(), 10.f, 1.f);
    platform::TransformTweens::LocalMoveY(shadow, 5.f, 1.f);
    Step(3);
    ASSERT_EQ(probe->routineTicks, 3);

    pool->Restore_All();
    EXPECT_FALSE(platform::TweenManager::IsTweening(copy->transform()));
    EXPECT_FALSE(platform::TweenManager::IsTweening(shadow));
    EXPECT_FALSE(probe->IsInvoking());
    // Lent again for the next stage, it carries nothing of the last one.
    ASSERT_EQ(pool->GetObject("Piece", field->transform()), copy);
    copy->transform()->SetLocalPosition({});
    shadow->SetLocalPosition({});
    // Long enough for the 0.5 s call, due 30 frames after StartWork, yet short of the 60 frames of
    // the tweens, so a surviving tween would still be moving its transform.
    Step(40);
    EXPECT_EQ(probe->routineTicks, 3);
    EXPECT_EQ(probe->delayedCalls, 0);
    EXPECT_EQ(copy->transform()->localPosition(), platform::Vector3{});
    EXPECT_EQ(shadow->localPosition(), platform::Vector3{});
}

// A marker lent onto a piece comes back with the piece; a plain child of the piece stays with it.
TEST_F(PoolFixture, GivingBackACopyBringsBackTheCopiesLentUnderIt) {
    GameObject* field = MakeObject("Field");
    GameObject* piece = pool->GetObject("Piece", field->transform());
    // The marker belongs to another pool than the piece it hangs on, so Restore has to find lent
    // copies by walking below the piece.
    GameObject* marker = pool->GetObject("Cell", piece->transform());
    GameObject* own = MakeObject("Own");
    own->transform()->SetParent(piece->transform(), false);
    pool->Restore(piece);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->parent(), poolObject->transform());
    EXPECT_EQ(own->transform()->parent(), piece->transform());
    EXPECT_EQ(pool->GetObject("Cell", field->transform()), marker) << "the marker is free to lend again";
}

// The pool remembers which copies it has lent, so it must still hand out the first free copy in creation order
// when copies are hidden in other ways than by giving them back: directly, by another copy's hook, or after a
// rename; and after the restore of a whole stage.
TEST_F(PoolFixture, LendingTakesTheFirstFreeCopyHoweverCopiesWereHidden) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture; all they need
        // comes in as arguments.
        void (*hide)(ObjectPool& pool, std::vector<GameObject*>& lent);
        std::vector<int> expected;  // the copies lent next, by creation index
    };
    // Four copies, 0 to 3, are lent before each case. Index 4 in a list means that the free copies
    // have run out and a new one is made: with only copy 2 hidden, the next loans are 2 and then
    // 4.
    const Case cases[] = {
        {"given back in turn", [](ObjectPool& p, std::vector<GameObject*>& l) { p.Restore(l[3]); p.Restore(l[1]); },
         {1, 3, 4}},
        {"hidden directly", [](ObjectPool&, std::vector<GameObject*>& l) { l[2]->SetActive(false); }, {2, 4}},
        {"given back, then one before it hidden directly",
         [](ObjectPool& p, std::vector<GameObject*>& l) {
             p.Restore(l[3]);
             l[0]->SetActive(false);
         },
         {0, 3, 4}},
        {"renamed, then given back",
         [](ObjectPool& p, std::vector<GameObject*>& l) {
             // The copy has another name at the moment it is given back, so a pool that looks it
             // up by name alone would miss that it is free.
             l[1]->SetName("Elsewhere");
             p.Restore(l[1]);
             l[1]->SetName("Piece");
         },
         {1, 4}},
        {"all restored at a stage start", [](ObjectPool& p, std::vector<GameObject*>&) { p.Restore_All(); },
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropping the pool makes the creation indices start from 0 again. Copies of the case
        // before are no longer listed and cannot be lent.
        pool->objectPools.erase("Piece");
        std::vector<GameObject*> lent;
        for (int i = 0; i < 4; ++i) lent.push_back(pool->GetObject("Piece", nullptr));
        c.hide(*pool, lent);
        for (int index : c.expected) {
            GameObject* next = pool->GetObject("Piece", nullptr);
            // Checked after the loan, because index 4 exists only once that loan has grown the
            // pool. It also keeps the access below in range.
            ASSERT_LT(static_cast<size_t>(index), pool->objectPools["Piece"].size());
            EXPECT_EQ(next, pool->objectPools["Piece"][static_cast<size_t>(index)].Get()) << "copy " << index;
        }
    }
}
