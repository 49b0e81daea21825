#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/TwinFixture.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "core/data/Stage.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"

namespace {

// The stage is loaded but not begun, so no turn step runs: each test starts one effect of the auto-play runner
// and watches the cells frame by frame.
class InstantEffects : public TwinFixture {
protected:
    struct Piece {
        int x, y;
        ItemType type;
        ColorType color;
        PanelType layer = PanelType::Default_Full;  // Default_Full: no extra layer
    };
    void Load(const std::vector<Piece>& pieces) {
        Stage stage = StageFromText(GridWith({}));
        for (const Piece& p : pieces) {
            const size_t i = static_cast<size_t>(p.x + MatchDefine::MaxX * p.y);
            stage.items[i] = p.type;
            stage.colors[i] = p.color;
            if (p.layer != PanelType::Default_Full) stage.panels[i].listinfo.push_back(PanelData{p.layer, 1, 0, {}});
        }
        LoadStage(stage);
    }
    AbilityManager& Runner() { return *AbilityManager::Instance(); }
    void Swap(int ax, int ay, int bx, int by) {
        Item::Swap_A = ItemAt(ax, ay);
        Item::Swap_B = ItemAt(bx, by);
    }
    // The special-effect flag right after the start and after each of the next `frames` frames.
    std::vector<bool> FlagTrace(int frames) {
        std::vector<bool> trace{Driver().SpecialEffect};
        for (int i = 0; i < frames; ++i) {
            Step();
            trace.push_back(Driver().SpecialEffect);
        }
        return trace;
    }
    bool Hit(int x, int y) const { return Cell(x, y)->m_ItemBrusting || !Cell(x, y)->m_Item.Get(); }
};

TEST_F(InstantEffects, CombinationsHoldTheSpecialEffectFlagForTheirFrames) {
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::function<void()> start;
        std::vector<bool> trace;
    };
    const ColorType red = ColorType::RED;
    const std::vector<Case> cases = {
        {"bomb with line: cleared the frame after the rays start",
         {{4, 4, ItemType::Bomb, red}, {5, 4, ItemType::Line_X, ColorType::BLUE}},
         [this, red] {
             Swap(4, 4, 5, 4);
             Runner().Ability_BombLine(red, {});
         },
         {true, false, false}},
        {"bomb with cross",
         {{4, 4, ItemType::Bomb, red}, {5, 4, ItemType::Line_C, ColorType::BLUE}},
         [this, red] {
             Swap(4, 4, 5, 4);
             Runner().Ability_BombCross(red, {});
         },
         {true, false, false}},
        {"two rainbows: within the first frame only",
         {{4, 4, ItemType::Rainbow, ColorType::None}, {4, 5, ItemType::Rainbow, ColorType::None}},
         [this, red] {
             Swap(4, 4, 4, 5);
             Runner().Ability_RainbowRainbow(Cell(4, 4), {});
         },
         {false, false}},
        {"ghost: until the next frame",
         {{4, 4, ItemType::Ghost, ColorType::None}},
         [this, red] { Runner().Ability_Ghost(Cell(4, 4), {}, false); },
         {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(true);
        Load(c.pieces);
        ASSERT_FALSE(Driver().SpecialEffect);
        c.start();
        EXPECT_EQ(FlagTrace(static_cast<int>(c.trace.size()) - 1), c.trace);
    }
}

TEST_F(InstantEffects, ARainbowChangeConvertsOnePiecePerFrameAndHoldsTheFlagUntilTheBursts) {
    // A rainbow swapped with a row line: the plain pieces and the lines of both directions in the line's colour
    // become lines, one per frame; all burst in the frame after the last conversion.
    Load({{4, 4, ItemType::Rainbow, ColorType::None},
          {4, 5, ItemType::Line_X, ColorType::BLUE},
          {0, 0, ItemType::Line_Y, ColorType::BLUE},
          {8, 8, ItemType::Line_X, ColorType::BLUE}});
    int qualifying = 0;
    for (const Board* b : Driver().m_ListBoard) {
        const Item* p = b->m_Item.Get();
        if (p && p->m_Color == ColorType::BLUE &&
            (dynamic_cast<const NormalItem*>(p) || p->m_ItemType == ItemType::Line_X || p->m_ItemType == ItemType::Line_Y))
            ++qualifying;
    }
    ASSERT_GT(qualifying, 3);
    std::vector<Board*> targets;
    for (Board* b : Driver().m_ListBoard) {
        const Item* p = b->m_Item.Get();
        if (p && p->m_Color == ColorType::BLUE && b != Cell(4, 5)) targets.push_back(b);
    }
    Swap(4, 4, 4, 5);
    Runner().Ability_RainbowLine(Cell(4, 4));
    // The first piece is converted in the starting frame, into a row or a column line.
    const Item* first = targets.front()->m_Item.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->m_ItemType == ItemType::Line_X || first->m_ItemType == ItemType::Line_Y);
    std::vector<bool> expected(static_cast<size_t>(qualifying), true);
    expected.push_back(false);
    EXPECT_EQ(FlagTrace(qualifying), expected);
    for (const Board* b : targets) EXPECT_TRUE(Hit(b->X, b->Y)) << b->X << "," << b->Y;
}

TEST_F(InstantEffects, ARowLineAtTheLeftEdgeRunsRightInOneFrameUntilASpiralWhichTakesTheHit) {
    Load({{0, 4, ItemType::Line_X, ColorType::RED, PanelType::Jam}, {4, 4, ItemType::Spiral, ColorType::None}});
    ASSERT_TRUE(Cell(0, 4)->m_IsJamBoard);
    ASSERT_NE(ItemAt(4, 4), nullptr);
    ASSERT_EQ(ItemAt(4, 4)->m_ItemType, ItemType::Spiral);
    Runner().Ability_LineX(Cell(0, 4), ColorType::RED);
    EXPECT_FALSE(Hit(0, 4)) << "the piece's own cell is burst by its own burst";
    for (int x = 1; x <= 4; ++x) EXPECT_TRUE(Hit(x, 4)) << "hit in the same frame: " << x;
    for (int x = 1; x <= 3; ++x) EXPECT_TRUE(Cell(x, 4)->m_IsJamBoard) << "the ray carries jam: " << x;
    // Past the spiral (and its own splash on its neighbour) the row is untouched.
    for (int x = 6; x < MatchDefine::MaxX; ++x) {
        EXPECT_FALSE(Hit(x, 4)) << x;
        EXPECT_FALSE(Cell(x, 4)->m_IsJamBoard) << x;
    }
}

TEST_F(InstantEffects, CornerBlastsBurstTheirExistingCells) {
    // A bomb of range 1 in a corner: its three neighbours at once, its own cell not.
    Load({{0, 0, ItemType::Bomb, ColorType::RED}});
    bool completed = false;
    Runner().Ability_Bomb(Cell(0, 0), ItemAt(0, 0), 1, [&] { completed = true; });
    EXPECT_TRUE(completed) << "the completion comes at once";
    EXPECT_TRUE(Hit(1, 0));
    EXPECT_TRUE(Hit(0, 1));
    EXPECT_TRUE(Hit(1, 1));
    EXPECT_FALSE(Hit(0, 0));
    EXPECT_FALSE(Hit(2, 2));

    // A bonus cross in a corner: its own cell at once, the diagonal neighbour 0.03 s later.
    Rebuild(true);
    Load({{8, 8, ItemType::BonusCross, ColorType::None}});
    Item* diagonal = ItemAt(7, 7);
    Item* beyond = ItemAt(6, 6);
    Runner().Ability_BonusCross(Cell(8, 8));
    EXPECT_TRUE(Hit(8, 8));
    EXPECT_FALSE(Hit(7, 7));
    // (A burst cell sends the board back to matching, which refills it: the piece that stood there is gone.)
    StepSeconds(0.05f);
    EXPECT_NE(ItemAt(7, 7), diagonal);
    EXPECT_EQ(ItemAt(6, 6), beyond);
}

TEST_F(InstantEffects, TwoButterfliesReleaseThreeThatHitTheirTargetsInTheStartingFrame) {
    Load({{4, 4, ItemType::Butterfly, ColorType::RED}, {4, 5, ItemType::Butterfly, ColorType::BLUE}});
    Swap(4, 4, 4, 5);
    Runner().Ability_ButterflyButterfly(Cell(4, 5), ColorType::RED);
    int hit = 0;
    for (const Board* b : Driver().m_ListBoard)
        if ((b->X != 4 || (b->Y != 4 && b->Y != 5)) && Hit(b->X, b->Y)) ++hit;
    EXPECT_EQ(hit, 3);
}

}  // namespace
