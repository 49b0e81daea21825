#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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

// Stage 1 played to its clear in a real window through mouse drags, the in-stage screen photographed at the start,
// in the middle and with the hammer armed. With TL_KEEP_SHOTS set the pictures are kept in docs/.
class StageScreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
        RegisterScenes(1);
        ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
        // A player who owns a few boosters, all unlocked.
        GameData& save = *GameManager::Instance()->m_GameData;
        save.MyItemCnt = {2, 1, 1};
        save.ItemCovers1 = save.ItemCovers2 = save.ItemCovers3 = true;
    }
    void TearDown() override {
        if (backend) World::Shutdown();
        Templates::Clear();
    }

    static MatchManager& Driver() { return *MatchManager::Instance(); }
    static UI_ThreeMatch& Screen() { return *UI_ThreeMatch::Instance; }
    static StagePlayer& Player() { return *Scene::Current().Find("StagePlayer")->GetComponent<StagePlayer>(); }
    static SDL_Point Pixel(const Vector2& s) {
        return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    }
    static SDL_Point CellPixel(int x, int y) { return Pixel(Camera::Main()->WorldToScreen(Driver().GetBoard(x, y)->GetBoardPos())); }
    static SDL_Point WidgetPixel(GameObject* o) {
        return Pixel(GameManager::Instance()->UICamera->WorldToScreen(o->transform()->position()));
    }
    void Push(Uint32 type, SDL_Point p) { PushMouse(backend->window(), type, p); }
    void Click(SDL_Point p) {
        Push(SDL_MOUSEBUTTONDOWN, p);
        Push(SDL_MOUSEBUTTONUP, p);
        ASSERT_TRUE(World::Step());
    }
    // The stage's goals are settled: met (bonus time or the clear) or failed.
    static bool Ended() {
        const MatchState s = Driver().m_MatchState;
        return s == MatchState::BonusTime || s == MatchState::GameClear || s == MatchState::GameFail;
    }
    static bool StepUntilIdle(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            bool busy = Driver().m_StepType != StepType::Wait || Driver().IsSwitchingRun();
            for (const ::Board* b : Driver().m_ListBoard) busy = busy || b->m_ItemBrusting || b->m_DropAnim;
            if ((!busy && Driver().m_MatchState == MatchState::Playing) || Ended()) return true;
            if (!World::Step()) return false;
        }
        return false;
    }
    static int Color(int x, int y) {
        const ::Board* b = Driver().GetBoard(x, y);
        const Item* item = b ? b->m_Item.Get() : nullptr;
        if (!item || item->m_ItemType != ItemType::Normal || !b->m_ListPanel.empty()) return -1;
        return static_cast<int>(item->m_Color);
    }
    // A neighbour swap that lines up three, one that lines up red ones first.
    static std::optional<std::pair<SDL_Point, SDL_Point>> ChooseSwap() {
        std::optional<std::pair<SDL_Point, SDL_Point>> any;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    const int x2 = x + dx, y2 = y + dy;
                    if (x2 > 8 || y2 > 8) continue;
                    for (const auto& [fx, fy, tx, ty] : {std::tuple{x, y, x2, y2}, std::tuple{x2, y2, x, y}}) {
                        const int c = Color(fx, fy);
                        if (c < 0 || Color(tx, ty) < 0 || c == Color(tx, ty)) continue;
                        auto same = [&](int px, int py) {
                            return px >= 0 && px < 9 && py >= 0 && py < 9 && !(px == fx && py == fy) && Color(px, py) == c;
                        };
                        const bool line = (same(tx - 1, ty) && same(tx - 2, ty)) || (same(tx + 1, ty) && same(tx + 2, ty)) ||
                                          (same(tx - 1, ty) && same(tx + 1, ty)) || (same(tx, ty - 1) && same(tx, ty - 2)) ||
                                          (same(tx, ty + 1) && same(tx, ty + 2)) || (same(tx, ty - 1) && same(tx, ty + 1));
                        if (!line) continue;
                        const std::pair<SDL_Point, SDL_Point> drag{CellPixel(fx, fy), CellPixel(tx, ty)};
                        if (c == static_cast<int>(ColorType::RED)) return drag;
                        if (!any) any = drag;
                    }
                }
        return any;
    }
    void Drag(const std::pair<SDL_Point, SDL_Point>& d) {
        Push(SDL_MOUSEBUTTONDOWN, d.first);
        Push(SDL_MOUSEMOTION, d.first);
        Push(SDL_MOUSEMOTION, d.second);
        Push(SDL_MOUSEBUTTONUP, d.second);
        ASSERT_TRUE(World::Step());
    }
    void Shoot(const std::string& name) {
        const std::string path = std::getenv("TL_KEEP_SHOTS")
                                     ? "docs/" + name
                                     : (std::filesystem::temp_directory_path() / ("tl_" + name)).string();
        ASSERT_TRUE(backend->SaveScreenshot(path));
        EXPECT_LT(std::filesystem::file_size(path), 200u * 1024u);
        if (!std::getenv("TL_KEEP_SHOTS")) std::filesystem::remove(path);
    }
    int ShownGoal() const { return std::stoi(Screen().m_ListGoalItem[0]->m_Label->text()); }

    SdlBackend* backend = nullptr;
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
    for (int i = 0; i < 60; ++i) World::Step();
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
