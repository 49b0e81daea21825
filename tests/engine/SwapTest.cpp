#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "engine/MatchManager.h"
#include "engine/steps/BaseStep.h"
#include "engine/MoveStage.h"
#include "platform/object/Transform.h"
#include "support/BurstDoubles.h"

using movestage::MoveStageFixture;

namespace {

// A piece that combines with row lines only.
class TakesRowLines : public ReportingPiece {
public:
    bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Line_X; }
};

class Swaps : public MoveStageFixture {
protected:
    void TearDown() override {
        MatchManager::SwitchingApply.clear();
        MoveStageFixture::TearDown();
    }
    // Requests the swap of the pieces of cells a and b (as a drag does) and steps until it books a move or ends.
    void SwapAndSettle(Board* a, Board* b) {
        Driver().Switching(a->m_Item.Get(), b->m_Item.Get());
        ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::Wait || !Driver().IsSwitchingRun(); }, 120));
    }
    static float Scale(const Item* piece) { return piece->transform()->localScale().x; }
    static platform::Vector3 Pos(const Item* piece) { return piece->transform()->position(); }
};

struct Booked {
    int movesLeft;
    int donutInterval;
    bool itemStep;
};

}  // namespace

TEST_F(Swaps, AMoveThatMakesALineStandsAndIsBookedInOrder) {
    // The red at (4,2) dragged down onto (4,3) lines up with the reds at (4,4) and (4,5).
    Start({{4, 2, "R"}, {4, 4, "R"}, {4, 5, "R"}});
    Board* from = Cell(4, 2);
    Board* to = Cell(4, 3);
    Item* a = from->m_Item.Get();
    Item* b = to->m_Item.Get();
    std::vector<Booked> seen;
    MatchManager::SwitchingApply.push_back([&] {
        seen.push_back({MovesLeft(), ItemManager::Instance->Donut_Interval, BaseStep::isItemStep});
    });

    Driver().Switching(a, b);
    Step();
    EXPECT_GT(Scale(a), 1.4f) << "the dragged piece grows at once";
    EXPECT_LT(Pos(a).z, from->GetBoardPos().z) << "and is drawn in front of the board";
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::Wait; }, 60));

    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
    EXPECT_EQ(from->m_Item.Get(), b);
    EXPECT_EQ(to->m_Item.Get(), a);
    EXPECT_EQ(a->m_Board, to);
    EXPECT_EQ(b->m_Board, from);
    EXPECT_TRUE(from->m_MatchingCheck);
    EXPECT_TRUE(to->m_MatchingCheck);
    EXPECT_EQ(MovesLeft(), 19);
    EXPECT_FLOAT_EQ(Scale(a), 1.f);
    EXPECT_FLOAT_EQ(Pos(a).x, to->GetBoardPos().x);
    EXPECT_FLOAT_EQ(Pos(a).z, to->GetBoardPos().z);
    // The event comes after the move and the intervals are booked, before the stage objects are told to move.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].movesLeft, 19);
    EXPECT_EQ(seen[0].donutInterval, 1);
    EXPECT_FALSE(seen[0].itemStep);
    EXPECT_TRUE(BaseStep::isItemStep);
    EXPECT_EQ(TakeClips(), std::vector<std::string>{"blockchange"});
    EXPECT_EQ(effects->RequestsOf(effects->PF_DefaultEffect).size(), 2u) << "a swap shine at each piece";
}

TEST_F(Swaps, AMoveStandsWhenOnlyTheTargetPieceMakesTheLine) {
    // The yellow at (4,3) dragged up makes nothing at (4,2); the red it trades places with lines up below.
    Start({{4, 2, "R"}, {4, 4, "R"}, {4, 5, "R"}});
    Item* dragged = ItemAt(4, 3);
    Item* target = ItemAt(4, 2);
    ASSERT_NE(dragged->m_Color, ColorType::RED);

    Driver().Switching(dragged, target);
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::Wait; }, 60));
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
    EXPECT_EQ(ItemAt(4, 2), dragged);
    EXPECT_EQ(ItemAt(4, 3), target);
    EXPECT_EQ(target->m_Board, Cell(4, 3));
    EXPECT_EQ(MovesLeft(), 19);
    Step();
    for (int y : {3, 4, 5}) EXPECT_TRUE(Cell(4, y)->m_ItemBrusting) << y;
    EXPECT_FALSE(Cell(4, 2)->m_ItemBrusting);
}

TEST_F(Swaps, AMoveWithoutALineGoesBackAndCostsNothing) {
    Start({});
    Board* from = Cell(0, 0);
    Board* to = Cell(1, 0);
    Item* a = from->m_Item.Get();
    Item* b = to->m_Item.Get();
    int events = 0;
    MatchManager::SwitchingApply.push_back([&] { ++events; });

    Driver().Switching(a, b);
    float farthest = 0;  // how far A got toward B's cell
    while (Driver().IsSwitchingRun()) {
        Step();
        farthest = std::max(farthest, Pos(a).x - from->GetBoardPos().x);
        ASSERT_EQ(Driver().m_StepType, StepType::Wait);
    }
    EXPECT_NEAR(farthest, to->GetBoardPos().x - from->GetBoardPos().x, 1e-4f) << "A reached B's cell before going back";
    EXPECT_EQ(from->m_Item.Get(), a);
    EXPECT_EQ(to->m_Item.Get(), b);
    EXPECT_EQ(a->m_Board, from);
    EXPECT_EQ(b->m_Board, to);
    EXPECT_FLOAT_EQ(Pos(a).x, from->GetBoardPos().x);
    EXPECT_FLOAT_EQ(Pos(b).x, to->GetBoardPos().x);
    EXPECT_FLOAT_EQ(Pos(a).z, from->GetBoardPos().z);
    EXPECT_EQ(MovesLeft(), 20);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_EQ(TakeClips(), (std::vector<std::string>{"blockchange", "popup"}));
}

TEST_F(Swaps, ASwapWithAPieceThatCannotMoveIsRefused) {
    for (const bool lockFirst : {true, false}) {
        SCOPED_TRACE(lockFirst ? "the dragged piece is held" : "the target piece is held");
        Start({{4, 2, "R"}, {4, 4, "R"}, {4, 5, "R"}});
        Item* a = ItemAt(4, 2);
        Item* b = ItemAt(4, 3);
        (lockFirst ? a : b)->Switch = false;
        const platform::Vector3 before = Pos(a);
        Driver().Switching(a, b);
        Step(3);
        EXPECT_FALSE(Driver().IsSwitchingRun());
        EXPECT_EQ(Driver().m_StepType, StepType::Wait);
        EXPECT_EQ(ItemAt(4, 2), a);
        EXPECT_FLOAT_EQ(Pos(a).y, before.y);
        EXPECT_EQ(MovesLeft(), 20);
        EXPECT_TRUE(TakeClips().empty());
        EXPECT_TRUE(effects->RequestsOf(effects->PF_DefaultEffect).empty());
    }
}

TEST_F(Swaps, TwoPiecesThatCombineFireOnTheCellOfTheOneThatAccepts) {
    UseBurstPiece<TakesRowLines>(ItemType::Line_Y);
    UseBurstPiece<ReportingPiece>(ItemType::Line_X);
    struct Case {
        const char* name;
        ItemType dragged, target;
        bool draggedDecides;
    };
    const Case cases[] = {
        {"the dragged piece accepts the other's kind", ItemType::Line_Y, ItemType::Line_X, true},
        {"only the target accepts the dragged piece's kind", ItemType::Line_X, ItemType::Line_Y, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start({});
        Board* from = Cell(3, 3);
        Board* to = Cell(4, 3);
        auto* a = static_cast<ReportingPiece*>(from->GenItem(c.dragged, ColorType::RED, 0, false, false, false));
        auto* b = static_cast<ReportingPiece*>(to->GenItem(c.target, ColorType::BLUE, 0, false, false, false));
        const int combo = Driver().ComboCnt;

        Driver().Switching(a, b);
        Step();
        EXPECT_GT(Scale(a), 1.4f);
        const float depth = c.draggedDecides ? 0.1f : -0.1f;
        EXPECT_NEAR(Pos(b).z, to->GetBoardPos().z + depth, 1e-5f) << "the partner waits behind or in front of A";
        EXPECT_FLOAT_EQ(Pos(b).x, to->GetBoardPos().x) << "only the dragged piece moves";
        ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::Wait; }, 60));

        EXPECT_EQ(Driver().m_StepType, StepType::Matching);
        ReportingPiece* decider = c.draggedDecides ? a : b;
        ReportingPiece* partner = c.draggedDecides ? b : a;
        EXPECT_EQ(decider->m_Conbinetype, partner->m_ItemType);
        EXPECT_EQ(partner->m_Conbinetype, ItemType::None);
        EXPECT_EQ(a->m_Board, from) << "the pieces keep their cells";
        EXPECT_FALSE(a->m_BrustEffect);
        EXPECT_FALSE(a->m_BrustArround);
        EXPECT_EQ(MovesLeft(), 19);
        EXPECT_EQ(Driver().ComboCnt, combo + 1);
        EXPECT_TRUE(BaseStep::isItemStep);
    }
}
