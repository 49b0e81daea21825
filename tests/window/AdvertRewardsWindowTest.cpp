#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "app/StartUpScreens.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "core/display/LocalizedLabels.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "economy/rewards/RewardBox.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdvertScreen.h"
#include "economy/rewards/UI_ADPresent.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/tweeners/TweenPosition.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/OneButtonPopup.h"
#include "ui/popups/Popup_Manager.h"

using namespace platform;

namespace {

using namespace WindowStagePlay;

constexpr int Stage = 31;

// Stage 31 in a real window with the popups built from their layouts, its balloon and gift box taken by mouse
// clicks, the desktop advert provider granting each advert. With TL_KEEP_SHOTS set the pictures are kept in docs/.
class AdvertRewardsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), "");
        PlayerPrefs::Open(prefsDir.string());
        PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
        LocalAdProvider::Reset();
        // The game's advert network answers at once and its adverts last a second.
        AdMediation::Reset();
        AdMediation::Configure({.loadSeconds = 0.1f, .watchSeconds = 1, .closableSeconds = 1});
        RegisterScenes(Stage);
        ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
        LocalizedLabels::Install();
        // The popups as the game's start builds them: drawn by the stage's interface camera in the same view.
        StartUpScreens::BuildPopups();
        ASSERT_TRUE(Popups().SlotComponent<TwoImageButtonPopup>(TwoImageButtonPopup::Slot));
        if (!StageItemManager::Instance) GameObject::Create("StageItemManager")->AddComponent<StageItemManager>();
        TableDataManager* tables = TableDataManager::Instance();
        tables->Load_FreeBoxReward();
        // The gift box draws rainbows: colourless, so the placed piece stays on the board to be seen and counted.
        tables->m_ADPresents = {{0, ItemType::Rainbow, "rainbow", 10, 10}};
        ADPresentData::total_prob = 10;
        World::Step();
        screen = UI_ThreeMatch::Instance;
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->m_RewardBox, nullptr);
        ASSERT_NE(screen->m_ADPresent, nullptr);
    }
    void TearDown() override {
        // The tables go with the world (a look-up after it would make a new one).
        ADPresentData::total_prob = 0;
        if (backend) World::Shutdown();
        Templates::Clear();
        Popup_Manager::services = {};
        LocalAdProvider::Reset();
        AdMediation::Reset();
        PlayerPrefs::Close();
        std::filesystem::remove_all(prefsDir);
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }
    static Popup_Manager& Popups() { return *Popup_Manager::INSTANCE; }
    GameData& Save() const { return *GameManager::Instance()->m_GameData; }
    // A widget's pixel through the camera of the interface root above it (the stage screen's: the interface camera).
    static SDL_Point WidgetPixel(GameObject* o) {
        const Camera* eye = nullptr;
        for (Transform* t = o->transform(); t && !eye; t = t->parent()) {
            if (t->gameObject()->GetComponent<UI_ThreeMatch>()) break;
            eye = t->gameObject()->GetComponent<Camera>();
        }
        if (!eye) eye = GameManager::Instance()->UICamera.Get();
        return Pixel(eye->WorldToScreen(o->transform()->position()));
    }
    void Click(GameObject* o) {
        const SDL_Point p = WidgetPixel(o);
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
        ASSERT_TRUE(World::Step());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(World::Step());
    }
    // The advert a click asked for, watched to its end and closed by its close button, as a player does.
    void WatchTheAdvert() {
        for (int i = 0; i < 120 && !AdvertScreen::Current(); ++i) ASSERT_TRUE(World::Step());
        AdvertScreen* advert = AdvertScreen::Current();
        ASSERT_NE(advert, nullptr) << "an advert shows";
        for (int i = 0; i < 600 && advert->SecondsLeft() > 0; ++i) ASSERT_TRUE(World::Step());
        Transform* close = advert->transform()->Find("AdvertPanel/CloseButton");
        ASSERT_NE(close, nullptr);
        const Camera* eye = advert->gameObject()->GetComponent<Camera>();
        ASSERT_NE(eye, nullptr);
        const SDL_Point p = Pixel(eye->WorldToScreen(close->position()));
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        ASSERT_TRUE(World::Step());
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
        for (int i = 0; i < 120 && AdvertScreen::Current(); ++i) ASSERT_TRUE(World::Step());
        ASSERT_EQ(AdvertScreen::Current(), nullptr);
    }
    // Until the board waits for a move in play, with the goals shown and any lesson skipped as a player may.
    void ReachPlay() {
        for (int i = 0; i < 900 && Driver().m_MatchState != MatchState::Playing; ++i) ASSERT_TRUE(World::Step());
        ASSERT_EQ(Driver().m_MatchState, MatchState::Playing);
        if (TutorialManager* tutorial = TutorialManager::Instance; tutorial && tutorial->IsPlay) tutorial->OnClick_Skip();
        if (GameObject* player = Scene::Current().Find("StagePlayer")) player->SetActive(false);
        if (GameObject* status = Scene::Current().Find("StageStatus")) status->SetActive(false);
        ASSERT_TRUE(StepUntilIdle(900));
    }
    static int Rainbows() {
        int n = 0;
        for (const ::Board* b : Driver().m_ListBoard)
            if (const Item* item = b->m_Item.Get()) n += item->m_ItemType == ItemType::Rainbow;
        return n;
    }
    GameObject* Child(int slot, const char* name) {
        Transform* t = Popups().SlotObject(slot)->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }

    SdlBackend* backend = nullptr;
    UI_ThreeMatch* screen = nullptr;
    const std::filesystem::path prefsDir =
        std::filesystem::temp_directory_path() / ("tl-advert-window-" + std::to_string(::getpid()));
};

TEST_F(AdvertRewardsWindow, TheBalloonAndTheGiftBoxOfAStagePastThirtyAreTakenByMouse) {
    ReachPlay();
    if (!Ready()) return;
    // The balloon armed (the 7 % chance taken), with a short delay and quicker legs, so the test need not wait.
    RewardBox& balloon = *screen->m_RewardBox;
    balloon.Count = 0;
    balloon.m_Time = 0;
    balloon.m_StartDelayTiem = 1;
    balloon.VisibleTime = 2;
    for (int i = 0; i < 300 && !balloon.isPaly; ++i) ASSERT_TRUE(World::Step());
    ASSERT_TRUE(balloon.isPaly) << "flies once the board has waited its delay";
    // Hovering mid-screen between its two legs.
    for (int i = 0; i < 600 && std::abs(balloon.m_ShaftObj->transform()->localPosition().x) > 1.f; ++i)
        ASSERT_TRUE(World::Step());
    Steps(10);
    Shoot(backend, "advert-balloon.png");
    const FreeBox prize = balloon.m_CurrentReward;
    const int gold = Save().MyGold, moves = Driver().m_CSD->limit_Move;
    const std::vector<int> boosters = Save().MyItemCnt;
    Click(balloon.m_RewardBoxObj);
    Steps(30);
    ASSERT_TRUE(Popups().IsOpen(TwoImageButtonPopup::Slot)) << "the offer";
    EXPECT_FALSE(balloon.m_RewardBoxObj->activeInHierarchy());
    Click(Child(TwoImageButtonPopup::Slot, "OkButton"));
    ASSERT_NO_FATAL_FAILURE(WatchTheAdvert());
    Steps(40);
    switch (prize.type) {
        case FreeBox::GoldType:
            EXPECT_EQ(Save().MyGold, gold + prize.reward);
            EXPECT_TRUE(Popups().IsOpen(OneImageButtonPopup::Slot));
            Click(Child(OneImageButtonPopup::Slot, "OkButton"));
            Steps(30);
            break;
        case FreeBox::BoosterType: {
            const size_t index = static_cast<size_t>(FreeBox::BoosterNumber(prize.kind) - 1);
            EXPECT_EQ(Save().MyItemCnt[index], boosters[index] + 1);
            break;
        }
        default: EXPECT_EQ(Driver().m_CSD->limit_Move, moves + prize.reward); break;
    }

    // The gift box comes into view after the first move; a click on it watches the advert and opens it.
    UI_ADPresent& gift = *screen->m_ADPresent;
    EXPECT_FALSE(gift.Visible);
    ASSERT_TRUE(StepUntilIdle(900));
    const auto swap = ChooseSwap();
    ASSERT_TRUE(swap);
    Drag(backend->window(), *swap);
    ASSERT_TRUE(StepUntilIdle(1800));
    ASSERT_TRUE(gift.Visible) << "prize " << prize.type << " moves " << Driver().m_CSD->limit_Move << " of " << moves
                              << " top popup " << Popups().Top();
    Steps(40);
    const int rainbows = Rainbows();
    Click(gift.Box);
    ASSERT_NO_FATAL_FAILURE(WatchTheAdvert());
    for (int i = 0; i < 300 && !gift.MoveItems.front()->enabled(); ++i) ASSERT_TRUE(World::Step());
    ASSERT_TRUE(gift.MoveItems.front()->enabled()) << "the icon flies to its cell";
    Steps(20);
    Shoot(backend, "advert-gift-box.png");
    for (int i = 0; i < 300 && Rainbows() == rainbows; ++i) ASSERT_TRUE(World::Step());
    EXPECT_EQ(Rainbows(), rainbows + 1);
    EXPECT_FALSE(gift.CanUse);
    EXPECT_EQ(gift.BoxImage->spriteName(), UI_ADPresent::OpenSprite);
}

}  // namespace
