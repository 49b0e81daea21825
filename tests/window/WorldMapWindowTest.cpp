#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GameStartWindow.h"
#include "WindowTestSupport.h"
#include "XServer.h"
#include "app/Scenes.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "economy/rewards/Special_Gift.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/sdk/Device.h"
#include "platform/widgets/UILabel.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/OpenGoldBox.h"
#include "ui/map/StageItem.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/preview/StagePreviewPop.h"
#include "ui/map/WorldMapUI.h"

using namespace platform;

namespace {

class WorldMapWindow : public GameStartWindow {
protected:
    void Steps(int n) { StepUntil([] { return false; }, n); }
    void Shot(const char* name) {
        const std::string path = (std::filesystem::path(TL_BINARY_DIR) / name).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
    }
    float CameraY() const { return GameManager::Instance()->WorldCamera->transform()->position().y; }
    // Drags with the left button held from `from` by `dy` window pixels, over several frames.
    void Drag(SDL_Point from, int dy) {
        SDL_Window* w = backend->window();
        PushMouse(w, SDL_MOUSEBUTTONDOWN, from);
        Steps(2);
        constexpr int Moves = 10;
        for (int i = 1; i <= Moves; ++i) {
            PushMouse(w, SDL_MOUSEMOTION, {from.x, from.y + dy * i / Moves});
            Steps(1);
        }
        PushMouse(w, SDL_MOUSEBUTTONUP, {from.x, from.y + dy});
        Steps(2);
    }
    void Click(SDL_Point at) {
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, at);
        Steps(2);
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, at);
        Steps(2);
    }
    // A click on a reachable node opens its preview; its Play starts the stage.
    void PlayNode(const StageItem* node) {
        Click(ScreenOf(node));
        Popup_Manager* popups = Popup_Manager::INSTANCE;
        ASSERT_TRUE(StepUntil([popups] { return popups->IsOpen(StagePreviewPop::Slot); }, 60)) << "the preview opens";
        Steps(20);
        popups->SlotComponent<StagePreviewPop>(StagePreviewPop::Slot)->PlayClick();
    }
    SDL_Point ScreenOf(const StageItem* node) const {
        const Vector2 p = GameManager::Instance()->WorldCamera->WorldToScreen(node->transform()->position());
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
};

// A later launch with four stages cleared (the fifth carries a gold box): the map opens on the first part, a
// drag takes it into the second, the truck button brings it back and a click on the frontier node starts it.
TEST_F(WorldMapWindow, ADragScrollsIntoTheSecondPartAndAClickStartsTheStage) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrenPart", 0);
    SecurityPlayerPrefs::SetInt("CurrentStage", 4);
    SecurityPlayerPrefs::SetString("BestStartData", "3213");
    SecurityPlayerPrefs::SetInt("MyGold", 1250);
    SecurityPlayerPrefs::SetInt("MyStar", 14);
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000));
    ASSERT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
    StageItemManager* map = StageItemManager::Instance;
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->TotalnowStage, 4);
    ASSERT_FALSE(map->GoldBoxStage.empty());
    EXPECT_EQ(map->GoldBoxStage.front()->StageNumber(), 4);
    Steps(20);
    const float secondPart = map->part[1]->transform()->position().y;
    EXPECT_LT(CameraY(), secondPart);
    Shot("worldmap_region1.png");

    const int h = Screen::height();
    for (int i = 0; i < 3 && CameraY() < secondPart + 2.f; ++i) Drag({Screen::width() / 3, h / 5}, h * 3 / 5);
    Steps(30);
    EXPECT_GT(CameraY(), secondPart);
    EXPECT_TRUE(map->part[1]->activeSelf());
    EXPECT_TRUE(map->partClouds[1]->activeSelf());  // the second part is still locked
    EXPECT_TRUE(WorldMapUI::instance->mytruckpostion->activeInHierarchy());
    Shot("worldmap_region2.png");

    WorldMapUI::instance->MyTruckPostionClick();
    Steps(20);
    EXPECT_LT(CameraY(), secondPart);
    PlayNode(map->Node(4));
    ASSERT_TRUE(StepUntil([] {
        const MatchManager* mm = MatchManager::Instance();
        return mm && mm->m_CSD && mm->m_StageIndex == 5;
    }, 120));
    EXPECT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_TRUE(map->nextplaychk);

    // Back on the map with that stage still waiting for its first move, a click on a cleared node plays it.
    MatchManager::Instance()->EndGame();
    Steps(10);
    ASSERT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
    const SDL_Point fourth = ScreenOf(map->Node(3));
    ASSERT_GT(fourth.y, 0);
    ASSERT_LT(fourth.y, Screen::height());
    PlayNode(map->Node(3));
    ASSERT_TRUE(StepUntil([] {
        const MatchManager* mm = MatchManager::Instance();
        return mm && mm->m_CSD && mm->m_StageIndex == 4;
    }, 120));
    EXPECT_TRUE(map->stageclickchk);
}

// Far along the map every part is open: each is drawn with its own ground, backdrop and scenery, and no
// clouds cover them.
TEST_F(WorldMapWindow, EveryOpenPartIsDrawnWithoutClouds) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrenPart", 5);
    SecurityPlayerPrefs::SetInt("CurrentStage", 3);
    SecurityPlayerPrefs::SetString("BestStartData", std::string(46, '3'));
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000));
    StageItemManager* map = StageItemManager::Instance;
    ASSERT_EQ(map->part.size(), 6u);
    EXPECT_EQ(map->TotalnowStage, 46);
    for (size_t i = 0; i < map->part.size(); ++i) {
        const float bottom = map->part[i]->transform()->position().y;
        Transform* cam = GameManager::Instance()->WorldCamera->transform();
        cam->SetPosition({0, bottom + 8.f, cam->position().z});
        Steps(15);
        EXPECT_TRUE(map->part[i]->activeSelf()) << i;
        EXPECT_FALSE(map->partClouds[i]->activeSelf()) << i;
        Shot(("worldmap_open_region" + std::to_string(i + 1) + ".png").c_str());
    }
}

// Stage 5 (with a gold box) played from its node and cleared: back on the map its stars light, the box opens into
// the gold gift, the truck drives to stage 6, and stage 6 starts.
TEST_F(WorldMapWindow, TheAdvanceAfterAClearPlaysOutOnTheMap) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrentStage", 4);
    SecurityPlayerPrefs::SetString("BestStartData", "3213");
    SecurityPlayerPrefs::SetInt("MyGold", 500);
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000));
    GameManager* gm = GameManager::Instance();
    StageItemManager* map = StageItemManager::Instance;
    Steps(10);
    PlayNode(map->Node(4));
    ASSERT_TRUE(StepUntil([] {
        const MatchManager* mm = MatchManager::Instance();
        return mm && mm->m_CSD && mm->m_StageIndex == 5;
    }, 120));
    // What the stage result leaves behind after a three-star clear.
    gm->newstageclear = true;
    map->rewardstar = 3;
    MatchManager::Instance()->EndGame();
    StageItem* node = map->Node(4);
    ASSERT_TRUE(StepUntil([&] { return node->m_MaxStar == 3; }, 300));
    EXPECT_FALSE(gm->m_isTouch);
    ASSERT_TRUE(StepUntil([&] { return node->ogoldbox->activeSelf(); }, 300));
    Shot("worldmap_goldbox.png");
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    ASSERT_TRUE(StepUntil([&] { return popups->IsOpen(OpenGoldBox::SlotGoldGift); }, 300));
    Steps(20);
    // The gift pays the box's gold as it opens.
    const auto* gift = popups->SlotComponent<Special_Gift>(Special_Gift::Slot);
    EXPECT_EQ(gift->gold_label->text(), "+" + std::to_string(map->Gold));
    EXPECT_EQ(gm->m_GameData->MyGold, 500 + map->Gold);
    Shot("gold-gift.png");
    popups->Popup_Pop(-1);
    ASSERT_TRUE(StepUntil([&] { return map->TotalnowStage == 5; }, 600));
    ASSERT_TRUE(StepUntil([] {
        const MatchManager* mm = MatchManager::Instance();
        return mm && mm->m_CSD && mm->m_StageIndex == 6;
    }, 300));
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 5);
    EXPECT_TRUE(map->GoldBoxStage.empty() || map->GoldBoxStage.front()->StageNumber() != 4);
}

}  // namespace
