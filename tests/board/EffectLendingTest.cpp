/*
 * Checks that effects borrowed from the object pool are handed out, placed and given back
 * correctly. The tests run on a loaded stage and judge lending by counting the active copies in a
 * template's pool list before, during and after an effect. One table-driven test puts the effect
 * operations through the same cycle; the others look at placement, a flash that loses its piece,
 * the motion of a line burst and the switch that controls request recording. Time passes only when
 * a test steps frames, so a copy can come back only during those steps or within the call itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/effects/LightningEffect.h"
#include "board/effects/LineEffect.h"
#include "board/effects/ParticleManager.h"
#include "board/effects/SignEffect.h"
#include "board/items/Item.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "support/StageFixture.h"

namespace {

class EffectLending : public StageFixture {
protected:
    // The stage is loaded before the manager is fetched. A failed assertion here also keeps the
    // test body from running, so the tests use fx without checking it again.
    void SetUp() override {
        StageFixture::SetUp();
        LoadStage(GridWith({}));
        fx = EffectManager::Instance;
        ASSERT_NE(fx, nullptr);
    }

    // Copies of the template currently lent out.
    static int Lent(const std::string& name) {
        // A template that was never lent may have no list yet and counts as 0. Using find instead
        // of the index operator keeps this query from adding an empty list to the pool.
        const auto it = ObjectPool::Instance->objectPools.find(name);
        if (it == ObjectPool::Instance->objectPools.end()) return 0;
        // Being active is what marks a copy as lent: a returned copy stays in the list but is
        // switched off, and null references are skipped.
        int lent = 0;
        for (const auto& ref : it->second)
            if (const platform::GameObject* o = ref.Get(); o && o->activeSelf()) ++lent;
        return lent;
    }

    platform::Vector3 At() const { return Cell(4, 4)->GetBoardPos(); }
    EffectManager* fx = nullptr;
};

// One operation: the templates it lends from and how a caller plays what it hands over.
struct Operation {
    const char* name;
    // Each name listed here is expected to go up by exactly one copy when play runs, so an
    // operation that uses two templates must list both.
    std::vector<std::string> templates;
    // Gets the manager, a world position and a cell; the cell serves effects that attach to a
    // transform, a sprite or a neighbour instead of a point.
    std::function<void(EffectManager&, platform::Vector3, Board*)> play;
};

}  // namespace

// Every operation lends one copy of each of its templates, under the game field, and gets each back exactly once
// (the lent count drops back to where it was and stays there).
TEST_F(EffectLending, EveryOperationLendsOnceAndGetsItsCopyBack) {
    using V = platform::Vector3;
    // Most operations start their effect themselves and need only the call. Those whose name
    // begins with Get, and RainBombEffect, hand over an object that the entry must start or return
    // itself, or its copy would stay out and fail the wait below.
    const std::vector<Operation> ops = {
        {"SwitchEffect", {"PF_DefaultEffect"}, [](EffectManager& f, V p, Board*) { f.SwitchEffect(p); }},
        {"BrustEffect", {"PF_DefaultEffect"}, [](EffectManager& f, V p, Board*) { f.BrustEffect(p, ColorType::RED); }},
        {"BrustEffet_NotPiece", {"PF_DefaultEffect"},
         [](EffectManager& f, V p, Board*) { f.BrustEffet_NotPiece(p, ColorType::BLUE); }},
        {"Collection", {"PF_NormalEffect"}, [](EffectManager& f, V p, Board*) { f.BrustEffect_CollectionEffect(p); }},
        {"BombEffect", {"PF_BombEffect"}, [](EffectManager& f, V p, Board*) { f.BombEffect(p, ColorType::GREEN); }},
        {"BombBigEffect", {"PF_BombBigEffect"}, [](EffectManager& f, V p, Board*) { f.BombBigEffect(p); }},
        {"SpiralEffect", {"PF_SpiralEffect"}, [](EffectManager& f, V p, Board*) { f.SpiralEffect(p); }},
        {"DonutEffect", {"PF_DonutEffect"}, [](EffectManager& f, V p, Board*) { f.DonutEffect(p); }},
        {"TimeBombEffect", {"PF_TimeBombEffect", "PF_TimeBombEffect2"},
         [](EffectManager& f, V p, Board*) { f.TimeBombEffect(p, ColorType::ORANGE); }},
        {"CashItemEffect", {"PF_CashItemEffect"}, [](EffectManager& f, V p, Board*) { f.CashItemEffect(p); }},
        {"SmokeEffect", {"PF_SmokeEffect"}, [](EffectManager& f, V p, Board*) { f.SmokeEffect(p); }},
        {"RainbowX2Effect", {"PF_RainBowX2Effect"}, [](EffectManager& f, V p, Board*) { f.RainbowX2Effect(p); }},
        {"ChameleonEffect", {"PF_ChameleonEffect"}, [](EffectManager& f, V p, Board*) { f.ChameleonEffect(p); }},
        {"WaferEffect", {"PF_WaferEffect"}, [](EffectManager& f, V p, Board*) { f.WaferEffect(p, 2); }},
        {"CrackerEffect", {"PF_CrackerEffect"}, [](EffectManager& f, V p, Board*) { f.CrackerEffect(p, 5); }},
        {"CakeEffect", {"PF_CakeEffect"}, [](EffectManager& f, V p, Board*) { f.CakeEffect(p, 1); }},
        {"BottleEffect3", {"PF_BottleEffect3"}, [](EffectManager& f, V p, Board*) { f.BottleEffect3(p, 0); }},
        {"BottleShine", {"PF_BottleShine"}, [](EffectManager& f, V p, Board*) { f.BottleShine(p, ColorType::RED); }},
        {"JewelTreeEffect", {"PF_JewelTreeEffect"}, [](EffectManager& f, V p, Board*) { f.JewelTreeEffect(p); }},
        {"ItemChangeEffect", {"PF_ItemChangeEffect"}, [](EffectManager& f, V p, Board*) { f.ItemChangeEffect(p); }},
        {"BigBrustEffect", {"PF_BigBrustEffect"}, [](EffectManager& f, V p, Board*) { f.BigBrustEffect(p); }},
        {"BlockEffect", {"PF_BlockEffect"}, [](EffectManager& f, V p, Board*) { f.BlockEffect(p); }},
        {"ButterflyEffect", {"PF_ButterflyEffect"},
         [](EffectManager& f, V, Board* b) { f.ButterflyEffect(b->transform(), ColorType::YELLOW); }},
        {"SignEffect", {"PF_SignEffect"},
         [](EffectManager& f, V, Board* b) { f.SignEffect(b->m_Item.Get()->m_SpriteRender, 0.6f, 0.5f); }},
        {"RainBombEffect", {"PF_RainbowBombEffect"},
         [](EffectManager& f, V p, Board*) {
             // The copy comes back unplaced and not yet playing, so the caller sets its position
             // and then starts the play that also returns it.
             platform::GameObject* spark = f.RainBombEffect();
             spark->transform()->SetPosition(p);
             spark->GetComponent<ParticleManager>()->playAndRestore(true);
         }},
        {"GetLightningEffect", {"PF_LightningEffect"},
         [](EffectManager& f, V, Board* b) {
             // The bolt is given two end objects, here the cell and its left neighbour, which
             // exists because the cell used is (4, 4).
             f.GetLightningEffect()->SetInfo(b->gameObject(), b->Left()->gameObject(), 0.72f, 1.f, 0.5f);
         }},
        {"GetLightningEffect2", {"PF_LightningEffect2"},
         [](EffectManager& f, V p, Board*) {
             // These sparks loop, so they need an explicit stop before they can go back.
             ParticleManager* sparks = f.GetLightningEffect2();
             sparks->Play_Loop_Start(p, -0.1f);
             sparks->Play_Loop_Stop(0.5f);
         }},
        {"GetRainbowEffect", {"PF_RainbowEffect"},
         [](EffectManager& f, V p, Board*) { ObjectPool::Instance->Restore(f.GetRainbowEffect(p)); }},
        {"GetLineEffect", {"PF_LineEffect"},
         [](EffectManager& f, V p, Board*) { f.GetLineEffect()->LineXEffect(p, ColorType::PURPLE); }},
    };
    for (const Operation& op : ops) {
        SCOPED_TRACE(op.name);
        // Counts are compared with this starting point rather than with zero, since several
        // operations share PF_DefaultEffect and a stage may have copies out already.
        std::vector<int> before;
        for (const std::string& t : op.templates) before.push_back(Lent(t));
        op.play(*fx, At(), Cell(4, 4));
        for (size_t i = 0; i < op.templates.size(); ++i) {
            // The PF_RainbowEffect entry restores its copy inside its own play function, so by now
            // the count is back at its start; for the others it must be one higher.
            const int expected = before[i] + (op.templates[i] == "PF_RainbowEffect" ? 0 : 1);
            EXPECT_EQ(Lent(op.templates[i]), expected) << op.templates[i] << " lent on the call";
        }
        // Stays true once any polled frame shows fewer copies out than at the start, so a brief
        // dip isn't lost when the count recovers later.
        bool belowBefore = false;
        const bool back = StepUntil([&] {
            bool all = true;
            for (size_t i = 0; i < op.templates.size(); ++i) {
                // All templates must be back in the same frame for the wait to end; with two
                // templates, one returning early isn't enough.
                const int lent = Lent(op.templates[i]);
                belowBefore = belowBefore || lent < before[i];
                all = all && lent == before[i];
            }
            return all;
        }, 360);
        EXPECT_TRUE(back) << "the copy is still out after 6 s";
        // Half a second more at 60 frames per second, to see that the counts hold after the return
        // and nothing is lent or restored late.
        Step(30);
        for (size_t i = 0; i < op.templates.size(); ++i) EXPECT_EQ(Lent(op.templates[i]), before[i]);
        EXPECT_FALSE(belowBefore) << "a copy went back twice";
    }
}

// Lent copies stand under the game field, placed in front of their position.
TEST_F(EffectLending, ParticleEffectsPlayUnderTheFieldInFrontOfTheirPosition) {
    fx->SpiralEffect(At());
    const auto& copies = ObjectPool::Instance->objectPools.at("PF_SpiralEffect");
    // Must stop the test on failure, because front() on an empty list would be undefined.
    ASSERT_EQ(copies.size(), 1u);
    platform::GameObject* copy = copies.front().Get();
    EXPECT_EQ(copy->transform()->parent(), Driver().GameField->transform());
    const platform::Vector3 at = copy->transform()->position();
    EXPECT_FLOAT_EQ(at.x, At().x);
    EXPECT_FLOAT_EQ(at.y, At().y);
    // A smaller z is nearer the viewer, so the offset is subtracted; x and y stay exactly on the
    // cell.
    EXPECT_FLOAT_EQ(at.z, At().z - EffectManager::TowardViewer);
}

// A flash whose piece is switched off before its time still goes back to the pool.
TEST_F(EffectLending, AFlashCutShortWithItsPieceGoesBackToThePool) {
    Item* piece = ItemAt(4, 4);
    fx->SignEffect(piece->m_SpriteRender, 0.7f, 5.f);
    ASSERT_EQ(Lent("PF_SignEffect"), 1);
    // Lets the flash run for a few frames first, so that the piece is switched off in the middle
    // of it and not before it began.
    Step(10);
    piece->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(Lent("PF_SignEffect"), 0);
    // The copy must also be detached from the piece. Were it still a child, it would stay hidden
    // under a switched-off parent and move along with that piece when lent again.
    EXPECT_NE(ObjectPool::Instance->objectPools.at("PF_SignEffect").front()->transform()->parent(),
              piece->transform());
}

// A line burst's shot heads fly out along its row with the ray: each cell the ray bursts has the head on its side
// within a cell of it.
TEST_F(EffectLending, ALineBurstsShotHeadsMoveWithItsRay) {
    Board* centre = Cell(4, 4);
    centre->GenItem(ItemType::Line_X, ColorType::RED, 0, false, false, false);
    // Starts the burst of the line piece just placed; the ray then reaches the other cells during
    // the frames stepped below.
    centre->Brust(false, 0, false, false);
    LineEffect* line = nullptr;
    for (const auto& ref : ObjectPool::Instance->objectPools["PF_LineEffect"])
        if (ref.Get() && ref->activeSelf()) line = ref->GetComponent<LineEffect>();
    ASSERT_NE(line, nullptr) << "the burst plays a line effect";
    platform::Transform* left = line->LineShot[0]->transform();
    platform::Transform* right = line->LineShot[1]->transform();
    const float rowY = centre->GetBoardPos().y;
    // One flag per column, so that each cell is compared once, in the first frame its burst is
    // seen, while the head is still near. Later the head has flown on and the distance would no
    // longer mean anything.
    std::vector<bool> seen(9, false);
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        EXPECT_NEAR(left->position().y, rowY, 1e-4f);
        EXPECT_NEAR(right->position().y, rowY, 1e-4f);
        for (int x = 0; x < 9; ++x) {
            Board* cell = Cell(x, 4);
            // Column 4 is skipped because the burst starts there and neither head travels to it.
            if (x == 4 || seen[static_cast<size_t>(x)] || !cell->m_ItemBrusting) continue;
            seen[static_cast<size_t>(x)] = true;
            // Columns 0 to 3 are measured against the left head and 5 to 8 against the right, with
            // one cell pitch of 0.72 as tolerance.
            const float head = (x < 4 ? left : right)->position().x;
            EXPECT_NEAR(head, cell->GetBoardPos().x, 0.72f) << "cell " << x << " bursts away from its head";
        }
    }
    // Nine columns less the centre. Without this count the distance check could pass simply
    // because no cell ever burst.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 8) << "the ray burst the whole row";
}

// The game keeps no record of the effects it asked for (a long auto-play batch would grow with every one); only
// a test's recorder turns the record on. The effects are lent all the same.
TEST_F(EffectLending, WithoutARecorderNoRequestIsKept) {
    // Switches recording off for this test only. The destructor turns it on again however the test
    // ends, so later tests find the record working.
    struct RecorderOff {
        RecorderOff() { EffectManager::KeepRequests = false; }
        ~RecorderOff() { EffectManager::KeepRequests = true; }
    } off;
    // Drops whatever was recorded before the switch, so that anything found at the end must come
    // from the calls below.
    fx->Requests.clear();
    const int before = Lent("PF_DefaultEffect");
    for (int i = 0; i < 50; ++i) fx->BrustEffect(At(), ColorType::RED);
    fx->BombEffect(At(), ColorType::BLUE);
    EXPECT_TRUE(fx->Requests.empty());
    // An empty record alone would also fit effects that never ran, so the lent count has to rise
    // too.
    EXPECT_GT(Lent("PF_DefaultEffect"), before);
}
