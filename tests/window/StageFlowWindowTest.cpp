#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "core/display/LocalizedLabels.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/collection/CollectionPop.h"
#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/RewardtruckPop.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/TutorialManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/StageItem.h"
#include "ui/StagePlayer.h"
#include "ui/UIThreeMatchCollection.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/PopupSlots.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/PausePop.h"
#include "ui/preview/StagePreviewPop.h"
#include "ui/result/GameResultPop.h"

using namespace platform;

namespace {

using namespace WindowStagePlay;

constexpr const char* PopupRoot = R"({"name": "PopupRoot", "type": "root", "manualWidth": 720, "manualHeight": 1280,
 "fitWidth": true, "fitHeight": true, "cameraDepth": 20})";

// A stage entered through its preview, cleared by mouse drags in a real window and left through its result, with the
// popups built from their layouts. With TL_KEEP_SHOTS set the pictures are kept in docs/.
class StageFlowWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), "");
        PlayerPrefs::Open(prefsDir.string());
        PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
    }
    // The stage scene playing `stage` at once (0: through the game's start-up and the map), with the popup slots
    // built from their layouts over it.
    void StartScene(int stage) {
        RegisterScenes(stage);
        ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
        if (stage == 0) {
            for (int i = 0; i < 3000 && !(GameManager::Instance() && GameManager::Instance()->isInit); ++i)
                ASSERT_TRUE(World::Step());
        }
        LocalizedLabels::Install();
        // The game's start-up builds its popups itself; a stage played at once has only their empty slots.
        if (stage != 0) {
            const UILayout::Result root = UILayout::LoadText(PopupRoot, "PopupRoot");
            ASSERT_TRUE(root) << root.error;
            std::string error;
            ASSERT_TRUE(PopupSlots::Build(Popup_Manager::INSTANCE, root.root->transform(), &error)) << error;
        }
        if (!StageItemManager::Instance) GameObject::Create("StageItemManager")->AddComponent<StageItemManager>();
        GameManager::Instance()->m_GameData->MyItemCnt = {2, 1, 0};
        World::Step();
    }
    void TearDown() override {
        if (backend) World::Shutdown();
        Templates::Clear();
        Popup_Manager::services = {};
        PlayerPrefs::Close();
        std::filesystem::remove_all(prefsDir);
    }
    static MatchManager& Driver() { return *MatchManager::Instance(); }
    static Popup_Manager& Popups() { return *Popup_Manager::INSTANCE; }
    // A widget's pixel through the camera of the interface root above it.
    static SDL_Point WidgetPixel(GameObject* o) {
        const Camera* eye = nullptr;
        for (Transform* t = o->transform(); t && !eye; t = t->parent()) eye = t->gameObject()->GetComponent<Camera>();
        if (!eye) eye = GameManager::Instance()->UICamera.Get();
        return Pixel(eye->WorldToScreen(o->transform()->position()));
    }
    void Push(Uint32 type, SDL_Point p) { PushMouse(backend->window(), type, p); }
    void Click(GameObject* o) {
        const SDL_Point p = WidgetPixel(o);
        Push(SDL_MOUSEBUTTONDOWN, p);
        Push(SDL_MOUSEBUTTONUP, p);
        ASSERT_TRUE(World::Step());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(World::Step());
    }
    void Drag(const std::pair<SDL_Point, SDL_Point>& d) { WindowStagePlay::Drag(backend->window(), d); }
    // Plays the stage in front to its clear: lets its goals show, then drags until the clear begins.
    void ClearByDrags() {
        for (int i = 0; i < 600 && Driver().m_MatchState != MatchState::Playing; ++i) ASSERT_TRUE(World::Step());
        ASSERT_EQ(Driver().m_MatchState, MatchState::Playing);
        // The drags play the stage, not its guided lessons: a tutorial on it is skipped as a player may.
        if (TutorialManager* tutorial = TutorialManager::Instance; tutorial && tutorial->IsPlay) tutorial->OnClick_Skip();
        // From here on the popups, not the stage player, answer the clicks.
        Scene::Current().Find("StagePlayer")->SetActive(false);
        if (GameObject* status = Scene::Current().Find("StageStatus")) status->SetActive(false);
        ASSERT_TRUE(StepUntilIdle(600));
        for (int n = 0; n < 30 && !Ended(); ++n) {
            const auto d = ChooseSwap();
            ASSERT_TRUE(d);
            Drag(*d);
            ASSERT_TRUE(StepUntilIdle(1200));
        }
        for (int i = 0; i < 6000 && Driver().m_MatchState != MatchState::GameClear; ++i) ASSERT_TRUE(World::Step());
        ASSERT_EQ(Driver().m_MatchState, MatchState::GameClear);
    }
    void Shoot(const std::string& name) { WindowStagePlay::Shoot(backend, name); }
    static GameObject* Child(int slot, const char* name) {
        Transform* t = Popups().SlotObject(slot)->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    SdlBackend* backend = nullptr;
    // Of this process alone: test programs of other builds run side by side.
    const std::filesystem::path prefsDir =
        std::filesystem::temp_directory_path() / ("tl-stage-flow-window-" + std::to_string(::getpid()));
};

TEST_F(StageFlowWindow, APreviewedStageClearedByDragsEndsOnItsResult) {
    StartScene(1);
    const int goldBefore = GameManager::Instance()->m_GameData->MyGold;
    // As on the map: nothing else open when the preview comes up.
    for (int i = 0; i < 600 && Driver().m_MatchState != MatchState::Playing; ++i) ASSERT_TRUE(World::Step());
    StagePreviewPop::Open(1);
    Steps(30);
    ASSERT_TRUE(Popups().IsOpen(StagePreviewPop::Slot));
    Shoot("stage-flow-preview.png");
    Click(Child(StagePreviewPop::Slot, "PlayButton"));
    Steps(5);
    EXPECT_FALSE(Popups().IsOpen(StagePreviewPop::Slot));
    ClearByDrags();
    // The clear celebration, then the result.
    Steps(50);
    Shoot("stage-flow-clear.png");
    for (int i = 0; i < 400 && !Popups().IsOpen(GameResultPop::Slot); ++i) ASSERT_TRUE(World::Step());
    ASSERT_TRUE(Popups().IsOpen(GameResultPop::Slot));
    GameResultPop* result = Popups().SlotComponent<GameResultPop>(GameResultPop::Slot);
    Steps(15);
    GameData& save = *GameManager::Instance()->m_GameData;
    EXPECT_GT(save.MyGold, goldBefore) << "granted as it opened";
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), save.MyGold);
    EXPECT_GE(save.SSD_GetData(1).BestStartCnt, 1);
    Steps(40);
    Shoot("stage-flow-result-stars.png");
    for (int i = 0; i < 900 && !result->resultskipchk; ++i) ASSERT_TRUE(World::Step());
    Steps(70);
    EXPECT_TRUE(result->restart->activeInHierarchy());
    // The gift's advert cooling down: its countdown under the gift and its picture.
    result->_RemainTime->SetText("02:59:41");
    result->_RemainTime->gameObject()->SetActive(true);
    result->AdCoverObj_Special->SetActive(true);
    Steps(2);
    Shoot("stage-flow-result.png");
    EXPECT_EQ(result->rewardgold->text(), "+" + std::to_string(result->totalrewardgold));
    Click(result->nextlevel);
    Steps(30);
    EXPECT_FALSE(Popups().IsOpen(GameResultPop::Slot));
}

// The popups around a stage as they look over it: its goals, the pause menu and the continue offer.
TEST_F(StageFlowWindow, TheGoalsPauseAndContinuePopupsOverAStage) {
    StartScene(1);
    if (GameObject* status = Scene::Current().Find("StageStatus")) status->SetActive(false);
    Steps(20);
    ASSERT_TRUE(Popups().IsOpen(6));
    Shoot("stage-flow-goals.png");
    for (int i = 0; i < 600 && Driver().m_MatchState != MatchState::Playing; ++i) ASSERT_TRUE(World::Step());
    Scene::Current().Find("StagePlayer")->SetActive(false);
    if (GameObject* status = Scene::Current().Find("StageStatus")) status->SetActive(false);
    Popups().popup_index = PausePop::Slot;
    Popups().Popup_Push();
    Steps(30);
    Shoot("stage-flow-pause.png");
    Click(Child(PausePop::Slot, "ResumeButton"));
    Steps(30);
    EXPECT_FALSE(Popups().IsOpen(PausePop::Slot));
    Driver().m_StageIndex = 25;
    auto* offer = Popups().SlotComponent<GameContinuePop>(GameContinuePop::Slot);
    offer->failCnt = 2;
    offer->continueType = 1;
    Popups().popup_index = GameContinuePop::Slot;
    Popups().Popup_Push();
    Steps(30);
    EXPECT_TRUE(offer->continueGold->activeInHierarchy());
    Shoot("stage-flow-continue.png");
}

// The whole loop as a player meets it: the map, a tap on the frontier node, its preview, the stage cleared by
// drags, the result with its stars, and back on the map with the stars lit and the next node open.
TEST_F(StageFlowWindow, FromTheMapThroughAClearedStageBackToTheMap) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrenPart", 0);
    SecurityPlayerPrefs::SetInt("CurrentStage", 0);
    StartScene(0);
    GameManager* gm = GameManager::Instance();
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::WorldMap);
    StageItemManager* map = StageItemManager::Instance;
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->TotalnowStage, 0);
    Steps(20);
    Shoot("stage-flow-loop-map.png");

    const Vector2 node = gm->WorldCamera->WorldToScreen(map->Node(0)->transform()->position());
    const SDL_Point at = Pixel(node);
    Push(SDL_MOUSEBUTTONDOWN, at);
    Steps(2);
    Push(SDL_MOUSEBUTTONUP, at);
    Steps(30);
    ASSERT_TRUE(Popups().IsOpen(StagePreviewPop::Slot)) << "the tap opens the preview";
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::WorldMap);
    Shoot("stage-flow-loop-preview.png");
    Click(Child(StagePreviewPop::Slot, "PlayButton"));
    for (int i = 0; i < 60 && !(Driver().m_CSD && Driver().m_StageIndex == 1); ++i) ASSERT_TRUE(World::Step());
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_TRUE(map->nextplaychk);

    ClearByDrags();
    for (int i = 0; i < 400 && !Popups().IsOpen(GameResultPop::Slot); ++i) ASSERT_TRUE(World::Step());
    GameResultPop* result = Popups().SlotComponent<GameResultPop>(GameResultPop::Slot);
    for (int i = 0; i < 900 && !result->resultskipchk; ++i) ASSERT_TRUE(World::Step());
    Steps(60);
    EXPECT_GE(result->starcnt, 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage"), 1) << "the next position is stored with the result";
    Shoot("stage-flow-loop-result.png");

    Click(result->nextlevel);
    for (int i = 0; i < 600 && map->TotalnowStage < 1; ++i) ASSERT_TRUE(World::Step());
    EXPECT_EQ(map->TotalnowStage, 1) << "the truck drove on to the next node";
    EXPECT_EQ(map->Node(0)->acquiredStar(), result->starcnt);
    if (gm->GetGameState() == GAMESTATE::WorldMap) Shoot("stage-flow-loop-back.png");
    // The map goes straight on into the next stage, which is now open.
    for (int i = 0; i < 600 && !(Driver().m_CSD && Driver().m_StageIndex == 2); ++i) ASSERT_TRUE(World::Step());
    EXPECT_EQ(Driver().m_StageIndex, 2);
}

// A booster taken along from the preview is armed once the stage awaits the first move, and is spent only when
// used; one still locked, or one the player has none of, cannot be taken.
TEST_F(StageFlowWindow, ABoosterTakenAlongFromThePreviewIsArmedWhenPlayBegins) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrenPart", 0);
    SecurityPlayerPrefs::SetInt("CurrentStage", 2);
    SecurityPlayerPrefs::SetString("BestStartData", "33");
    SecurityPlayerPrefs::SetBool("ItemCovers1", true);
    StartScene(0);  // owns two hammers, one cross bomb and no colour thunder
    GameManager* gm = GameManager::Instance();
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::WorldMap);
    StageItemManager* map = StageItemManager::Instance;
    Steps(20);
    StagePreviewPop::Open(3, map->Node(2));
    Steps(30);
    ASSERT_TRUE(Popups().IsOpen(StagePreviewPop::Slot));
    auto* preview = Popups().SlotComponent<StagePreviewPop>(StagePreviewPop::Slot);
    Click(Child(StagePreviewPop::Slot, "Booster_1"));
    EXPECT_EQ(preview->chosen, -1) << "locked";
    Click(Child(StagePreviewPop::Slot, "Booster_2"));
    EXPECT_EQ(preview->chosen, -1) << "none owned";
    Click(Child(StagePreviewPop::Slot, "Booster_0"));
    EXPECT_EQ(preview->chosen, 0);
    EXPECT_TRUE(Child(StagePreviewPop::Slot, "Booster_0/BoosterCheck_0")->activeSelf());
    Steps(10);
    Shoot("stage-flow-preview-booster.png");
    Click(Child(StagePreviewPop::Slot, "PlayButton"));
    for (int i = 0; i < 60 && !(Driver().m_CSD && Driver().m_StageIndex == 3); ++i) ASSERT_TRUE(World::Step());
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::ThreeMatch);
    auto* screen = platform::FindObjectOfType<UI_ThreeMatch>();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 600 && screen->SelectCashItem == CashItem::None; ++i) ASSERT_TRUE(World::Step());
    EXPECT_EQ(screen->SelectCashItem, CashItem::Hammer);
    EXPECT_EQ(gm->m_GameData->MyItemCnt[0], 2) << "armed, not yet used";
    Shoot("stage-flow-booster-armed.png");
}

}  // namespace

// With the reward stars of the first price row held, the result's star box opens its popup; Open plays the box
// open with two prizes, and Get pays them, spends the price and moves to the next row.
TEST_F(StageFlowWindow, AResultWithEnoughRewardStarsOpensTheStarBox) {
    StartScene(1);
    GameData& save = *GameManager::Instance()->m_GameData;
    TableDataManager::Instance()->Load_StartReward();
    const int price = TableDataManager::Instance()->m_StarRewardlist.at(0).value;
    save.MyRewardStar = price;
    ClearByDrags();
    for (int i = 0; i < 400 && !Popups().IsOpen(GameResultPop::Slot); ++i) ASSERT_TRUE(World::Step());
    GameResultPop* result = Popups().SlotComponent<GameResultPop>(GameResultPop::Slot);
    for (int i = 0; i < 900 && !result->resultskipchk; ++i) ASSERT_TRUE(World::Step());
    Steps(70);
    const int stars = save.MyRewardStar;
    ASSERT_GE(stars, price);
    const int gold = save.MyGold;
    const int boosters = save.MyItemCnt[0] + save.MyItemCnt[1] + save.MyItemCnt[2];
    Shoot("star-box-result.png");
    Click(result->_StarRewardBox);
    Steps(30);
    GameObject* holder = Popups().SlotObject(58);
    ASSERT_TRUE(holder->activeInHierarchy()) << "enough stars open the box";
    Shoot("star-box-closed.png");
    Click(Child(58, "StarRewardView/_Buttons/Open"));
    Steps(90);
    GameObject* get = Child(58, "StarRewardView/_Buttons/Get");
    ASSERT_TRUE(get->activeInHierarchy());
    Shoot("star-box-open.png");
    Click(get);
    Steps(10);
    EXPECT_FALSE(holder->activeInHierarchy());
    EXPECT_EQ(save.MyRewardStar, stars - price);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RewardIndexKey"), 1);
    const int boostersAfter = save.MyItemCnt[0] + save.MyItemCnt[1] + save.MyItemCnt[2];
    EXPECT_EQ((save.MyGold - gold) / 100 + (boostersAfter - boosters), 2) << "two prizes paid";
    EXPECT_EQ(result->_MoneyBarLabel->text(), std::to_string(save.MyGold));
}

// On the map with resources and gold, the collection button's badge shows; the popup buys an extra-moves level,
// and the next stage played shows the bonus's icon.
TEST_F(StageFlowWindow, AnUpgradeBoughtInTheCollectionShowsInTheNextStage) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrenPart", 0);
    SecurityPlayerPrefs::SetInt("CurrentStage", 20);
    SecurityPlayerPrefs::SetInt("MyGold", 5000);
    SecurityPlayerPrefs::SetInt("Stage", 40);
    StartScene(0);
    GameManager* gm = GameManager::Instance();
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::WorldMap);
    Steps(40);
    WorldMapUI* map = WorldMapUI::instance;
    ASSERT_NE(map, nullptr);
    GameObject* button = map->collectionButton->gameObject();
    EXPECT_TRUE(button->transform()->Find("collectionBadge")->gameObject()->activeSelf()) << "an upgrade is affordable";
    Click(button);
    Steps(30);
    ASSERT_TRUE(Popups().IsOpen(CollectionPop::Slot));
    Shoot("collection.png");
    GameData& save = *gm->m_GameData;
    const int gold = save.MyGold;
    Click(Child(CollectionPop::Slot, "Row_0/UpButton"));
    Steps(20);
    EXPECT_EQ(save.AddMoveLevel, 1);
    EXPECT_EQ(save.MyGold, gold - CollectionPop::Row(0, 0)->normal);
    EXPECT_EQ(map->MyGold->text(), std::to_string(save.MyGold));
    Shoot("collection-upgraded.png");
    // The second click of a double click lands on the level-up panel and closes it.
    Click(Child(CollectionPop::Slot, "Row_0/UpButton"));
    Steps(5);
    EXPECT_EQ(save.AddMoveLevel, 1) << "a double click buys once";
    EXPECT_FALSE(Child(CollectionPop::Slot, "m_Effect")->activeSelf());
    Click(Child(CollectionPop::Slot, "CloseButton"));
    Steps(30);
    EXPECT_FALSE(Popups().IsOpen(CollectionPop::Slot));

    StagePreviewPop::Open(20);
    Steps(30);
    ASSERT_TRUE(Popups().IsOpen(StagePreviewPop::Slot));
    Click(Child(StagePreviewPop::Slot, "PlayButton"));
    for (int i = 0; i < 120 && !(Driver().m_CSD && Driver().m_StageIndex == 20); ++i) ASSERT_TRUE(World::Step());
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::ThreeMatch);
    UIThreeMatchCollection* shown = UI_ThreeMatch::Instance->m_Collection;
    ASSERT_NE(shown, nullptr);
    bool iconShown = false;
    for (int i = 0; i < 600 && !iconShown; ++i) {
        ASSERT_TRUE(World::Step());
        iconShown = shown->Collections.at(0)->gameObject()->activeInHierarchy();
    }
    EXPECT_TRUE(iconShown) << "the extra-moves bonus shows at the stage's start";
    Steps(90);
    Shoot("collection-in-stage.png");
}

// A clear that earns three stars on a stage from the truck level on wins the truck the result shows: after the third
// star the reward popup names that grade and shows its truck and bonuses; OK brings the result's buttons back.
// (Trial data: the third grade opens from stage 1 and the stage's star thresholds are low enough for drags.)
TEST_F(StageFlowWindow, AStageClearedWithThreeStarsAwardsItsTruck) {
    StartScene(1);
    TableDataManager& tables = *TableDataManager::Instance();
    tables.Load_FoodTruck();
    ASSERT_GT(tables.m_Foodtruck.size(), 3u);
    tables.m_Foodtruck[3].openlevel = 1;
    GameManager::Instance()->m_rewardtrucklevel = 1;
    ClearByDrags();
    Driver().m_CSD->scoreStar2 = 0;
    Driver().m_CSD->scoreStar3 = 0;
    for (int i = 0; i < 400 && !Popups().IsOpen(GameResultPop::Slot); ++i) ASSERT_TRUE(World::Step());
    GameResultPop* result = Popups().SlotComponent<GameResultPop>(GameResultPop::Slot);
    Steps(15);
    ASSERT_EQ(result->starcnt, 3);
    EXPECT_TRUE(result->truckwon);
    EXPECT_EQ(GameManager::Instance()->rewardTruckgrade, 3);
    EXPECT_EQ(result->rewardtruck->GetComponent<UISprite>()->spriteName(), "3");
    for (int i = 0; i < 900 && !Popups().IsOpen(RewardtruckPop::Slot); ++i) ASSERT_TRUE(World::Step());
    ASSERT_TRUE(Popups().IsOpen(RewardtruckPop::Slot));
    auto* reward = Popups().SlotComponent<RewardtruckPop>(RewardtruckPop::Slot);
    Steps(90);
    EXPECT_EQ(reward->titletxt->text(), "4. Taco Truck");
    EXPECT_EQ(reward->MyTruck->m_sprIcon->spriteName(), "3");
    EXPECT_EQ(reward->infotxtlist.size(), 3u);
    ASSERT_TRUE(reward->okbtn->activeInHierarchy());
    Shoot("truck-reward.png");
    Click(reward->okbtn);
    Steps(40);
    EXPECT_FALSE(Popups().IsOpen(RewardtruckPop::Slot));
    for (int i = 0; i < 120 && !result->restart->activeInHierarchy(); ++i) ASSERT_TRUE(World::Step());
    EXPECT_TRUE(result->restart->activeInHierarchy());
    EXPECT_TRUE(result->nextlevel->activeInHierarchy());
}
