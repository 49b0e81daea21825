#include "JourneyWindow.h"

#include <cstdio>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "ui/map/StageItem.h"
#include "ui/preview/StagePreviewPop.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/GameQuitPop.h"
#include "services/crosspromo/Quorvane.h"
#include "platform/random/Random.h"
#include "platform/widgets/UIButton.h"
#include "core/table/TableDataManager.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/ShopPop.h"
#include "platform/sdk/StorePurchaseDialog.h"
#include "platform/widgets/UILabel.h"
#include "ui/StageItemManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/menu/LanguagePop.h"
#include "ui/menu/OptionPop.h"
#include "ui/menu/Rate.h"
#include "economy/collection/CollectionItem.h"
#include "economy/collection/CollectionPop.h"
#include "economy/trucks/RewardtruckPop.h"
#include "economy/trucks/UI_CarPort.h"
#include "ui/TutorialManager.h"
#include "ui/flow/UI_Main.h"
#include "ui/result/GameResultPop.h"

using namespace platform;
using namespace WindowStagePlay;

namespace {

GameManager& Game() { return *GameManager::Instance(); }
Popup_Manager& Popups() { return *Popup_Manager::INSTANCE; }

std::string OpenSlots() {
    std::string open;
    for (int i = 0; i < 64; ++i)
        if (Popups().IsOpen(i)) open += std::to_string(i) + " ";
    return open;
}

// A special piece (line, bomb, rainbow) that a swap sets off, uncovered, at (x, y).
bool IsSpecial(int x, int y) {
    const ::Board* b = Driver().GetBoard(x, y);
    const Item* item = b ? b->m_Item.Get() : nullptr;
    if (!item || !b->m_ListPanel.empty()) return false;
    const ItemType t = item->m_ItemType;
    return t == ItemType::Line_X || t == ItemType::Line_Y || t == ItemType::Line_C || t == ItemType::Bomb ||
           t == ItemType::Rainbow;
}

// The swap a player out for points makes: two special pieces side by side set off together, else a rainbow
// swapped into a plain piece, else the longest line, low on the board where more falls after.
std::optional<std::pair<SDL_Point, SDL_Point>> SwapForPoints() {
    std::optional<std::pair<SDL_Point, SDL_Point>> rainbow;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int x2 = x + dx, y2 = y + dy;
                if (x2 > 8 || y2 > 8) continue;
                if (IsSpecial(x, y) && IsSpecial(x2, y2)) return std::pair{CellPixel(x, y), CellPixel(x2, y2)};
                const ::Board* a = Driver().GetBoard(x, y);
                const ::Board* b = Driver().GetBoard(x2, y2);
                const bool aRainbow = IsSpecial(x, y) && a->m_Item->m_ItemType == ItemType::Rainbow;
                const bool bRainbow = IsSpecial(x2, y2) && b->m_Item->m_ItemType == ItemType::Rainbow;
                if (!rainbow && aRainbow && WindowStagePlay::Color(x2, y2) >= 0) rainbow = std::pair{CellPixel(x, y), CellPixel(x2, y2)};
                if (!rainbow && bRainbow && WindowStagePlay::Color(x, y) >= 0) rainbow = std::pair{CellPixel(x2, y2), CellPixel(x, y)};
            }
    if (rainbow) return rainbow;
    return ChooseSwap([](int, SDL_Point to, int lined) { return lined * 1000 + to.y; });
}

bool IsGoalColour(int colour) {
    for (const MissionInfo& m : MissionManager::Instance()->List_MsInfo_PC)
        if (static_cast<int>(m.kind) == colour) return true;
    return false;
}

// The colour goal with the most pieces still to collect; -1 when the stage has none left.
int MostWantedColour() {
    const MissionManager* goals = MissionManager::Instance();
    int colour = -1, most = 0;
    for (const MissionInfo& m : goals->List_MsInfo_PC) {
        const int left = goals->GetMissionLeftCnt(m.type, m.kind);
        if (IsGoalColour(static_cast<int>(m.kind)) && left > most) {
            most = left;
            colour = static_cast<int>(m.kind);
        }
    }
    return colour;
}

// Drags a match until the stage in front has ended (cleared, bonus time over, or failed), then waits for its end.
void PlayToTheEnd(SDL_Window* window, int maxMoves = 60) {
    ASSERT_TRUE(StepUntilIdle(1200));
    for (int n = 0; n < maxMoves && !Ended(); ++n) {
        const auto d = ChooseSwap();
        ASSERT_TRUE(d) << "no swap on the board";
        Drag(window, *d);
        ASSERT_TRUE(StepUntilIdle(1200));
    }
    for (int i = 0; i < 6000; ++i) {
        const MatchState s = Driver().m_MatchState;
        if (s == MatchState::GameClear || s == MatchState::GameFail) return;
        ASSERT_TRUE(World::Step());
    }
}

// The stages played between the second launch and the later one.
constexpr int LaterFrontier = 24;
// The seed of the random service for the stages of the later launch: every frame being one fixed step, the
// journey plays the same game on every machine, and with this seed the lost stage gone on with reaches its third
// star. A change to the game's draws can take that away; TL_JOURNEY_SEED then tries another.
constexpr uint32_t JourneySeed = 7;

TEST_F(JourneyWindow, APlayersFirstDaysThenASecondLaunch) {
    // First launch: the opening picture, the logos, the title, then straight into stage 1 and its lesson.
    ASSERT_TRUE(SceneManager::LoadScene("movie"));
    Frames(40);
    Shot("opening");
    ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "logo"; }, 3000));
    Frames(30);
    Shot("logo");
    ASSERT_TRUE(Until([] { return UI_Main::Instance() && UI_Main::Instance()->m_Process >= 1; }, 3000));
    Shot("title");
    ASSERT_TRUE(Until([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000));
    ASSERT_TRUE(Until([] { return MatchManager::Instance() && Driver().m_MatchState == MatchState::Playing; }, 3000));
    ASSERT_TRUE(Until([] { return TutorialManager::Instance && TutorialManager::Instance->IsPlay; }, 600));
    Frames(40);
    Shot("stage1-lesson");
    TutorialManager& lesson = *TutorialManager::Instance;
    Click(lesson.Btn_Next.Get(), "the lesson's next button");
    ASSERT_TRUE(Until([&] { return lesson.PageIndex == 1; }, 600));
    Frames(40);
    Shot("stage1-taught-swap");
    Drag(backend->window(), {CellPixel(4, 6), CellPixel(4, 5)});
    ASSERT_TRUE(Until([&] { return lesson.PageIndex == 2 || !lesson.IsPlay; }, 900));
    Frames(20);
    Shot("stage1-after-the-swap");
    // The rest of the lesson skipped, as a player who has got it may.
    if (lesson.IsPlay) Click(lesson.Btn_Skip.Get(), "the lesson's skip button");
    ASSERT_TRUE(Until([&] { return !lesson.IsPlay; }, 300));
    PlayToTheEnd(backend->window());
    ASSERT_EQ(Driver().m_MatchState, MatchState::GameClear);
    Frames(50);
    Shot("stage1-clear");
    ASSERT_TRUE(Until([] { return Popups().IsOpen(GameResultPop::Slot); }, 900));
    Frames(60);
    Shot("stage1-result-stars");
    EXPECT_GE(Game().m_GameData->SSD_GetData(1).BestStartCnt, 1);
    GameResultPop* result = Popups().SlotComponent<GameResultPop>(GameResultPop::Slot);
    ASSERT_TRUE(Until([&] { return result->nextlevel && result->nextlevel->activeInHierarchy(); }, 1500));
    Frames(40);
    Shot("stage1-result");
    // The result has no close button: the back key leaves it for the map.
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(Until([] { return Game().GetGameState() == GAMESTATE::WorldMap; }, 900));
    Frames(400);
    Shot("map-next-node-open");
    EXPECT_EQ(StageItemManager::Instance->TotalnowStage, 1) << "stage 2 is the next one";

    // The options: music off, another language and back.
    WorldMapUI& map = *WorldMapUI::instance;
    Click(map.m_WorldOptionBtn.Get(), "the map's options button");
    ASSERT_TRUE(Until([] { return Popups().IsOpen(OptionPop::Slot); }, 120));
    Frames(40);
    Click(SlotChild(OptionPop::Slot, "MusicButton"), "the music button");
    Frames(10);
    EXPECT_FALSE(Game().m_GameData->Bg_Snd) << "music off";
    Shot("options-music-off");
    Click(SlotChild(OptionPop::Slot, "LanguageButton"), "the language button");
    ASSERT_TRUE(Until([] { return Popups().IsOpen(LanguagePop::Slot); }, 120));
    Frames(40);
    Shot("language-list");
    Click(SlotChild(LanguagePop::Slot, "Button_de"), "German");
    Frames(60);
    EXPECT_EQ(TableDataManager::currentLanguage, TableDataManager::Language::DE);
    Shot("language-german");
    Click(SlotChild(LanguagePop::Slot, "Button_en"), "English");
    Frames(30);
    EXPECT_EQ(TableDataManager::currentLanguage, TableDataManager::Language::EN);
    Click(SlotChild(LanguagePop::Slot, "CloseButton"), "the language list's close button");
    Frames(40);
    Shot("options-in-english");
    Click(SlotChild(OptionPop::Slot, "CloseButton"), "the options' close button");
    ASSERT_TRUE(Until([] { return OpenSlots().empty(); }, 120));

    // The shop: a gold pack paid for in the local store's panel.
    const int goldBefore = Game().m_GameData->MyGold;
    Click(map.goldplus.Get(), "the map's gold button");
    ASSERT_TRUE(Until([] { return Popups().IsOpen(ShopPop::Slot); }, 120));
    Frames(40);
    Shot("shop");
    ShopPop* shop = Popups().SlotComponent<ShopPop>(ShopPop::Slot);
    Click(shop->rows[1]->m_button, "the second gold pack");
    ASSERT_TRUE(Until([] { return StorePurchaseDialog::Current() != nullptr; }, 30));
    Frames(10);
    Shot("store-panel");
    Click(Find("DialogPanel/BuyButton", StorePurchaseDialog::Current()->gameObject()), "the panel's buy button");
    ASSERT_TRUE(Until([&] { return Game().m_GameData->MyGold > goldBefore; }, 300));
    Frames(60);
    Shot("gold-bought");
    const int goldAfterFirstPack = Game().m_GameData->MyGold;
    Click(SlotChild(ShopPop::Slot, "CloseButton"), "the shop's close button");
    ASSERT_TRUE(Until([] { return OpenSlots().empty(); }, 120));
    Frames(20);
    Shot("map-with-gold");

    // Quitting from the map: the back key asks, the quit button ends the program.
    ASSERT_NO_FATAL_FAILURE(QuitFromTheMap("quit-asked"));
    EndLaunch();

    // The second launch: the cross-promotion panel first, then the map as the player left it.
    ASSERT_TRUE(Launch()) << why;
    ASSERT_TRUE(SceneManager::LoadScene("movie"));
    GameManager* gm = nullptr;
    ASSERT_TRUE(Until([&] { return (gm = GameManager::Instance()) && gm->qvUI && gm->qvUI->ParentObject->activeSelf(); },
                      4000));
    Frames(40);
    Shot("second-launch-cross-promotion");
    Click(gm->qvUI->start->gameObject(), "the panel's start button");
    ASSERT_TRUE(Until([] { return Game().isInit && Game().GetGameState() == GAMESTATE::WorldMap; }, 3000));
    Frames(60);
    Shot("second-launch-map");
    EXPECT_EQ(Game().m_GameData->MyGold, goldAfterFirstPack);
    EXPECT_FALSE(Game().m_GameData->Bg_Snd) << "the music stays off";
    EXPECT_EQ(TableDataManager::currentLanguage, TableDataManager::Language::EN);
    EXPECT_EQ(StageItemManager::Instance->TotalnowStage, 1);
    EXPECT_EQ(WorldMapUI::instance->MyGold->text(), std::to_string(goldAfterFirstPack));
    const std::vector<int> partStages = StageItemManager::Instance->StageCount;

    // A second purchase, granted like the first.
    Click(WorldMapUI::instance->goldplus.Get(), "the map's gold button");
    ASSERT_TRUE(Until([] { return Popups().IsOpen(ShopPop::Slot); }, 120));
    Frames(40);
    Click(Popups().SlotComponent<ShopPop>(ShopPop::Slot)->rows[0]->m_button, "the first gold pack");
    ASSERT_TRUE(Until([] { return StorePurchaseDialog::Current() != nullptr; }, 30));
    Frames(10);
    Click(Find("DialogPanel/BuyButton", StorePurchaseDialog::Current()->gameObject()), "the panel's buy button");
    ASSERT_TRUE(Until([&] { return Game().m_GameData->MyGold > goldAfterFirstPack; }, 300));
    Frames(60);
    Shot("second-purchase");
    EXPECT_EQ(Game().m_GameData->MyGold, goldAfterFirstPack + 2000);
    Key(SDLK_ESCAPE);  // closes the shop
    ASSERT_TRUE(Until([] { return OpenSlots().empty(); }, 120));
    Frames(10);
    ASSERT_NO_FATAL_FAILURE(QuitFromTheMap());
    EndLaunch();

    // Some weeks later: stages 2 to 24 played since (two stars each), the rest of the store as the player left it;
    // no advert is to be had that day.
    ASSERT_TRUE(Launch(R"({"adverts": {"fillRate": 0}})")) << why;
    // Where the map's truck stands after that many stages: its part and the stage within it.
    int part = 0, within = LaterFrontier;
    while (part < static_cast<int>(partStages.size()) && within >= partStages[static_cast<size_t>(part)] - 1 &&
           partStages[static_cast<size_t>(part)] > 0) {
        within -= partStages[static_cast<size_t>(part)] - 1;
        ++part;
    }
    SecurityPlayerPrefs::SetInt("CurrenPart", part);
    SecurityPlayerPrefs::SetInt("CurrentStage", within);
    const std::string firstStars = SecurityPlayerPrefs::GetString("BestStartData").substr(0, 1);
    SecurityPlayerPrefs::SetString("BestStartData", firstStars + std::string(LaterFrontier - 1, '2'));
    SecurityPlayerPrefs::SetInt("MyStar", (firstStars[0] - '0') + 2 * (LaterFrontier - 1));
    // The jewels those stages gave, one a clear.
    SecurityPlayerPrefs::SetInt("Stage", SecurityPlayerPrefs::GetInt("Stage") + LaterFrontier - 1);
    ASSERT_TRUE(SceneManager::LoadScene("movie"));
    ASSERT_TRUE(Until([&] { return (gm = GameManager::Instance()) && gm->qvUI && gm->qvUI->ParentObject->activeSelf(); },
                      4000));
    Frames(10);
    Click(gm->qvUI->start->gameObject(), "the panel's start button");
    ASSERT_TRUE(Until([] { return Game().isInit && Game().GetGameState() == GAMESTATE::WorldMap; }, 3000));
    Frames(60);

    // The next stage through its preview, a hammer taken along.
    ASSERT_EQ(StageItemManager::Instance->TotalnowStage, LaterFrontier) << "the truck stands at the next stage";
    // A player this far on is asked for a rating; this one closes the request.
    ASSERT_TRUE(Until([] { return Popups().IsOpen(Rate::Slot); }, 300));
    Frames(30);
    Shot("rating-asked");
    Click(SlotChild(Rate::Slot, "CloseButton"), "the rating request's close button");
    ASSERT_TRUE(Until([] { return OpenSlots().empty(); }, 120));
    Frames(30);
    // The next stages through their previews, a hammer taken along, until one is lost and gone on with and a
    // truck is won. The first go of a stage lines up the other colours first, near the top where little falls
    // after; gone on for gold, the player is out for points: the result's third star carries a truck.
    bool continued = false, truckWon = false;
    // From here on one seeded game, as the command line's --seed gives.
    platform::Random::SetSeed(std::getenv("TL_JOURNEY_SEED") ? static_cast<uint32_t>(std::atoi(std::getenv("TL_JOURNEY_SEED"))) : JourneySeed);
    for (int attempt = 0; attempt < 4 && !(continued && truckWon); ++attempt) {
        const bool first = attempt == 0;
        ClickWorld(StageItemManager::Instance->Node(LaterFrontier + attempt));
        ASSERT_TRUE(Until([] { return Popups().IsOpen(StagePreviewPop::Slot); }, 120)) << OpenSlots();
        Frames(40);
        if (first) Shot("later-stage-preview");
        const int hammers = Game().m_GameData->MyItemCnt[0];
        if (hammers > 0) Click(SlotChild(StagePreviewPop::Slot, "Booster_0"), "the hammer");
        Frames(20);
        if (first) Shot("later-stage-preview-hammer");
        Click(SlotChild(StagePreviewPop::Slot, "PlayButton"), "the preview's start button");
        ASSERT_TRUE(Until([] { return MatchManager::Instance() && Driver().m_MatchState == MatchState::Playing; }, 3000));
        Frames(60);
        if (first) Shot("later-stage");
        ASSERT_TRUE(StepUntilIdle(1200));
        for (int n = 0; n < 80 && !Ended(); ++n) {
            const auto d = ChooseSwap([](int c, SDL_Point to, int lined) {
                return (IsGoalColour(c) ? 0 : 100000) - lined * 1000 - to.y;
            });
            ASSERT_TRUE(d) << "no swap on the board";
            Drag(backend->window(), *d);
            ASSERT_TRUE(StepUntilIdle(1200));
        }
        ASSERT_TRUE(Until([] { return Popups().IsOpen(GameContinuePop::Slot) || Popups().IsOpen(GameResultPop::Slot); }, 3000));
        if (Popups().IsOpen(GameContinuePop::Slot) && !continued) {
            continued = true;
            Frames(40);
            Shot("later-stage-continue-offer");
            EXPECT_EQ(Game().m_GameData->MyItemCnt[0], std::max(hammers - 1, 0)) << "the hammer came along";
            // Gone on for gold, as often as it takes. Short of the third star with gold left for another go, the
            // stage is kept open by leaving the goal colour with most to collect alone.
            const int thirdStar = Driver().m_CSD->scoreStar3;
            const int dearest = GameContinuePop::PriceFor(StageItemManager::Instance->TotalnowStage, 3);
            for (int continues = 0; continues < 8 && Driver().m_MatchState != MatchState::GameClear; ++continues) {
                ASSERT_TRUE(Until([] { return Popups().IsOpen(GameContinuePop::Slot); }, 900));
                Frames(30);
                const int goldBeforeContinue = Game().m_GameData->MyGold;
                Click(SlotChild(GameContinuePop::Slot, "continueGold"), "continue for gold");
                ASSERT_TRUE(Until([] { return Driver().m_MatchState == MatchState::Playing && !Popups().IsOpen(GameContinuePop::Slot); }, 600));
                EXPECT_LT(Game().m_GameData->MyGold, goldBeforeContinue) << "the continue is paid in gold";
                if (continues == 0) {
                    Frames(30);
                    Shot("later-stage-continued");
                }
                ASSERT_TRUE(StepUntilIdle(1200));
                for (int n = 0; n < 20 && !Ended(); ++n) {
                    const int keep = MostWantedColour();
                    const bool forPoints = Driver().GameScore < thirdStar && keep >= 0 && Game().m_GameData->MyGold >= dearest;
                    auto d = forPoints ? ChooseSwap([keep](int c, SDL_Point to, int lined) {
                        return (c == keep ? 0 : 100000) + lined * 1000 - to.y;
                    })
                                             : SwapForPoints();
                    if (!d) d = SwapForPoints();
                    ASSERT_TRUE(d) << "no swap on the board";
                    Drag(backend->window(), *d);
                    ASSERT_TRUE(StepUntilIdle(1200));
                }
                ASSERT_TRUE(Until([] { return Driver().m_MatchState == MatchState::GameClear || Popups().IsOpen(GameContinuePop::Slot); }, 6000));
            }
            ASSERT_TRUE(Until([] { return Driver().m_MatchState == MatchState::GameClear; }, 6000));
            ASSERT_TRUE(Until([] { return Popups().IsOpen(GameResultPop::Slot); }, 900));
            Frames(80);
            Shot("later-stage-result");
        } else if (Popups().IsOpen(GameContinuePop::Slot)) {
            // Lost again: given up, and on to the next one.
            Frames(40);
            Click(SlotChild(GameContinuePop::Slot, "EndButton"), "the offer's give-up button");
            ASSERT_TRUE(Until([] { return Game().GetGameState() == GAMESTATE::WorldMap; }, 1800));
            Frames(100);
            ASSERT_TRUE(Until([] { return OpenSlots().empty(); }, 300)) << OpenSlots();
            continue;
        }
        GameResultPop* result = Popups().SlotComponent<GameResultPop>(GameResultPop::Slot);
        std::printf("journey: stage %d ends with %d points (third star %d), %d gold left\n",
                    LaterFrontier + attempt + 1, Driver().GameScore, static_cast<int>(Driver().m_CSD->scoreStar3), Game().m_GameData->MyGold);
        if (result->truckwon && !truckWon) {
            // Three stars: the truck the result showed is won.
            truckWon = true;
            ASSERT_TRUE(Until([] { return Popups().IsOpen(RewardtruckPop::Slot); }, 900));
            RewardtruckPop* truck = Popups().SlotComponent<RewardtruckPop>(RewardtruckPop::Slot);
            ASSERT_TRUE(Until([&] { return truck->okbtn->activeInHierarchy(); }, 300));
            Frames(30);
            Shot("truck-won");
            Click(truck->okbtn, "the truck popup's OK button");
            ASSERT_TRUE(Until([] { return !Popups().IsOpen(RewardtruckPop::Slot); }, 300));
        }
        // On to the map once the result shows its buttons.
        ASSERT_TRUE(Until([&] { return result->restart->activeInHierarchy(); }, 900));
        Frames(30);
        Key(SDLK_ESCAPE);
        ASSERT_TRUE(Until([] { return Game().GetGameState() == GAMESTATE::WorldMap; }, 900));
        Frames(100);
        // The rating request comes back on the map; closed again.
        if (Popups().IsOpen(Rate::Slot)) Click(SlotChild(Rate::Slot, "CloseButton"), "the rating request's close button");
        ASSERT_TRUE(Until([] { return OpenSlots().empty(); }, 300)) << OpenSlots();
        Frames(100);
    }
    ASSERT_TRUE(continued) << "no stage was lost and gone on with";
    ASSERT_TRUE(truckWon) << "no third star and its truck";

    // The car port from the map's bottom bar, and back.
    Click(Find("CarPortButton"), "the map's car-port button");
    ASSERT_TRUE(Until([] { return Game().GetGameState() == GAMESTATE::CarPort; }, 300));
    Frames(60);
    Shot("car-port");
    Click(Find("Top/BackButton", UI_CarPort::Instance()->gameObject()), "the car port's back button");
    ASSERT_TRUE(Until([] { return Game().GetGameState() == GAMESTATE::WorldMap; }, 300));
    Frames(60);

    // The collection: an upgrade the stages played have paid for.
    Click(Find("collectionButton"), "the map's collection button");
    ASSERT_TRUE(Until([] { return Popups().IsOpen(CollectionPop::Slot); }, 120));
    Frames(40);
    Shot("collection");
    CollectionPop* collection = Popups().SlotComponent<CollectionPop>(CollectionPop::Slot);
    CollectionItem* row = nullptr;
    for (CollectionItem* item : collection->m_CollectionItem)
        if (!row && item->IsBuyEnableCheck()) row = item;
    ASSERT_NE(row, nullptr) << "no upgrade affordable";
    const int goldBeforeUpgrade = Game().m_GameData->MyGold;
    Click(Find("UpButton", row->gameObject()), "the row's upgrade button");
    Frames(60);
    Shot("collection-upgraded");
    EXPECT_LT(Game().m_GameData->MyGold, goldBeforeUpgrade) << "the upgrade is paid";
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(Until([] { return OpenSlots().empty(); }, 300)) << OpenSlots();
    Frames(20);

    // And quits.
    ASSERT_NO_FATAL_FAILURE(QuitFromTheMap());
}

}  // namespace
