#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/ChameleonItem.h"
#include "board/items/JellyBearItem.h"
#include "board/items/JellyMon.h"
#include "board/items/TimeBombItem.h"
#include "core/data/MissionInfo.h"
#include "core/data/Stage.h"
#include "core/enums/EnumRegistry.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "support/StageFixture.h"
#include "ui/UI_ThreeMatch.h"

namespace {

MissionInfo Goal(MissionType type, MissionKind kind, int count) {
    MissionInfo m;
    m.type = type;
    m.kind = kind;
    m.count = count;
    return m;
}

class ObstaclePiece : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        LoadStage(GridWith({}));
        std::vector<MissionInfo> goals = {Goal(MissionType::Bear, MissionKind::Bear, 5),
                                          Goal(MissionType::OrderS, MissionKind::TimeBomb, 5)};
        missions->List_MsInfo_PC = goals;
        missions->List_MsInfo_UI = goals;
        Driver().m_CSD->isBearMission = Driver().m_CSD->isOrderSMission = true;
    }
    int Left(MissionType type, MissionKind kind) const { return missions->GetMissionLeftCnt(type, kind); }
    void Idle() {
        Driver().m_MatchState = MatchState::Playing;
        Driver().isCollectionTime = false;
        Driver().SetStep(StepType::Wait);
    }
    // A press and release on the piece of (x, y), no drag.
    void Tap(int x, int y) {
        Item* p = ItemAt(x, y);
        p->OnTouchPress();
        p->OnTouchRelease();
    }
    // Raises the per-move event as an accepted move does.
    static void Move() {
        const auto subscribers = MatchManager::SwitchingApply;
        for (const auto& f : subscribers)
            if (f) f();
    }
};

}  // namespace

// Each kind bursts through its cell, reports its own goal (or none) once and leaves the cell; the live counts
// follow the pieces.
TEST_F(ObstaclePiece, BurstReportsItsGoalAndLeavesTheCell) {
    struct Case {
        ItemType kind;
        int bears, bombs;  // goal counts taken
    };
    const Case cases[] = {{ItemType::JellyBear, 1, 0}, {ItemType::TimeBomb, 0, 1}, {ItemType::Chameleon, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumRegistry::Name(c.kind));
        const int bears = Left(MissionType::Bear, MissionKind::Bear);
        const int bombs = Left(MissionType::OrderS, MissionKind::TimeBomb);
        const int live = JellyBearItem::m_Count + TimeBombItem::m_Count + ChameleonItem::m_Count;
        Board* cell = Cell(4, 4);
        Item* piece = cell->GenItem(c.kind, ColorType::RED, 0, false, false, false);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(JellyBearItem::m_Count + TimeBombItem::m_Count + ChameleonItem::m_Count, live + 1);
        EXPECT_FALSE(piece->CheckCombine(ItemType::Bomb));
        cell->Brust(false, 0, true, false);
        ASSERT_TRUE(StepUntil([&] { return !cell->m_ItemBrusting; }, 120));
        EXPECT_NE(cell->m_Item.Get(), piece);
        EXPECT_EQ(bears - Left(MissionType::Bear, MissionKind::Bear), c.bears);
        EXPECT_EQ(bombs - Left(MissionType::OrderS, MissionKind::TimeBomb), c.bombs);
        EXPECT_EQ(JellyBearItem::m_Count + TimeBombItem::m_Count + ChameleonItem::m_Count, live);
    }
}

TEST_F(ObstaclePiece, BearTurnedIntoAPlainPieceCountsNoBear) {
    Board* cell = Cell(2, 2);
    cell->GenItem(ItemType::JellyBear, ColorType::BLUE, 0, false, false, false);
    cell->GenItem(ItemType::Normal, ColorType::BLUE, 0, false, false, false);
    EXPECT_EQ(Left(MissionType::Bear, MissionKind::Bear), 5);
    EXPECT_EQ(JellyBearItem::m_Count, 0);
}

// The jelly monster is never burst: a burst of its cell leaves it standing and does not hold the cell.
TEST_F(ObstaclePiece, JellyMonsterOutlivesABurstOfItsCell) {
    Board* cell = Cell(4, 4);
    Item* monster = cell->GenItem(ItemType::JellyMon, ColorType::RED, 0, false, false, false);
    cell->Brust(false, 0, true, false);
    Step(3);
    EXPECT_FALSE(cell->m_ItemBrusting);
    EXPECT_EQ(cell->m_Item.Get(), monster);
}

TEST_F(ObstaclePiece, TimeBombCountsDownOncePerMoveAndWarnsFromFive) {
    struct Case {
        int first, val;
        bool copy;
        int shown;      // count after Init
        bool warnedAt;  // warning right after Init
    };
    const Case cases[] = {
        {5, 0, false, 5, true},   // a new bomb starts from the stage's count
        {9, 0, false, 9, false},
        {9, 6, true, 6, false},   // a moved bomb keeps its own
        {9, 3, true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 100 + c.val);
        Driver().m_CSD->TimeBomb_FirstCount = c.first;
        Board* cell = Cell(3, 3);
        auto* bomb = dynamic_cast<TimeBombItem*>(cell->GenItem(ItemType::TimeBomb, ColorType::GREEN, c.val, false, false, c.copy));
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->m_Value, c.shown);
        EXPECT_EQ(bomb->WarningShown(), c.warnedAt);
        Move();
        EXPECT_EQ(bomb->m_TimeBombCnt(), c.shown - 1);
        EXPECT_EQ(bomb->WarningShown(), c.shown - 1 <= TimeBombItem::WarningCount);
    }
}

// Only active bombs count down: a bomb taken from the board leaves the per-move event.
TEST_F(ObstaclePiece, RemovedTimeBombNoLongerCountsDown) {
    Driver().m_CSD->TimeBomb_FirstCount = 8;
    Board* a = Cell(1, 1);
    Board* b = Cell(6, 6);
    auto* first = dynamic_cast<TimeBombItem*>(a->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false));
    auto* second = dynamic_cast<TimeBombItem*>(b->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false));
    a->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);  // the first bomb back to the pool
    EXPECT_FALSE(first->WarningShown());
    const size_t subscribers = MatchManager::SwitchingApply.size();
    Move();
    EXPECT_EQ(second->m_Value, 7);
    // A bomb lent again from the pool starts fresh and is subscribed once.
    auto* again = dynamic_cast<TimeBombItem*>(a->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false));
    EXPECT_EQ(MatchManager::SwitchingApply.size(), subscribers + 1);
    Move();
    EXPECT_EQ(again->m_Value, 7);
    EXPECT_EQ(second->m_Value, 6);
}

// The change frames play forwards in the old colour from `skipframe`, then backwards in the new one; their time
// is what is left of the frames at the set rate.
TEST_F(ObstaclePiece, ChameleonChangeFramesAndTheirTime) {
    Board* cell = Cell(4, 4);
    auto* c = dynamic_cast<ChameleonItem*>(cell->GenItem(ItemType::Chameleon, ColorType::RED, 0, false, false, false));
    ASSERT_NE(c, nullptr);
    c->List_ChangeAnim.assign(6, {});
    c->List_ChangeAnim[0] = {"r0", "r1", "r2", "r3", "r4"};
    c->List_ChangeAnim[3] = {"b0", "b1", "b2", "b3", "b4", "b5"};
    c->SpriteAnim.framerate = -10.f;
    c->Animation_Change(1);
    EXPECT_EQ(c->SpriteAnim.frames[0], "r0");
    EXPECT_GT(c->SpriteAnim.framerate, 0.f);
    EXPECT_EQ(c->SpriteAnim.frameIndex, 1);
    EXPECT_TRUE(c->SpriteAnim.IsPlaying());
    EXPECT_FLOAT_EQ(c->GetAnimTime(1), 0.4f);

    c->SetColor(ColorType::BLUE);
    c->Animation_Change_Reverse(1);
    EXPECT_EQ(c->SpriteAnim.frames[0], "b0");
    EXPECT_LT(c->SpriteAnim.framerate, 0.f);
    EXPECT_EQ(c->SpriteAnim.frameIndex, 4);
    EXPECT_TRUE(StepUntil([&] { return !c->SpriteAnim.IsPlaying(); }, 120));
    EXPECT_EQ(c->SpriteAnim.frameIndex, 0);
}

// The monster turns full only when the eating animation of its eleventh piece has ended.
TEST_F(ObstaclePiece, JellyMonsterTurnsFullAfterItsEleventhEatingEnds) {
    auto* m = dynamic_cast<JellyMon*>(Cell(4, 4)->GenItem(ItemType::JellyMon, ColorType::RED, 0, false, false, false));
    ASSERT_NE(m, nullptr);
    m->List_EatAnim.assign(6, {"e0", "e1", "e2", "e3"});
    auto* touch = platform::GameObject::Create("Touch", m->transform());
    m->TouchEffect = touch;
    touch->SetActive(false);
    for (int i = 0; i < JellyMon::MaxEatCnt - 1; ++i) m->EatCount();
    EXPECT_FALSE(m->m_IsFull());
    m->Animation_Eat();
    m->EatCount();
    EXPECT_TRUE(m->m_IsFull());
    Step();
    EXPECT_FALSE(touch->activeSelf()) << "full look shown before the eating ended";
    EXPECT_TRUE(StepUntil([&] { return touch->activeSelf(); }, 120));
}

// A tap selects a full monster and a second tap (on it or on another full one) clears the selection; a hungry one
// ignores taps. A landing choice on another piece then flies it there: the old cell loses it and an empty
// monster of a new colour stands in the landing cell.
TEST_F(ObstaclePiece, FullJellyMonsterIsSelectedAndLandsOnTheTappedCell) {
    auto* m = dynamic_cast<JellyMon*>(Cell(2, 2)->GenItem(ItemType::JellyMon, ColorType::RED, 0, false, false, false));
    auto* other = dynamic_cast<JellyMon*>(Cell(6, 2)->GenItem(ItemType::JellyMon, ColorType::RED, 0, false, false, false));
    auto* hungry = dynamic_cast<JellyMon*>(Cell(6, 6)->GenItem(ItemType::JellyMon, ColorType::RED, 0, false, false, false));
    m->CopyJellyMon(JellyMon::MaxEatCnt);
    other->CopyJellyMon(JellyMon::MaxEatCnt);
    hungry->CopyJellyMon(JellyMon::MaxEatCnt - 1);
    Idle();
    Driver().SetTouchState(TouchState::Switching);

    Tap(6, 6);
    EXPECT_EQ(JellyMon::m_BurstJellyMon, nullptr);
    Tap(2, 2);
    EXPECT_EQ(JellyMon::m_BurstJellyMon, m);
    EXPECT_EQ(Driver().m_TouchState, TouchState::JellyMonDrop);
    EXPECT_TRUE(screen->JellyMonHintShown);
    Tap(6, 2);  // another full one: deselects without selecting it
    EXPECT_EQ(JellyMon::m_BurstJellyMon, nullptr);
    EXPECT_EQ(Driver().m_TouchState, TouchState::Switching);
    EXPECT_FALSE(screen->JellyMonHintShown);

    Tap(2, 2);
    ASSERT_EQ(JellyMon::m_BurstJellyMon, m);
    Tap(6, 6);  // a monster is no landing cell
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    // A drag in landing mode lands nothing.
    ItemAt(4, 4)->OnTouchPress();
    ItemAt(4, 5)->OnTouchEnter();
    ItemAt(4, 5)->OnTouchRelease();
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(JellyMon::m_BurstJellyMon, m);

    Tap(4, 4);
    EXPECT_TRUE(JellyMon::JellyMon_Fly);
    ASSERT_TRUE(StepUntil([&] { return !JellyMon::JellyMon_Fly; }, 240));
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<JellyMon*>(ItemAt(4, 4)) != nullptr; }, 240));
    auto* landed = dynamic_cast<JellyMon*>(ItemAt(4, 4));
    EXPECT_EQ(landed->m_EatCnt, 0);
    EXPECT_NE(landed->m_Color, ColorType::None);
    EXPECT_EQ(JellyMon::m_BurstJellyMon, nullptr);
    EXPECT_EQ(Driver().m_TouchState, TouchState::Switching);
    // The full monster has left its cell (the pool may lend the same object to the landing cell).
    EXPECT_EQ(dynamic_cast<JellyMon*>(Cell(2, 2)->m_Item.Get()), nullptr);
}

namespace {
// A blast that reports its end only when told, as a blast that takes its time does.
class HeldBlast : public AbilityManager {
public:
    Complete held;
    platform::Routine Co_Ability_JellyMon(Board* /*board*/, int /*range*/, Complete complete) override {
        held = std::move(complete);
        return Idle();
    }
    static platform::Routine Idle() { co_return; }
};
}  // namespace

// The monster can fall out of the cell it took off from while its blast runs; it still leaves the board, so
// exactly one monster stands there once the blast has ended.
TEST_F(ObstaclePiece, MonsterThatFellDuringItsBlastLeavesNoCopy) {
    auto* blast = MakeObject("HeldBlast")->AddComponent<HeldBlast>();
    Step();
    auto* m = dynamic_cast<JellyMon*>(Cell(2, 2)->GenItem(ItemType::JellyMon, ColorType::RED, 0, false, false, false));
    m->CopyJellyMon(JellyMon::MaxEatCnt);
    Idle();
    Driver().SetTouchState(TouchState::Switching);
    Tap(2, 2);
    ASSERT_EQ(JellyMon::m_BurstJellyMon, m);
    Tap(6, 6);
    ASSERT_TRUE(StepUntil([&] { return blast->held != nullptr; }, 120)) << "the monster has landed";
    Cell(2, 3)->Brust(false, 0, false, false);
    ASSERT_TRUE(StepUntil([&] { return Cell(2, 3)->m_Item.Get() == m; }, 60)) << "the monster falls meanwhile";
    blast->held();
    StepSeconds(1.f);
    int monsters = 0;
    for (Board* b : Driver().m_ListBoard)
        if (dynamic_cast<JellyMon*>(b->m_Item.Get())) ++monsters;
    EXPECT_EQ(monsters, 1);
}
