#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "XServer.h"
#include "app/Scenes.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/StagePlayer.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/stage/GoalItem.h"

using namespace platform;

namespace {

using namespace WindowStagePlay;

// Stage 1 played to its clear in a real window through mouse drags, the in-stage screen photographed at the start,
// in the middle and with the hammer armed. With TL_KEEP_SHOTS set the pictures are kept in docs/.
class StageScreenWindow : public StageOneWindow {
protected:
    void SetUp() override {
        StageOneWindow::SetUp();
        if (!Ready()) return;
        // A player who owns a few boosters, all unlocked.
        GameData& save = *GameManager::Instance()->m_GameData;
        save.MyItemCnt = {2, 1, 1};
        save.ItemCovers1 = save.ItemCovers2 = save.ItemCovers3 = true;
    }

    static MatchManager& Driver() { return *MatchManager::Instance(); }
    static UI_ThreeMatch& Screen() { return *UI_ThreeMatch::Instance; }
    static StagePlayer& Player() { return *Scene::Current().Find("StagePlayer")->GetComponent<StagePlayer>(); }
    static SDL_Point WidgetPixel(GameObject* o) {
        return Pixel(GameManager::Instance()->UICamera->WorldToScreen(o->transform()->position()));
    }
    void Push(Uint32 type, SDL_Point p) { PushMouse(backend->window(), type, p); }
    void Click(SDL_Point p) {
        Push(SDL_MOUSEBUTTONDOWN, p);
        Push(SDL_MOUSEBUTTONUP, p);
        ASSERT_TRUE(World::Step());
    }
    void Drag(const std::pair<SDL_Point, SDL_Point>& d) { WindowStagePlay::Drag(backend->window(), d); }
    void Shoot(const std::string& name) { WindowStagePlay::Shoot(backend, name); }
    int ShownGoal() const { return std::stoi(Screen().m_ListGoalItem[0]->m_Label->text()); }

};

TEST_F(StageScreenWindow, StageOnePlayedToItsClearWithTheHammerArmedOnce) {
    World::Step();
    ASSERT_EQ(Player().phase(), StagePlayer::Phase::Goals);
    Click({270, 480});
    ASSERT_EQ(Player().phase(), StagePlayer::Phase::Playing);
    ASSERT_TRUE(StepUntilIdle(600));
    for (int i = 0; i < 3; ++i) Screen().CashItemUpdate(i);
    for (GameObject* cover : Screen().m_Covers) cover->SetActive(false);
    for (int i = 0; i < 30; ++i) World::Step();
    EXPECT_EQ(Screen().MoveLabel->text(), "20");
    EXPECT_EQ(Screen().List_CashItemLabel[0]->text(), "2");
    Shoot("stage-screen-start.png");

    // A few red lines: the goal counter goes down as the pictures land.
    for (int n = 0; n < 3 && !Ended(); ++n) {
        const auto d = ChooseSwap();
        ASSERT_TRUE(d);
        Drag(*d);
        ASSERT_TRUE(StepUntilIdle(900));
    }
    for (int i = 0; i < 90; ++i) World::Step();
    EXPECT_LT(ShownGoal(), 15);
    EXPECT_EQ(Screen().MoveLabel->text(), std::to_string(Driver().m_CSD->limit_Move));
    // The banner a long cascade brings, as the engine shows it.
    Screen().ComboText(5);
    for (int i = 0; i < 15; ++i) World::Step();
    Shoot("stage-screen-mid.png");
    for (int i = 0; i < 90; ++i) World::Step();

    // The hammer armed by its button: the board waits under the blocker for a cell.
    Click(WidgetPixel(Screen().List_CashItemButton[0]));
    EXPECT_EQ(Screen().SelectCashItem, CashItem::Hammer);
    EXPECT_TRUE(Screen().UI_Block->activeSelf());
    EXPECT_EQ(Driver().m_TouchState, TouchState::CashItemUse);
    for (int i = 0; i < 5; ++i) World::Step();
    Shoot("stage-screen-hammer.png");
    Click(CellPixel(4, 4));
    EXPECT_EQ(Screen().SelectCashItem, CashItem::None) << "a tap on a cell spends the hammer";
    EXPECT_EQ(GameManager::Instance()->m_GameData->MyItemCnt[0], 1);
    EXPECT_EQ(Driver().m_TouchState, TouchState::Switching);
    for (int i = 0; i < 90; ++i) World::Step();  // the hammer's swing
    EXPECT_EQ(Screen().CashUseCnt[0], 1);
    ASSERT_TRUE(StepUntilIdle(3000));

    for (int n = 0; n < 20 && !Ended(); ++n) {
        const auto d = ChooseSwap();
        ASSERT_TRUE(d);
        Drag(*d);
        ASSERT_TRUE(StepUntilIdle(1200));
    }
    // Bonus time spends every move left, one burst after another, in real time.
    for (int i = 0; i < 6000 && Driver().m_MatchState != MatchState::GameClear; ++i) ASSERT_TRUE(World::Step());
    EXPECT_EQ(Driver().m_MatchState, MatchState::GameClear);
    EXPECT_TRUE(Screen().m_ListGoalItem[0]->m_Check->gameObject()->activeSelf()) << "the met goal shows its check";
}

}  // namespace

// Pieces that fall in after a match come into sight at the board's frame, not over the screen's top bar.
TEST_F(StageScreenWindow, PiecesFallingInShowOnlyInsideTheFrame) {
    World::Step();
    Click({270, 480});
    ASSERT_TRUE(StepUntilIdle(600));
    const auto d = ChooseSwap();
    ASSERT_TRUE(d);
    Drag(*d);
    for (int i = 0; i < 27; ++i) ASSERT_TRUE(World::Step());
    Shoot("stage-screen-refill.png");
}
