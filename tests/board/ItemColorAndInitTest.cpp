/*
 * Checks single pieces of a loaded board: how a colour is drawn, what Init resets, how a sprite
 * index is checked, which cells count as neighbours and when the drop watchdog ends. Each test
 * gets a fresh stage from the fixture, writes fields on the driver, a piece or a cell, then calls
 * one method and reads the same objects back. Tests that involve routines also step frames,
 * because a running or stopped routine shows only over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/WaitFor.h"
#include "support/StageFixture.h"

namespace {

class PieceBasics : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        LoadStage(GridWith({}));
    }
};

int g_ticks = 0;
// Never ends by itself, so g_ticks stands still only once something outside has stopped the
// routine.
platform::Routine Ticking() {
    while (true) {
        co_await platform::WaitFrame();
        ++g_ticks;
    }
}

}  // namespace

TEST_F(PieceBasics, CrazyColourChanceDecidesWhetherTheLastColourInPlayIsDrawn) {
    const struct {
        int prob;
        bool include;
        // With five colours an even draw gives each 1/5 = 0.2. At prob 4 with include set, the
        // last colour takes part in 4 of 10 draws, so its share is 0.4 * 0.2 = 0.08. Prob 0 gives
        // 0.2 whatever include says.
        double lastShare;  // expected share of the last colour among the draws
    } cases[] = {
        {0, true, 0.2},  {0, false, 0.2},  {4, true, 0.4 * 0.2}, {4, false, 0.0},
        {10, true, 0.2}, {10, false, 0.0}, {12, true, 0.2},
    };
    const std::vector<ColorType> inPlay = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE,
                                           ColorType::ORANGE};
    Driver().m_AppearColor = inPlay;
    const Item* piece = ItemAt(0, 0);
    constexpr int Draws = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "prob " << c.prob << " include " << c.include);
        Driver().m_CrazyColorProb = c.prob;
        std::map<ColorType, int> seen;
        for (int i = 0; i < Draws; ++i) ++seen[piece->GetColorRandom(c.include)];
        for (const auto& [color, n] : seen)
            EXPECT_NE(std::find(inPlay.begin(), inPlay.end(), color), inPlay.end()) << "drawn colour not in play";
        // Indexing the map adds a zero entry for a colour that was not drawn, so a share of 0.0
        // needs no special case.
        const double last = static_cast<double>(seen[ColorType::ORANGE]) / Draws;
        // At a share of 0.2 the standard deviation over 5000 draws is about 0.006, so 0.025 leaves
        // ample room for chance yet still tells 0.08 from both 0 and 0.2.
        EXPECT_NEAR(last, c.lastShare, 0.025);
        for (size_t k = 0; k + 1 < inPlay.size(); ++k) EXPECT_GT(seen[inPlay[k]], 0);
    }
}

TEST_F(PieceBasics, RandomOtherColourNeverRepeatsTheCurrentOne) {
    // With two colours, a draw that could repeat the current one would almost surely do so within
    // 50 rounds.
    Driver().m_AppearColor = {ColorType::RED, ColorType::BLUE};
    Item* piece = ItemAt(2, 2);
    for (int i = 0; i < 50; ++i) {
        const ColorType before = piece->m_Color;
        piece->SetColorRandomOther();
        EXPECT_NE(piece->m_Color, before);
    }
}

TEST_F(PieceBasics, InitResetsAReusedPieceToItsDefaults) {
    Item* piece = ItemAt(3, 3);
    piece->SetColor(ColorType::GREEN);
    const std::string sprite = piece->m_SpriteName;
    ASSERT_EQ(sprite, piece->List_KindSprite[static_cast<size_t>(ColorType::GREEN) - 1]);
    // A piece in the middle of a burst, a warp trip and a combination.
    piece->m_Value = 4;
    piece->m_Conbinetype = ItemType::Bomb;
    piece->m_BrustEffect = piece->m_BrustScore = piece->m_BrustArround = piece->m_BrustSound = false;
    piece->m_WarpPassCount = 3;
    piece->ItemDestoryTime = 0.5f;
    piece->transform()->SetLocalScale({2, 2, 2});
    piece->transform()->SetLocalEulerZ(90);
    piece->m_SpriteRender->transform()->SetLocalPosition({0.3f, 0.2f, 0});
    piece->SetVisible(false);
    piece->StartCoroutine(Ticking());
    ASSERT_FALSE(piece->m_SpriteRender->gameObject()->activeSelf());

    // The cell and the value 7 differ from what the piece held before, so a leftover cannot pass
    // for a fresh write.
    piece->Init(Cell(4, 4), ItemType::Normal, ColorType::None, 7, false);
    EXPECT_EQ(piece->m_Board, Cell(4, 4));
    EXPECT_EQ(piece->m_Value, 7);
    EXPECT_EQ(piece->m_Conbinetype, ItemType::None);
    EXPECT_TRUE(piece->m_BrustEffect && piece->m_BrustScore && piece->m_BrustArround && piece->m_BrustSound);
    EXPECT_EQ(piece->m_WarpPassCount, 0);
    EXPECT_FLOAT_EQ(piece->ItemDestoryTime, 0.25f);
    EXPECT_FLOAT_EQ(piece->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(piece->transform()->localEulerZ(), 0.f);
    EXPECT_FLOAT_EQ(piece->m_SpriteRender->transform()->localPosition().x, 0.f);
    EXPECT_TRUE(piece->m_SpriteRender->gameObject()->activeSelf());
    // Cleared after Init, so only ticks from a routine that survived it would count.
    g_ticks = 0;
    Step(2);
    EXPECT_EQ(g_ticks, 0) << "routines of the piece stop";
    // Colour None is stored and the sprite stays as it was.
    EXPECT_EQ(piece->m_Color, ColorType::None);
    EXPECT_EQ(piece->m_SpriteRender->sprite(), sprite);

    piece->Init(Cell(4, 4), ItemType::Normal, ColorType::Rnd, 0, false);
    EXPECT_NE(piece->m_Color, ColorType::Rnd);
    EXPECT_NE(piece->m_Color, ColorType::None);
    EXPECT_EQ(piece->m_SpriteRender->sprite(), piece->List_KindSprite[static_cast<size_t>(piece->m_Color) - 1]);
}

TEST_F(PieceBasics, ASpriteIndexBeyondTheSpritesIsLoggedAndKeepsTheSprite) {
    Item* piece = ItemAt(1, 1);
    piece->SetColor(ColorType::BLUE);
    platform::LogCapture log;
    // Index 6 lies past the sprites of a Normal piece, so the call must log and leave the blue
    // sprite alone.
    piece->SetSprite(6);
    EXPECT_TRUE(log.Contains("이미지 갯수를 넘어가는 세팅 : Normal"));
    EXPECT_EQ(piece->m_SpriteRender->sprite(), piece->List_KindSprite[static_cast<size_t>(ColorType::BLUE) - 1]);
}

TEST_F(PieceBasics, OnlySideNeighboursAreNeighbours) {
    const Item* centre = ItemAt(4, 4);
    EXPECT_TRUE(centre->CheackNeighbor(ItemAt(4, 3)));
    EXPECT_TRUE(centre->CheackNeighbor(ItemAt(3, 4)));
    EXPECT_TRUE(centre->CheackNeighbor(ItemAt(5, 4)));
    EXPECT_TRUE(centre->CheackNeighbor(ItemAt(4, 5)));
    // The diagonal cell is one step away on both axes, and (4, 6) is two steps away on one;
    // neither shares a side with the centre.
    EXPECT_FALSE(centre->CheackNeighbor(ItemAt(5, 5)));
    EXPECT_FALSE(centre->CheackNeighbor(ItemAt(4, 6)));
    EXPECT_FALSE(centre->CheackNeighbor(centre));
    EXPECT_FALSE(centre->CheackNeighbor(nullptr));
}

TEST_F(PieceBasics, TheDropWatchdogCountsOnlyFramesWithoutADropIntoTheCell) {
    Item* piece = ItemAt(4, 4);
    Board* cell = Cell(4, 4);
    piece->permissibleFrame = 2;
    cell->m_DropAnim = true;
    // The flag is already set before any frame is stepped, so the routine runs up to its first
    // wait inside StartCoroutine.
    piece->StartCoroutine(piece->Co_DropAnimCheck());
    EXPECT_TRUE(piece->IsDropAnimCheck);
    Step(5);
    EXPECT_TRUE(piece->IsDropAnimCheck) << "dropping frames do not count";
    EXPECT_EQ(piece->permissibleFrame, 2);
    cell->m_DropAnim = false;
    Step(2);
    EXPECT_TRUE(piece->IsDropAnimCheck);
    // The count went 2, 1, 0 over the two steps before; this third one takes it to -1, which ends
    // the watch.
    Step();
    EXPECT_FALSE(piece->IsDropAnimCheck) << "ends when the count falls below 0";

    // Stopped by hand, and by the return to the pool.
    piece->permissibleFrame = 2;
    piece->StartCoroutine(piece->Co_DropAnimCheck());
    piece->StopDropAnimCheck();
    EXPECT_FALSE(piece->IsDropAnimCheck);
    // Five frames would use up a count of 2 if the routine were still running.
    Step(5);
    EXPECT_EQ(piece->permissibleFrame, 2) << "its routine is gone";
    piece->StartCoroutine(piece->Co_DropAnimCheck());
    cell->ItemDestroy();
    EXPECT_FALSE(piece->IsDropAnimCheck);
}
